// The gift box and the calendars of daily rewards.

import { faded, place, svg, times } from '../art/svg.js';
import {
  barFill, boxed, centred, glossyButton, inset, medallion, mirrored, outlined, paints, plate, tileBand, tileStar,
  well,
} from './draw.js';
import { addFamily, DEEP_TILE, framedPage, LEMON, LIME, PARCHMENT, present, rays, raysPicture } from './menu-parts.js';
import { sparkle } from './symbols.js';

const { cream, gold, green, red, sand, turquoise } = paints;
const SKY = { light: '#e4fbf8', base: '#aee8e2', dark: '#6cc5c4', line: turquoise.dark };

/** The reward is shown over the middle of the picture, on the box's seal. */
const giftBox = centred(220, 260, [
  outlined(place(0, -24, [
    present(),
    mirrored(times(2, (row) => tileStar(29, 4 + row * 31, 4.5, gold.base))),
  ], { scale: 2 }), 2.2),
  place(0, 2, medallion(44, cream)),
  sparkle(-92, -92, 13),
  sparkle(96, 40, 9),
]);

/** The title stands 10 above the middle of the picture. */
const header = (width, paint) =>
  centred(width, 72, place(0, -10, tileBand(width - 2, 48, paint)));

/** Lies under a cell, and again over a claimed one to dim it. */
const veil = (width, height) => svg(width, height, faded(0.5, inset(width, height, 0, 12, sand.dark)));

export default function (pack) {
  addFamily(pack, 'ui-gift', { gift_box_ui: giftBox, gift_box_glow: raysPicture(400, gold.base) });
  addFamily(pack, 'ui-daily', {
    daily_login_menu_back: boxed(framedPage, 78, 78, 10),
    daily_login_header: header(320, turquoise),
    daily_chain_header: header(290, red),
    daily_login_item_back: boxed(plate, 62, 58, SKY),
    daily_login_item_back_past: veil(62, 58),
    daily_chain_back_active: svg(84, 84, [plate(84, 84, LEMON), place(42, 41, rays(38, '#ffffff'))]),
    daily_chain_back_future: boxed(plate, 84, 84, PARCHMENT),
    daily_chain_back_claimed: veil(84, 84),
    daily_login_progress_bar_back: boxed(well, 15, 10, DEEP_TILE, 5),
    daily_login_progress_bar_fill: boxed(barFill, 12, 10, green, 4),
  });
  addFamily(pack, 'ui-signs', { daily_login_claim_reward_btn: boxed(glossyButton, 200, 57, LIME) });
}
