// Quests, achievements, daily missions and the story's dialogue.

import { INK } from '../art/palette.js';
import { blurred, circle, faded, path, place, rect, stroke, svg, times } from '../art/svg.js';
import { ICON_SIDE, productDrawing } from '../products/icons.js';
import {
  addPictures, centred, diamond, glossyButton, inCorners, inset, medallion, mirrored, paints, plate, rosette,
  roundButton, sign, signButton, well,
} from './draw.js';
import { addFamily, DEEP_TILE, faced, framedPage, PARCHMENT, present, SILVER } from './menu-parts.js';
import { clock, emblem, fromSet, icon, levelStar, plumpStar, rainbow, tick } from './symbols.js';

const { blue, cream, gold, green, orange, red, sand, turquoise, wood } = paints;
const MEADOW = { light: '#f6ffd6', base: '#dff3a4', dark: '#a8d262', line: green.dark };

const submitButton = (paint) => faced(glossyButton, 70, 62, paint, sign('tick', paint, 1.7));
const claimButton = (paint, gift) => centred(70, 70, [medallion(32, paint, gift.ring), emblem(gift.box, 0, -1, 38)]);

const readySlot = svg(66, 66, [
  blurred(1.6, inset(66, 66, 3, 17, '#b6f542')),
  place(5, 5, plate(56, 56, MEADOW, 13)),
]);

const coolingSlot = svg(515, 85, [
  well(515, 85, { ...PARCHMENT, base: '#ecd9ae' }, 13),
  faded(0.6, inset(515, 85, 8, 15, { ...stroke(PARCHMENT.line, 1.5), strokeDasharray: '7 6' })),
  emblem(fromSet('hourglass-not-done'), 48, 43, 50),
]);

const timerPlate = (width, height) => [plate(width, height, wood, 14), place(4, 4, well(width - 8, height - 10, DEEP_TILE, 10))];

const product = (id) => place(0, 0, productDrawing(id), { scale: 100 / ICON_SIDE });
const MISSIONS = [
  [product('crop_wheat'), blue],
  [fromSet('scroll'), turquoise],
  [present(gold), green],
  [product('factory_bakery_product_bread'), red],
  [fromSet('handshake'), blue],
];
const missionIcon = ([subject, paint]) => centred(78, 78, [medallion(36, paint), emblem(subject, 0, -1, 46)]);

const divider = mirrored([
  rect(22, -0.75, 90, 1.5, sand.dark),
  times(3, (n) => diamond(120 + n * 11, 0, 4 - n, sand.dark)),
]);

const dialogueBox = svg(680, 200, [
  framedPage(680, 200, 10),
  inCorners(680, 198, rosette(17, 17, 14)),
  place(340, 189, [faded(0.8, place(0, -12, divider)), rosette(0, -5, 13)]),
]);

const forward = path('M-9-6L-1 0L-9 6zM1-6L9 0L1 6z', stroke('#ffffff', 2, '#ffffff'));

/** A marker that points down the list, at something waiting there. */
const notice = svg(44, 54, place(22, 22, [
  path('M-13 14L0 30L13 14z', stroke(orange.line, 2, orange.dark)),
  roundButton(21, orange),
  path('M0-11V2M0 10v0.1', stroke(orange.line, 9)),
  path('M0-11V2M0 10v0.1', stroke('#ffffff', 6)),
]));

export default function (pack) {
  addFamily(pack, 'ui-quests', {
    quest_ready_slot: readySlot,
    quest_slot_cooldown: coolingSlot,
    quest_submit_button: submitButton(green),
    quest_submit_disabled: submitButton(SILVER),
    quest_time_bar: svg(140, 40, [timerPlate(140, 40), emblem(clock, 17, 19, 28)]),
    story_quest_icon: icon(fromSet('open-book'), 46),
    achievement_progress_forward: svg(15, 13, inset(15, 13, 1, 3, stroke(wood.line, 2))),
    achievement_start: icon(levelStar, 40),
    achievement_start_inactive: icon(plumpStar({ light: cream.dark, base: '#d8c299', dark: '#b99f72' }), 40),
    claim_achievement: claimButton(green, { ring: gold, box: present(gold, red) }),
    claim_achievement_disabled: claimButton(paints.grey, { ring: SILVER, box: present(SILVER, paints.grey) }),
    avatar_part_icon: centred(44, 44, [medallion(20, turquoise), emblem(fromSet('artist-palette'), 0, -1, 25)]),
    daily_achievment_timer_back: svg(184, 56, timerPlate(184, 56)),
    ...Object.fromEntries(MISSIONS.map((mission, index) => [`avatar_${index + 1}`, missionIcon(mission)])),
  });

  // Small signs that the market, the chat and the clan's menus show too.
  addFamily(pack, 'ui-signs', {
    quest_discard_button: signButton(34, red, 'cross'),
    clan_chat_request_notification: notice,
    check_mark: icon(tick, 32),
    skip_icon: centred(48, 44, [
      emblem(rainbow, 0, -5, 43),
      place(0, 10, [rect(-15, -10, 30, 20, stroke(INK, 1.5, green.base), 10), place(1, 0, forward, { scale: 0.8 })]),
    ]),
    clan_quest_member_state_submited: centred(36, 36, [roundButton(17, green), sign('tick', green, 0.85)]),
    clan_quest_member_state_not_submited: icon(clock, 36),
    clan_quest_member_state_not_in_quest: centred(36, 36, [roundButton(17, SILVER), circle(0, -1, 8, stroke(SILVER.line, 2.6)),
      path('M-5 4L5-6', stroke(SILVER.line, 2.6))]),
  });

  addPictures(pack, { dialog_back: dialogueBox }, {});
}
