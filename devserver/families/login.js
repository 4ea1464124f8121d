import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { QuestState, Role, memberOf, questState, taskOf } from '../rules/clan.js';
import { farmView } from '../rules/farm.js';
import { avatarView } from '../rules/player.js';
import { Counter, recordPeaks, todaysMissions } from '../rules/progress.js';
import { orderBoard } from '../rules/quests.js';
import { xpWithinLevel } from '../rules/resources.js';
import { productLevel } from '../rules/stock.js';
import { dayOf } from '../rules/time.js';
import { presets } from '../world/presets.js';
import { canSeeAdvert, turnCalendar } from './rewards.js';
import { specialOffer } from './shop.js';

const WELCOME = 'به دهکده خوش آمدید! به همسایه‌ها سر بزنید و محصولاتتان را در بازار بفروشید.';

function beginSession({ player, now }) {
  const today = dayOf(now);
  player.loginTime = now;
  turnCalendar(player, today);
  if (player.days.marketSale !== today) delete player.counters[Counter.marketSalesToday];
  if (player.days.dailyQuest < today - 1) delete player.counters[Counter.dailyQuestStreak];
  // Product experience travels as whole numbers; both sides go on from the same ones.
  for (const [id, xp] of Object.entries(player.productXp)) player.productXp[id] = Math.trunc(xp);
  recordPeaks(player);
}

function clanInfo({ store, player, now }) {
  const clan = store.clans.get(player.clanId ?? player.appliedClanId ?? 0);
  if (!clan) return null;
  const state = questState(clan, now);
  const sitsOut = state === QuestState.running && !taskOf(clan, player.id);
  return {
    clanId: clan.id,
    name: clan.name,
    role: memberOf(clan, player.id)?.role ?? Role.applicant,
    donationTime: player.donationTime,
    questState: sitsOut ? QuestState.none : state,
  };
}

function holdingsView(player) {
  const farm = farmView(player);
  const [firstMineInput, secondMineInput, thirdMineInput] = catalogue.minePlans.map(
    ({ id }) => player.mineEnds[id] ?? 0,
  );
  const trained = Object.entries(player.productXp).map(([id, xp]) => [id, [productLevel(player, id), xp]]);
  return {
    ...player.wallet,
    ...farm,
    inventory: {
      ...farm.inventory,
      products: Object.entries(player.stock).flatMap(([id, count]) => (count > 0 ? [[Number(id), count]] : [])),
      receivedProducts: player.received.map(({ productId, count, level }) => [productId, count, level]),
    },
    stockLevel: player.storeLevels.storage,
    siloLevel: player.storeLevels.silo,
    secondaryStockCapacity: player.receivedCapacity,
    specialProductId: player.specialty,
    productLevelXp: Object.fromEntries(trained),
    firstMineInput,
    secondMineInput,
    thirdMineInput,
    marketSlots: player.marketSlots,
  };
}

function progressView(context) {
  const { player } = context;
  return {
    xp: xpWithinLevel(player),
    level: player.level,
    storiedQuestId: player.storyQuestId,
    currentQuests: orderBoard(context),
    dailyMission: todaysMissions(context),
    achievemetProgress: Object.entries(player.counters).map(([type, value]) => [Number(type), 0, 0, value]),
    doneAchievements: player.claimedAchievements,
    dailyLoginCount: player.calendar.day,
    canClaimDailyLogin: player.calendar.canClaim,
    lastChainLoginClaimed: player.calendar.chainClaimed,
    continuousLoginCount: player.calendar.chainDay,
  };
}

/** The device id alone decides whose farm this is; an unknown device starts a new one. */
export function login(anonymous, body) {
  const { store, now } = anonymous;
  const deviceId = check(body.text('udId'), 'invalid_udId');
  const player = store.playerOfDevice(deviceId) ?? presets.new(anonymous);
  const context = { ...anonymous, player };
  beginSession(context);
  return {
    token: store.openSession(deviceId, player.id),
    serverTime: now,
    id: player.id,
    nickName: player.name,
    ...avatarView(player),
    playerAvatarParts: player.avatarParts,
    ...holdingsView(player),
    ...progressView(context),
    packages: specialOffer(context),
    isVerifiedEmail: player.email !== null,
    canSeeCommercial: canSeeAdvert(context),
    doesRated: player.hasRated,
    messages: [{ content: WELCOME, time: player.joinTime }],
    socialFeeds: player.feed,
    clanInfo: clanInfo(context),
    segmentationId: 1,
  };
}
