// The clan's menus: its header, lists, flag editor and quest.

import { palette } from '../art/palette.js';
import { circle, clipped, faded, path, place, rect, stroke, svg, times } from '../art/svg.js';
import {
  barFill, boxed, centred, DEEP_GREEN, DEEP_RED, glossyButton, inset, paints, plate, rosette, roundButton, tileStar, well, white,
} from './draw.js';
import { addFamily, DEEP_TILE, LEMON, PAPER, PARCHMENT, SILVER } from './menu-parts.js';
import { emblem, icon, plumpStar } from './symbols.js';

const { blue, cream, gold, green, sand } = paints;
const WHITE = '#ffffff';
const SLATE = { light: '#77726e', base: '#57524f', dark: '#3f3b39' };

const tilework = times(20, (column) =>
  times(3, (row) => tileStar(column * 36 + (row % 2) * 18, row * 31 + 11, 14, stroke(DEEP_TILE.light, 1.5))));

const topPanel = svg(670, 85, [
  plate(670, 85, gold, 14, 2),
  inset(670, 84, 4.5, 14, stroke(DEEP_TILE.line, 1.5, DEEP_TILE.base)),
  clipped(inset(670, 84, 5.5, 14), [faded(0.25, tilework), rect(0, 0, 670, 30, white(0.06))]),
]);

const memberRow = (paint) => svg(480, 60, place(0, 2, plate(480, 56, paint, 14)));

const ring = centred(136, 136, [circle(0, 0, 64, white(0.15)), circle(0, 0, 64, stroke(WHITE, 4))]);

/** Covers the left half of the strip of tabs; the game mirrors it for the right one. */
const selectedHalf = svg(222, 65, [
  place(4, 4, plate(216, 57, { ...PAPER, dark: gold.base, line: gold.dark }, 11, 4)),
  rosette(24, 31, 9),
]);

const crown = [
  path('M-40 30L-46-24L-20 0L0-36L20 0L46-24L40 30z', stroke(WHITE, 8, WHITE)),
];
const chevrons = (count) =>
  times(count, (n) => path(`M-34 ${n * 38 - count * 19 + 34}l34-28l34 28`, stroke(WHITE, 19)));
const sprout = path('M0 42V4M0 8C-4-26-28-30-42-26C-42 0-24 12 0 8C2-32 26-40 42-38C44-8 26 10 0 8', stroke(WHITE, 9, WHITE));

/** From the leader down to a plain member. */
const ROLES = [[paints.orange, crown], [palette.plum, chevrons(2)], [blue, chevrons(1)], [green, sprout]];
const roleBadge = ([paint, glyph]) =>
  centred(32, 32, [roundButton(16, gold), roundButton(13, paint), emblem(glyph, 0, -1, 16)]);

export default function (pack) {
  addFamily(pack, 'ui-clan', {
    clan_menu_top_panel: topPanel,
    clan_leaderboard_entry_back: boxed(plate, 48, 48, { ...PARCHMENT, line: PAPER.line }, 13),
    clan_leaderboard_rank_back: centred(34, 34, tileStar(0, 0, 15.5, stroke(gold.base, 2.2, palette.lapis.dark))),
    clan_flag_edit_ok_btn: boxed(glossyButton, 76, 48, DEEP_GREEN),
    clan_flag_edit_cancel_btn: boxed(glossyButton, 76, 48, DEEP_RED),
    clan_flag_edit_inner: boxed(well, 48, 48, PARCHMENT, 14),
    clan_flag_edit_inner_tab_selected: boxed(glossyButton, 150, 40, LEMON),
    clan_flag_edit_inner_tab_unselected: boxed(plate, 150, 40, PARCHMENT),
    clan_flag_edit_color_tabs_back: boxed(plate, 48, 65, { ...PARCHMENT, line: sand.line }, 14),
    clan_flag_edit_color_tabs_selected: selectedHalf,
    clan_flag_edit_color_slot: svg(50, 50, place(1, 1, plate(48, 48, { light: WHITE, base: WHITE, dark: '#c4c4c4', line: '#777777' }))),
    clan_flag_pattern_ring: ring,
    clan_quest_member_state_border_active: memberRow({ ...PAPER, dark: sand.base }),
    clan_quest_member_state_border_inactive: memberRow({ ...PAPER, base: '#fbf9f4', dark: SILVER.light, line: SILVER.base }),
    clan_quest_member_state_level_icon_active: icon(plumpStar(blue), 50),
    clan_quest_member_state_level_icon_grayout: icon(plumpStar(SLATE), 50),
    clan_quest_menu_progress_back: boxed(well, 30, 20, DEEP_TILE, 9),
    clan_quest_menu_progress_fill: boxed(barFill, 18, 15, paints.orange, 6),
    quest_clan_menu_items_back: boxed(well, 48, 48, { ...PARCHMENT, base: cream.light }, 14),
  });
  addFamily(pack, 'ui-signs', Object.fromEntries(ROLES.map((role, index) => [`roles/${index + 1}`, roleBadge(role)])));
}
