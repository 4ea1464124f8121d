// What lies over the farm, over a visited farm and over the clan village.

import { linearGradient, path, place, rect, stroke, svg } from '../art/svg.js';
import {
  addPictures,
  barFill,
  boxed,
  centred,
  inset,
  medallion,
  mirrored,
  paints,
  plate,
  roundButton,
  sign,
  signButton,
  softShadow,
  tileStar,
  trough,
  well,
  white,
} from './draw.js';
import { cog, newFriend, shopFront, signal, villagers } from './objects.js';
import { emblem, fromSet, icon } from './symbols.js';

const { blue, cream, gold, green, orange, red, turquoise, wood } = paints;
const XP = { light: '#e0ffff', base: '#6ff0ff', dark: '#38bfff' };

const roundPicture = (size, paint, symbol, share = 0.6) =>
  centred(size, size, [medallion(size / 2 - 3.5, paint), symbol && emblem(symbol, 0, -1, size * share)]);

/** The level's number is written 15 above the middle. */
const levelBack = centred(
  84,
  116,
  place(0, -17, [
    mirrored(path('M3 20L24 14L32 52L20 47L12 57z', stroke(red.line, 1.5, red.base))),
    softShadow(tileStar(0, 3, 38)),
    tileStar(0, 0, 37, stroke(gold.line, 6, gold.line)),
    linearGradient([gold.light, gold.base, gold.dark], (fill) => tileStar(0, 0, 37, stroke(fill, 3, fill))),
    roundButton(25, blue),
  ]),
);

const farm = {
  xp_bar_glass: svg(340, 52, [trough(4, 4.5, 332, 43, 5, 18, 'none'), rect(16, 10, 308, 9, white(0.14), 4.5)]),
  gauge_well: svg(42, 42, rect(0, 0, 42, 42, paints.walnut.base, 14)),
  xp_bar_fill: svg(54, 46, place(4, 2, barFill(46, 42, XP, 14))),
  hud_level_back: levelBack,
  hud_coin_rainbow_back: svg(170, 52, [plate(170, 52, wood, 20), place(5, 5, well(160, 40, paints.walnut, 15))]),
  plus_icon: signButton(46, green, 'plus'),
  special_offer_button: icon(fromSet('wrapped-gift'), 66),
  shop_menu_btn: roundPicture(120, blue, shopFront, 0.62),
  social_btn: roundPicture(120, turquoise, villagers, 0.68),
  settings_button: roundPicture(64, turquoise, cog, 0.54),
  social_feed_popup_btn: roundPicture(62, blue, fromSet('bell'), 0.54),
  daily_achievment_button: roundPicture(76, turquoise, fromSet('trophy'), 0.54),
  'specialty/hud_specialty_button': roundPicture(100, cream),
  'specialty/hud_specialty_prog': boxed(barFill, 12, 10, paints.lime),
  'specialty/specialty_menu_item_prog_back': svg(74, 16, trough(2.5, 2.5, 69, 11, 2)),
  wifi: roundPicture(110, red, signal, 0.54),
};

const backButton = (size, paint) =>
  centred(size, size, [medallion(size / 2 - 3.5, paint), sign('back', paint, size / 50)]);

const visit = {
  visit_back_button: backButton(92, orange),
  visit_add_friend_button: roundPicture(76, blue, newFriend),
  visit_like_button: roundPicture(76, cream, fromSet('red-heart'), 0.54),
};

const clan = {
  clan_back_btn: roundPicture(120, green, fromSet('house-with-garden'), 0.58),
  clan_hud_level_progress_frame: svg(66, 61, [plate(66, 61, wood, 20), place(5, 5, well(56, 50, paints.walnut, 15))]),
  clan_hud_level_progress_fill: svg(
    50,
    50,
    place(6.5, 1, [barFill(40, 46, gold, 10), inset(40, 46, 0, 10, stroke(gold.line, 1))]),
  ),
};

/** The gauge of a store: its filling shows from x 0 to 24, its capacity is written left of it and its load below. */
const storeGauge = centred(96, 300, [
  place(-46, -12, plate(48, 30, wood, 9, 2)),
  trough(-1, -119, 26, 238, 4, 11, 'none'),
  [-59, 0, 59].map((y) => rect(15, y - 1, 8, 2, white(0.75), 1)),
  rect(4, -110, 4, 220, white(0.3), 2),
  place(-14, 120, plate(52, 29, wood, 9, 2)),
]);

const gauge = {
  'storage_menu/storage_fill_bar_back': storeGauge,
  'storage_menu/storage_fill_bar_fill': svg(
    24,
    21,
    linearGradient(['#fff08a', '#ffc531', '#ff9a1f'], (fill) => rect(0, 0, 24, 21, fill, 7), [1, 0]),
  ),
};

export default function (pack) {
  addPictures(pack, { ...farm, ...visit, ...clan, ...gauge });
}
