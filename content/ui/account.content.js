// Settings, the account's popups and the request for a rating.

import { palette } from '../art/palette.js';
import { circle, clipped, linearGradient, path, place, rect, stroke, svg, times } from '../art/svg.js';
import { portrait } from '../characters/portraits.js';
import {
  barFill, boxed, centred, glossyButton, medallion, paints, plate, rosette, softShadow, tileStar, well,
} from './draw.js';
import { addFamily, arch, LEMON, LIME, PAPER, rays } from './menu-parts.js';
import { cog } from './objects.js';
import { emblem, icon, levelStar } from './symbols.js';

const { blue, cream, gold, green, orange, red, turquoise, wood } = paints;
const WHITE = '#ffffff';
const PALE_LIME = { ...LIME, light: '#f0ffc4', base: '#cdf283' };
const APRICOT = { ...orange, light: '#ffe2a0', base: '#ffba52' };

const edged = (paint) => stroke(paint.line, 2, paint.base);

/** Points to the left, from the frame's edge; the icon of the next page goes on its middle. */
const TAB = 'M38-40H-6Q-12-40-15-34L-34-5Q-37 0-34 5L-15 34Q-12 40-6 40H38z';
const pageArrow = centred(76, 88, [
  path(TAB, stroke(wood.line, 3, wood.base)),
  place(1, -1, linearGradient([turquoise.light, turquoise.base, turquoise.dark], (fill) =>
    path(TAB, stroke(turquoise.line, 1.8, fill))), { scale: 0.83 }),
]);

const person = [
  path('M-40 46C-40 2 40 2 40 46z', cream.base),
  path('M-14 14L0 30L14 14', stroke(red.base, 7)),
  circle(0, -20, 26, stroke(wood.dark, 3, cream.light)),
];

const loudspeaker = [
  path('M-44-16H-24L2-38V38L-24 16H-44z', stroke(cream.base, 8, cream.base)),
  path('M20-16Q32 0 20 16M34-32Q56 0 34 32', stroke(gold.base, 9)),
];

// The groove is empty; the settings fill it up to the knob.
const sliderBar = svg(320, 24, [plate(320, 24, wood, 12, 2), place(5, 5, well(310, 14, paints.walnut, 7))]);

const camera = [rect(-14, -14, 28, 28, stroke(WHITE, 3.6), 8), circle(0, 0, 6.5, stroke(WHITE, 3.6)), circle(8, -8, 2, WHITE)];
const paperPlane = [path('M-17 0L14-13L9 14L0 7L-5 12L-6 4z', stroke(WHITE, 2, WHITE)), path('M-5 4L7-6L-1 7L-4 10z', blue.base)];
const thumbUp = [
  rect(-16, -3, 7, 17, WHITE, 2),
  path('M-6-3L0-16Q6-16 4-5H13Q17-4 16 0L13 11Q12 14 8 14H-6z', WHITE),
];
const songbird = [
  path('M-18-4L-8 0Q-2 0 0-6A8 8 0 0 1 15-8L20-6L15-3C16 14-12 20-18-4z', WHITE),
  circle(9, -7, 1.6, turquoise.dark),
  path('M-7 4Q0 11 6 2', stroke(turquoise.base, 2)),
];
const link = (paint, glyph) => centred(68, 68, [medallion(31, paint), place(0, -1, glyph)]);

const fiveStars = centred(280, 66, [-2, 2, -1, 1, 0].map((n) =>
  place(n * 54, 2 + n * n * 1.2, emblem(levelStar, 0, -3, 58 - Math.abs(n) * 6), { rotate: n * 9 })));

/** Golnar, looking out of a tiled window. */
const hostess = centred(190, 270, [
  softShadow(place(0, 3, arch(178, 250))),
  arch(180, 252, edged(wood)),
  clipped(arch(160, 232), [
    rect(-90, -130, 180, 260, palette.sky.base),
    place(0, -20, rays(150, WHITE)),
    place(-83, -97, portrait('golnar', 'happy'), { scale: 0.72 }),
  ]),
  arch(160, 232, stroke(gold.base, 3)),
  place(-93, 108, plate(186, 24, turquoise, 8)),
  times(7, (n) => tileStar(n * 24 - 72, 119, 6, cream.base)),
  rosette(0, -118, 14),
]);

export default function (pack) {
  addFamily(pack, 'ui-signs', {
    text_entry_back: boxed(well, 30, 30, PAPER, 8),
    green_wide_button: boxed(glossyButton, 54, 50, { ...green, light: '#94d846', base: '#56b02c' }),
    red_wide_button: boxed(glossyButton, 54, 50, red),
  });
  addFamily(pack, 'ui-account', {
    Invitation_Button: boxed(glossyButton, 180, 52, LEMON),
    settings_menu_green_bar: boxed(glossyButton, 176, 44, PALE_LIME),
    setting_menu_oranage_bar: boxed(glossyButton, 176, 44, APRICOT),
    setting_menu_arrow: pageArrow,
    setting_menu_account_icon: icon(person, 40),
    setting_menu_settings_icon: icon(cog, 42),
    setting_menu_sounds_icon: icon(loudspeaker, 42),
    setting_menu_sound_slider_bar: sliderBar,
    setting_menu_sound_slider_fill: boxed(barFill, 24, 13, turquoise, 6.5),
    setting_menu_sound_slider_knob: centred(48, 48, [medallion(22, red), tileStar(0, -1, 8, gold.light)]),
    setting_instagram: link(palette.plum, camera),
    setting_telegram: link(blue, paperPlane),
    setting_facebook: link(palette.lapis, thumbUp),
    setting_twitter: link(turquoise, songbird),
    rate_us_stars: fiveStars,
    tesmira_rate_us_menu: hostess,
  });
}
