// The frames, plates, buttons and badges that all menus share.

import { mix } from '../art/palette.js';
import { circle, linearGradient, path, place, rect, stroke, svg } from '../art/svg.js';
import {
  addPictures,
  barFill,
  boxed,
  centred,
  creamPanel,
  DEEP_GREEN,
  DEEP_RED,
  diamond,
  glossyButton,
  inCorners,
  inset,
  mirrored,
  paints,
  pendant,
  plate,
  roundButton,
  sign,
  signButton,
  tileBand,
  trough,
  well,
  woodFrame,
} from './draw.js';

const { blue, cream, gold, grey, red, sand, turquoise, wood } = paints;

const NIGHT = { light: turquoise.base, base: '#14616e', dark: '#0f4e5a', line: '#0a3640' };
const SLOT = { light: '#fffaea', base: '#f3dfb0', dark: '#dfc088', line: '#c49c60' };
const ROW = { light: '#fff7de', base: '#f8e5b8', dark: '#e0bf84', line: '#a87840' };

const SHEEN = [
  [0, '#ffffff', 0.4],
  [0.33, '#ffffff', 0.14],
  [0.67, '#ffffff', 0],
  [1, '#ffffff', 0],
];
const highlight = svg(
  60,
  60,
  linearGradient(SHEEN, (fill) => inset(60, 60, 1, 18, fill)),
);

const body = svg(60, 60, [
  plate(60, 60, sand, 14, 1.5),
  inCorners(60, 60, diamond(11, 11, 3.6, stroke(turquoise.dark, 0.8, turquoise.base))),
]);

const titlePlate = svg(
  295,
  76,
  place(147.5, 26, [mirrored([pendant(100, 20, 9), pendant(116, 20, 4, red)]), tileBand(293, 48)]),
);

/** A card in a thin wooden rim. */
const card = (size, paint = cream) =>
  svg(size, size, [plate(size, size, wood, 16), place(5, 5, well(size - 10, size - 12, paint, 11))]);

const badge = (size) =>
  centred(size, size, [
    circle(0, 0, size / 2, red.line),
    circle(0, 0, size / 2 - 1, '#ffffff'),
    roundButton(size / 2 - 2.4, { ...red, light: red.base, line: red.base }),
  ]);

const frames = {
  'storage_menu/storage_menu_layer_1': boxed(woodFrame, 72, 72),
  'storage_menu/storage_menu_layer_2': boxed(creamPanel, 90, 90),
  'storage_menu/storage_menu_highlight': highlight,
  'storage_menu/storage_title_back': titlePlate,
  'storage_menu/storage_slot': boxed(well, 48, 48, SLOT, 13),
  'storage_menu/dotdotdot': centred(
    40,
    14,
    [-13, 0, 13].map((x) => circle(x, 0, 4, mix(SLOT.line, SLOT.dark, 0.3))),
  ),
  quest_menu_tabs_outer: body,
  quest_menu_tab_inner: boxed(creamPanel, 90, 90),
  quest_menu_selected_tab: svg(146, 5, rect(0, 0, 146, 5, sand.base)),
  quest_menu_unselected_tab: svg(146, 5, [rect(0, 0, 146, 1.5, sand.line), rect(0, 1.5, 146, 1.5, sand.light)]),
  quest_slot_inactive: boxed(plate, 48, 48, ROW, 13),
  yes_no_back: svg(72, 72, woodFrame(72, 72)),
  yes_no_inner: svg(90, 90, creamPanel(90, 90)),
  yes_no_highlight: highlight,
  desc_back: card(60, NIGHT),
  perk_popup_back: card(60, NIGHT),
  popup_menu_back: card(54),
  popup_menu_arrow: svg(22, 30, [
    path('M17 2L2 15L17 28', stroke(wood.line, 1.5, wood.base)),
    path('M16 4L22 4V26H16z', wood.base),
    path('M22 6L10 15L22 24z', cream.base),
  ]),
};

const buttons = {
  shop_menu_close_btn: signButton(46, red, 'cross'),
  help_button: signButton(44, blue, 'question'),
  'storage_menu/storage_upgrade': boxed(glossyButton, 101, 53, { ...gold, base: '#fdd64e' }),
  secondary_storage_button: boxed(glossyButton, 150, 42, { ...gold, base: '#fdd64e' }),
  yes_btn: boxed(glossyButton, 124, 56, DEEP_GREEN),
  no_btn: boxed(glossyButton, 124, 56, DEEP_RED),
  blue_button: boxed(glossyButton, 38, 38, blue, 11),
  blue_button_grayout: boxed(glossyButton, 38, 38, grey, 11),
  arrow_right: centred(20, 24, sign('chevron', blue, 0.85)),
};

const gauges = {
  shop_menu_new_items_count_back: badge(34),
  social_feed_new_item_count_back: badge(24),
  time_bar: svg(82, 18, trough(3, 3, 76, 12, 2.4, 6, paints.walnut.dark)),
  time_bar_fill: boxed(barFill, 9, 8, paints.lime),
};

export default function (pack) {
  addPictures(pack, { ...frames, ...buttons, ...gauges });
  addPictures(
    pack,
    {
      black_pixel: svg(1, 1, rect(0, 0, 1, 1, '#000000')),
      white_pixel: svg(1, 1, rect(0, 0, 1, 1, '#ffffff')),
    },
    {},
  );
}
