// The clan's chat with its donations, and the menus of friends and news.

import { palette } from '../art/palette.js';
import { circle, path, place, rect, stroke, svg } from '../art/svg.js';
import {
  boxed, centred, glossyButton, medallion, paints, plate, roundButton, sign, tileStar, well, woodFrame,
} from './draw.js';
import { addFamily, faced, framedPage, LEMON, LIME, PAPER, PARCHMENT, PEACH, present, SILVER } from './menu-parts.js';
import { villagers } from './objects.js';
import { emblem, icon } from './symbols.js';

const { blue, cream, gold, green, red, sand, turquoise, wood } = paints;
const WHITE = '#ffffff';
const MIST = { light: '#eafcf9', base: '#c4ece6', dark: '#8fd0cc', line: turquoise.dark };

const speechBubble = [
  path('M-24-38H24Q48-38 48-14V2Q48 26 24 26H-2L-30 46L-24 26Q-48 26-48 2V-14Q-48-38-24-38z', WHITE),
  [-24, 0, 24].map((x) => circle(x, -6, 7.5, turquoise.dark)),
];

const dart = [path('M-44 0L42-38L26 0L42 38z', stroke(WHITE, 6, WHITE)), path('M-20 0H26', stroke(green.dark, 6))];

const magnifier = [
  path('M14 14L40 40', stroke(gold.base, 17)),
  circle(-10, -10, 30, stroke(WHITE, 12, palette.sky.base)),
];

const arrowDisc = (radius, paint, rotate) =>
  [roundButton(radius, paint), place(0, -0.5, sign('chevron', paint, radius / 20), { rotate })];

/** The chat's handle. Once the chat is open, the game lays the closing arrow over the one in its middle. */
const handle = svg(50, 118, [
  place(5, 5, plate(42, 107, turquoise, 14)),
  emblem(speechBubble, 26, 28, 28),
  place(25, 59, arrowDisc(11.5, paints.orange, 180)),
  tileStar(26, 90, 9, stroke(turquoise.line, 1, cream.base)),
  circle(26, 90, 3, gold.dark),
]);

const pointer = svg(26, 36, [
  path('M19 2L2 18L19 34', stroke(wood.line, 1.5, wood.base)),
  rect(18, 4, 8, 28, wood.base),
]);

export default function (pack) {
  addFamily(pack, 'ui-chat', {
    chat_menu_back: boxed(woodFrame, 60, 60, 14),
    chat_menu_inner_container: boxed(well, 48, 48, cream, 13),
    chat_menu_text_box: boxed(well, 42, 42, PAPER, 12),
    chat_menu_send_btn: faced(glossyButton, 55, 50, green, emblem(dart, -1, 0, 28)),
    chat_menu_open_btn_back: svg(54, 122, plate(80, 122, wood, 19)),
    chat_menu_open_btn: handle,
    chat_menu_close_button: centred(24, 24, arrowDisc(12, red, 0)),
    chat_menu_go_to_top: centred(42, 42, arrowDisc(20, blue, -90)),
    chat_menu_accept_btn: boxed(glossyButton, 78, 30, { ...LIME, base: '#c6f078' }),
    chat_menu_dismiss_btn: boxed(glossyButton, 78, 30, PEACH),
    chat_menu_donate_back: boxed(plate, 48, 48, MIST, 13),
    chat_menu_donate_top_text_box_back: boxed(well, 36, 40, PAPER, 10),
    chat_menu_donate_button_back: boxed(glossyButton, 54, 58, LEMON),
    chat_menu_donate_button_back_gray: boxed(glossyButton, 54, 58, SILVER),
    donation_message_popup_menu_back: boxed(framedPage, 78, 78, 10),
  });
  addFamily(pack, 'ui-social', {
    social_menu_top_tab: boxed(plate, 54, 54, { ...wood, light: wood.base, base: wood.dark }, 16),
    social_menu_top_tab_highlight: boxed(plate, 48, 48, { ...sand, line: wood.dark }, 13),
    social_menu_clan_icon: icon(villagers, 60),
    social_menu_products_tab_icon: icon(present(), 58),
    search_button: centred(48, 48, [medallion(22, turquoise), emblem(magnifier, 0, -1, 24)]),
    social_feed_popup_back: boxed(framedPage, 66, 66, 7),
    social_feed_popup_back_arrow: pointer,
    social_feed_slot_back: boxed(plate, 48, 48, PARCHMENT, 13),
  });
}
