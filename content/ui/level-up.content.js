// The celebration of a new level. The game writes the level on the banner, lists what it unlocks on the page and puts
// its "ok" on the button.

import { palette } from '../art/palette.js';
import { ellipse, path, place, rect, stroke, svg, times } from '../art/svg.js';
import {
  addPictures, boxed, centred, diamond, glossyButton, inCorners, mirrored, outlined, paints, pendant, rosette, tileBand,
  well,
} from './draw.js';
import { fades, scales, skeletonOf, steady, turns } from './keys.js';
import { framedPage, PARCHMENT, raysPicture } from './menu-parts.js';
import { icon, levelStar } from './symbols.js';

const { gold, green, red, sand } = paints;
const IDLE_SECONDS = 4;
/** The rays look the same again after this turn. */
const RAY_PERIOD = 45;

const page = svg(440, 290, [
  framedPage(440, 290, 10),
  place(22, 166, well(396, 96, PARCHMENT)),
  place(220, 80, [mirrored([rect(24, -1, 90, 2, sand.dark), diamond(124, 0, 5, sand.dark)]), rosette(0, 0, 14)]),
  inCorners(440, 288, rosette(15, 15, 13)),
]);

const banner = centred(520, 150, [
  mirrored([
    path('M170-20H256L234 14L256 48H170z', stroke(red.line, 2.5, red.base)),
    path('M176-12H240M176 40H240', stroke(gold.base, 2.5)),
    pendant(132, 40, 16),
  ]),
  tileBand(430, 96),
]);

const grain = (y, rotate) =>
  place(0, y, [ellipse(0, -13, 7.5, 14, stroke(gold.dark, 1.5, gold.base)), ellipse(-2, -15, 2.5, 7, gold.light)], { rotate });
const ear = [
  path('M0 0V-110', stroke(palette.straw.dark, 4)),
  grain(-128, 0),
  times(5, (row) => mirrored(grain(-120 + row * 17, 36))),
];
const wheat = centred(150, 180, outlined([-17, 17, 0].map((rotate) => place(0, 84, ear, { rotate }))));

const picture = (name) => `ui/levelup/${name}.png`;
const PARTS = [
  { name: 'rays', picture: picture('rays'), y: 110, scale: 3.2 },
  { name: 'leftWheat', picture: picture('wheat'), x: -70, y: 84, rotation: 46, offset: [0, 84] },
  { name: 'rightWheat', picture: picture('wheat'), x: 70, y: 84, rotation: -46, offset: [0, 84] },
  { name: 'page', picture: picture('page'), y: 70, offset: [0, -145] },
  { name: 'leftStar', picture: picture('star'), x: -92, y: 152, rotation: 18, scale: 0.6 },
  { name: 'rightStar', picture: picture('star'), x: 92, y: 152, rotation: -18, scale: 0.6 },
  { name: 'star', picture: picture('star'), y: 184 },
  { name: 'banner', picture: picture('banner'), y: 80 },
  { name: 'button', picture: picture('button'), y: -227 },
];

const ENTRANCES = { banner: 0, rays: 0.05, page: 0.1, button: 0.2, star: 0.2, leftWheat: 0.25, rightWheat: 0.25,
  leftStar: 0.35, rightStar: 0.45 };
const popIn = (start) => ({ scale: scales([0, 0], [start + 0.01, 0], [start + 0.2, 1.12], [start + 0.3, 1]) });
const sway = (angle) => ({ rotate: turns([0, 0], [IDLE_SECONDS / 2, angle], [IDLE_SECONDS, 0]) });

const animations = {
  in: { bones: Object.fromEntries(Object.entries(ENTRANCES).map(([name, start]) => [name, popIn(start)])) },
  idle: {
    bones: {
      rays: { rotate: steady(turns([0, 0], [IDLE_SECONDS, -RAY_PERIOD])) },
      star: { scale: scales(...times(IDLE_SECONDS + 1, (second) => [second, second % 2 ? 1.08 : 1])) },
      leftWheat: sway(6),
      rightWheat: sway(-6),
      leftStar: sway(-14),
      rightStar: sway(14),
    },
  },
  out: {
    bones: { root: { scale: scales([0, 1], [0.1, 1.06], [0.35, 0]) } },
    slots: { rays: fades([0, 1], [0.2, 0]) },
  },
};

export default function (pack) {
  addPictures(pack, {
    'levelup/rays': raysPicture(220, gold.base),
    'levelup/page': page,
    'levelup/banner': banner,
    'levelup/wheat': wheat,
    'levelup/star': icon(levelStar, 150),
    'levelup/button': boxed(glossyButton, 160, 54, { ...green, light: '#7fcc3c', base: '#47a028' }),
  }, { group: 'ui-level-up' });
  pack.skeleton('ui/levelup/lvl_up.json', skeletonOf(PARTS, animations), 'ui/levelup/lvl_up.atlas');
}
