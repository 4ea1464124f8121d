// The menus that open over plots, shelters and factories, and the parts of the stores, the mine and the skip popup.

import { INK } from '../art/palette.js';
import { circle, faded, linearGradient, path, place, rect, stroke, svg, times } from '../art/svg.js';
import {
  addPictures,
  barFill,
  boxed,
  caption,
  centred,
  creamPanel,
  diamond,
  glossyButton,
  inCorners,
  medallion,
  paints,
  plate,
  rosette,
  softShadow,
  tileBand,
  well,
} from './draw.js';
import { eggBasket, milkCan, shears, sickle, television, wand } from './objects.js';
import { fatArrow, fromSet, icon } from './symbols.js';

const { blue, cream, gold, green, sand, turquoise, wood } = paints;
const SKY = { light: '#d5f4ff', base: '#8fd8f7', dark: '#54b1e3', line: blue.line };
const RING_RADIUS = 120;

/** A band of sand in a wooden rim that follows the path `course`. */
const tray = (course, width) => [
  faded(0.25, place(0, 3, path(course, stroke(INK, width)))),
  path(course, stroke(wood.line, width)),
  path(course, stroke(wood.light, width - 3)),
  path(course, stroke(wood.base, width - 6)),
  path(course, stroke(wood.dark, width - 13)),
  path(course, stroke(sand.base, width - 15)),
];

/** A point of the ring; `degrees` run counter-clockwise from the right. */
const onRing = (degrees) =>
  [Math.cos, (angle) => -Math.sin(angle)].map((part) => Math.round(RING_RADIUS * part((degrees * Math.PI) / 180)));

const ringArc = (from, to) =>
  `M${onRing(from)}A${RING_RADIUS} ${RING_RADIUS} 0 ${to - from > 180 ? 1 : 0} 0 ${onRing(to)}`;
const inlay = (degrees) => diamond(...onRing(degrees), 4.5, stroke(turquoise.dark, 0.8, turquoise.base));

const cropRing = centred(336, 336, [
  tray(`${ringArc(0, 180)}${ringArc(180, 360)}`, 88),
  times(6, (gap) => inlay(67.5 + gap * 45)),
]);

const factoryArch = centred(
  340,
  204,
  place(0, 70, [faded(0.72, path('M-110-14A111 111 0 0 1 110-14z', cream.light)), tray(ringArc(9, 171), 88)]),
);

/** Its tail points at the plot, down to the right. */
function toolBubble() {
  const shape = (radius, style) => circle(-2, -2, radius, style);
  const tail = (style) => path('M48 18L60 60L18 48z', style);
  return centred(136, 136, [
    softShadow(shape(62)),
    tail(stroke(wood.line, 6, wood.line)),
    shape(62, wood.line),
    tail(stroke(wood.base, 3, wood.base)),
    linearGradient([wood.light, wood.base], (fill) => shape(60.5, fill)),
    shape(54, stroke(wood.dark, 1.2, cream.dark)),
    circle(-2, -0.5, 51.5, cream.base),
  ]);
}

const pointer = (size, paint, rotate) => icon(place(0, 0, fatArrow(paint), { rotate }), size);
const disc = (size, paint, ring) => centred(size, size, medallion(size / 2 - 2.5, paint, ring));

const rings = {
  'crop_menu/crop_list_back': cropRing,
  'crop_menu/arrow_left': pointer(58, turquoise, 135),
  'crop_menu/icon_bg': disc(78, cream, wood),
  'crop_menu/icon_bg_blue': disc(78, SKY, gold),
  harvest_back: toolBubble(),
  animal_mebu_back: centred(284, 150, tray('M-88 20Q0-50 81 20', 96)),
  animal_menu_arrow: pointer(34, green, 60),
  factory_back: factoryArch,
  factory_empty_slot: disc(70, { ...sand, base: '#f6e0b0' }, wood),
};

const tools = {
  sickle: icon(sickle, 76),
  harvest_hand: icon(fromSet('raised-back-of-hand-light'), 72),
  wand: icon(wand, 68),
  basket: icon(eggBasket, 74),
  milk_container: icon(milkCan, 74),
  scissors: icon(shears, 74),
};

const chosenCell = svg(96, 96, [
  rect(5, 5, 86, 86, stroke(green.line, 7.5), 16),
  linearGradient([green.light, green.base], (fill) => rect(5, 5, 86, 86, stroke(fill, 5), 16)),
  inCorners(96, 96, rosette(9, 9, 7, gold)),
]);

const panels = {
  'storage_menu/below': boxed(creamPanel, 90, 90),
  'storage_menu/shadow': svg(
    30,
    30,
    linearGradient(
      [
        [0, INK, 0.5],
        [0.5, INK, 0],
        [1, INK, 0],
      ],
      (fill) => rect(0, 0, 30, 30, fill),
    ),
  ),
  'specialty/specialty_select': chosenCell,
  'specialty/specialty_menu_item_level_fill': boxed(barFill, 12, 10, paints.lime),
  mine_meun_header: centred(230, 56, [tileBand(226, 48), caption(0, -1, 25, 'معدن', turquoise.line)]),
  mine_slot_back: svg(124, 140, [plate(124, 140, wood, 16), place(6, 6, well(112, 126, SKY, 11))]),
  mine_slot_below_frame: boxed(well, 100, 26, paints.walnut, 12),
  skip_menu_button_back: boxed(glossyButton, 172, 62, { ...green, light: '#84cf42', base: '#4aa32a' }),
  skip_menu_video_ad_icon: icon(television, 66),
};

export default function (pack) {
  addPictures(pack, { ...rings, ...tools, ...panels });
}
