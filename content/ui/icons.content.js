// The resources and other small signs, in every size that a screen needs.

import { addPictures, centred, paints } from './draw.js';
import { place } from '../art/svg.js';
import {
  clock,
  coin,
  emblem,
  experience,
  fatArrow,
  goldBars,
  goldenEgg,
  icon,
  ironBars,
  levelStar,
  padlock,
  rainbow,
  reputation,
  stones,
  tick,
} from './symbols.js';

const rainbowIcon = (width) => icon(rainbow, width, Math.round(width * 0.8));
const trend = (paint, rotate) => icon(place(0, 0, fatArrow(paint), { rotate }), 26);

export default function (pack) {
  addPictures(pack, {
    coin_icon_hud: icon(coin, 58),
    coin_icon_shop: icon(coin, 34),
    mine_slot_coin: icon(coin, 30),
    quest_coin: icon(coin, 42),
    quest_xp: icon(experience, 44),
    rainbow_icon_hud: rainbowIcon(70),
    rainbow_icon_shop: rainbowIcon(40),
    rainbow_upgrade: rainbowIcon(42),
    achievement_reward_rainbow: rainbowIcon(52),
    skip_menu_rainbow_icon: rainbowIcon(84),
    rainbw_time: centred(56, 46, emblem(rainbow, 0, 0, 50)),
    clan_quest_menu_progress_goden_egg: icon(goldenEgg, 52),
    'storage_menu/coin': icon(coin, 50),
    'storage_menu/gold': icon(goldBars, 52),
    'storage_menu/iron': icon(ironBars, 52),
    'storage_menu/stone': icon(stones, 52),
    'storage_menu/rep': icon(reputation, 52),
    'crop_menu/star': icon(levelStar, 36),
    'specialty/star': icon(levelStar, 46),
    'specialty/specialty_menu_item_level_up': trend(paints.green, -90),
    'specialty/specialty_menu_item_level_down': trend(paints.red, 90),
    time_icon: icon(clock, 28),
    time_icon_small: icon(clock, 24),
    lock: icon(padlock, 46),
    check: icon(tick, 44),
  });
}
