// A clan's flag, in layers on one canvas: the back, the cloth and a pattern, both tinted by the game, and the light.

import { emoji } from '../art/emoji.js';
import { INK } from '../art/palette.js';
import {
  circle, clipped, defined, element, group, linearGradient, path, place, rect, star, stroke, times,
} from '../art/svg.js';
import { addPictures, centred, diamond, mirrored, outlined, paints, pendant, softShadow, tileStar } from './draw.js';

const { gold, red, wood } = paints;
const WHITE = '#ffffff';
const SHADE = '#b4b4b4';
const CLOTH = 'M-39-50H39V22C39 40 14 42 0 56C-14 42-39 40-39 22z';

/** The HUD shrinks a pattern by this much. */
const HUD_SCALE = 0.5022;

const layer = (body) => centred(110, 130, body);
const hudLayer = (body) => centred(56, 66, place(0, 0, body, { scale: HUD_SCALE }));
const onCloth = (body) => clipped(path(CLOTH), body);

/** An icon of the icon set in pale greys, ready to be tinted. */
function charge(name) {
  const channel = '0.24 0.44 0.08 0 0.52 ';
  const pale = element('feColorMatrix', { values: `${channel.repeat(3)}0 0 0 1 0` });
  const drawing = defined('filter', { colorInterpolationFilters: 'sRGB' }, pale, (filter) =>
    group({ filter }, emoji(name, 0, -3, 62)));
  return outlined(drawing, 1.2, '#5a5a5a');
}

const FIELDS = [
  rect(-14, -60, 28, 120, WHITE),
  [-34, -8, 18].map((y) => rect(-40, y, 80, 13, WHITE)),
  path('M-50-56L50 46', stroke(WHITE, 24)),
  [-22, 10].map((y) => path(`M-46 ${y + 22}L0 ${y - 8}L46 ${y + 22}`, stroke(WHITE, 13))),
  [rect(-40, -60, 40, 56, WHITE), rect(0, -4, 40, 64, WHITE)],
  times(3, (column) => times(4, (row) => diamond(column * 26 - 26, row * 26 - 37, 13, WHITE))),
  [-28, -4, 20].map((y) => path(`M-52 ${y}q13-14 26 0t26 0t26 0t26 0`, stroke(WHITE, 10))),
  [times(12, (n) => place(0, -3, path('M-4-20L0-35L4-20z', WHITE), { rotate: n * 30 })), circle(0, -3, 17, WHITE)],
  [[-18, -24], [18, -24], [0, 12]].map(([x, y]) => star(x, y, 17, 7.5, 5, WHITE)),
  [tileStar(0, -3, 32, stroke(WHITE, 4)), tileStar(0, -3, 22, WHITE), circle(0, -3, 9, stroke(SHADE, 3))],
  [path('M2 30C-28 30-31-4-9-15C2-20 8-27 2-36C25-28 30 0 22 16Q16 30 2 30z', WHITE), tileStar(0, 9, 12, SHADE)],
  [
    path('M0-40C8-22 21-4 19 12Q17 27 4 28V38H-4V28Q-17 27-19 12C-21-4-8-22 0-40z', WHITE),
    path('M0-16V24M-8-4L0 4L8-4M-11 8L0 17L11 8', stroke(SHADE, 2.5)),
  ],
];

const CHARGES = [
  'lion', 'horse-face', 'eagle', 'rooster', 'ox', 'ram', 'camel', 'dove', 'fish', 'honeybee', 'butterfly', 'tulip',
  'sunflower', 'deciduous-tree', 'sheaf-of-rice', 'grapes', 'crown', 'crossed-swords', 'anchor', 'fire', 'amphora',
];

const back = [
  softShadow(place(0, 2, path(CLOTH, stroke(INK, 9)))),
  mirrored(pendant(48, -52, 20, red)),
  path(CLOTH, stroke(gold.line, 11, gold.line)),
  linearGradient([gold.light, gold.base, gold.dark], (fill) => path(CLOTH, stroke(fill, 8))),
  path(CLOTH, stroke(gold.line, 2)),
  rect(-48, -61, 96, 10, stroke(wood.line, 1.5, wood.dark), 4),
  rect(-46, -59.5, 92, 3, wood.light, 1.5),
  mirrored([circle(48, -56, 6, stroke(gold.line, 1.5, gold.base)), circle(47, -58, 1.8, gold.light)]),
];

const FOLDS = [[0, WHITE, 0.3], [0.2, WHITE, 0], [0.36, INK, 0.1], [0.5, WHITE, 0.1], [0.72, INK, 0], [1, INK, 0.28]];
const light = [
  linearGradient(FOLDS, (fill) => path(CLOTH, fill), [1, 0]),
  linearGradient([[0, INK, 0.35], [1, INK, 0]], (fill) => rect(-39, -50, 78, 9, fill)),
];

export default function (pack) {
  const patterns = [...FIELDS.map(onCloth), ...CHARGES.map(charge)];
  addPictures(pack, {
    clan_flag_back: layer(back),
    clan_flag_plate: layer(path(CLOTH, WHITE)),
    clan_flag_light: layer(light),
    ...Object.fromEntries(patterns.map((body, index) => [`clan_menu_flag_patterns/${index + 1}`, layer(body)])),
  }, { group: 'flags' });
  addPictures(pack, {
    clan_hud_clan_flag_back: hudLayer(back),
    clan_hud_clan_flag_fill: hudLayer(path(CLOTH, WHITE)),
    clan_hud_clan_flag_light: hudLayer(light),
  });
}
