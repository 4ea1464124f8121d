import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { todaysMissions } from '../rules/progress.js';
import { codeOf, currencyOf, earn } from '../rules/resources.js';
import { HOUR } from '../rules/time.js';

const ADVERT_INTERVAL = HOUR;
const RATING_GIFT = { currency: 'rainbow', amount: 10 };
const GIFT_BOX = [
  { currency: 'coin', min: 50, max: 200 },
  { currency: 'stone', min: 2, max: 4 },
  { currency: 'iron', min: 1, max: 3 },
  { currency: 'gold', min: 1, max: 2 },
  { currency: 'rainbow', min: 1, max: 3 },
  { currency: 'reputation', min: 2, max: 5 },
];

function give(player, { currency, amount }) {
  earn(player, { [currency]: amount });
  return { item: codeOf(currency), count: amount };
}

const giveFromTable = (player, [code, amount]) => give(player, { currency: currencyOf(code), amount });
const chainDays = () => Object.keys(catalogue.rules.dailyChainRewards).map(Number);
const nextChainDay = (calendar) => chainDays().find((day) => day > calendar.chainClaimed);

export function openGiftBox({ player, random }) {
  const { currency, min, max } = random.pick(GIFT_BOX);
  return give(player, { currency, amount: random.between(min, max) });
}

export const canSeeAdvert = ({ player, now }) => now >= player.advertTime + ADVERT_INTERVAL;

/** The first login of a day turns the calendar and lengthens the chain, or starts it again after a missed day. */
export function turnCalendar(player, today) {
  const { calendar, days } = player;
  if (days.login === today) return;
  if (days.login !== today - 1) Object.assign(calendar, { chainDay: 0, chainClaimed: 0 });
  // The client offers a chain reward only on its very day, so the chain waits there until it is claimed.
  calendar.chainDay = Math.min(calendar.chainDay + 1, nextChainDay(calendar));
  calendar.day = catalogue.rules.dailyLoginRewards[calendar.day + 1] ? calendar.day + 1 : 1;
  calendar.canClaim = true;
  days.login = today;
}

export const rewards = {
  claim_achievement({ player }, body) {
    const level = catalogue.rules.achievements.flat().find(({ id }) => id === body.int('AchievementId'));
    check(level && !player.claimedAchievements.includes(level.id), 'invalid_AchievementId');
    check(player.counters[level.achievementType] >= level.targetValue, 'achievement_is_locked');
    player.claimedAchievements.push(level.id);
    if (level.avatarPartId !== null) player.avatarParts.push(level.avatarPartId);
    earn(player, { rainbow: level.rainbow });
  },

  get_daily_mission: todaysMissions,

  claim_daily_mission({ player }, body) {
    const mission = body.int('mission');
    const progress = check(player.missions.progress[mission], 'invalid_mission');
    const [done, claimed] = progress;
    const levels = catalogue.rules.dailyMission[mission];
    const [target, coin, rainbow, reputation] = check(levels[claimed], 'mission_is_over');
    check(done >= target, 'mission_is_not_done');
    progress[1] += 1;
    // A level pays one currency: the last that it names.
    earn(player, reputation ? { reputation } : rainbow ? { rainbow } : { coin });
  },

  claim_daily_login({ player }) {
    check(player.calendar.canClaim, 'reward_is_claimed');
    player.calendar.canClaim = false;
    giveFromTable(player, catalogue.rules.dailyLoginRewards[player.calendar.day]);
  },

  claim_daily_chain({ player }) {
    const { calendar } = player;
    const day = nextChainDay(calendar);
    check(calendar.chainDay >= day, 'reward_is_not_due');
    giveFromTable(player, catalogue.rules.dailyChainRewards[day]);
    calendar.chainClaimed = day;
    if (day === chainDays().at(-1)) Object.assign(calendar, { chainDay: 0, chainClaimed: 0 });
  },

  commercial_show_claim_reward(context) {
    check(canSeeAdvert(context), 'reward_is_claimed');
    context.player.advertTime = context.now;
    return { giftBox: openGiftBox(context) };
  },

  rating_claim_reward({ player }) {
    check(!player.hasRated, 'reward_is_claimed');
    player.hasRated = true;
    return { giftBox: give(player, RATING_GIFT) };
  },
};
