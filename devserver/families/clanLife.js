// Chat, donations, the clan quest and the clan factory.
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import {
  News,
  Perk,
  QuestState,
  Role,
  announce,
  clanLevel,
  isQuestWon,
  memberOf,
  membership,
  perkOf,
  questState,
  requireRole,
  startQuest,
  taskOf,
  weekOf,
} from '../rules/clan.js';
import { DONATION_SLOTS, askForDonations, giveDonation, say } from '../rules/clanTalk.js';
import { Counter, Mission, advanceMission, count } from '../rules/progress.js';
import { handIn } from '../rules/quests.js';
import { payForSkip, sawAdvert } from '../rules/resources.js';
import { addReceived, productLevel, takeReceived, takeStock } from '../rules/stock.js';
import { HOUR, LEEWAY, MINUTE, requireOver } from '../rules/time.js';
import { answerDonationRequest } from '../world/neighbours.js';

const MAX_MESSAGE_LENGTH = 1000;
// The client works out the clan factory's end in single precision, where a time is only this exact.
const FACTORY_END_ROUNDING = 128;
const { rules } = catalogue;
const DONATION_COOL_DOWN = rules.clanDonationCoolDownTime * MINUTE;

/** Only the text is the sender's to choose; the name, role and time are the server's. */
export function relayChatLine(context, message) {
  const { clan } = membership(context, message.int('clanId'));
  say(context, clan, context.player, message.object('content').text('Message', MAX_MESSAGE_LENGTH));
}

export function donationView(store, clan, { playerId, message, time, details }) {
  const nickname = store.players.get(playerId).name;
  const { role } = memberOf(clan, playerId);
  return { playerId, nickname, role, message, time, freeSlotsCount: DONATION_SLOTS - details.length, details };
}

/** Takes one unit for a donation and returns its level. The client names a level only for a received product. */
function takeGift(player, productId, level) {
  if (level < 1) {
    takeStock(player, productId, 1, { onCredit: true });
    return productLevel(player, productId);
  }
  takeReceived(player, productId, level, 1);
  return level;
}

function goldenEggsFor(memberCount) {
  const reached = Object.entries(rules.clanMemberCountGoldenEgg).filter(([members]) => Number(members) <= memberCount);
  return reached.at(-1)?.[1] ?? 0;
}

/** Each member collects the product for themselves, at the clan's level. As with a donation, room is not checked. */
function collectClanProduct(context, { clan, member }) {
  const { player, now } = context;
  const product = check(catalogue.clanProductOf(clan.province), 'clan_product_not_found');
  const end = member.productionStart + product.buildTimeSecond - perkOf(context, Perk.factoryHours) * HOUR;
  requireOver(end - FACTORY_END_ROUNDING, now);
  addReceived(player, product.id, clanLevel(clan), 1);
  member.productionStart = now;
  return product;
}

export const clanLife = {
  get_chat_history: (context) => membership(context).clan.history.map((message) => JSON.stringify(message)),

  request_donation(context, body) {
    const { player, now } = context;
    const { clan } = membership(context);
    requireOver(player.donationTime + DONATION_COOL_DOWN, now);
    const request = askForDonations(context, clan, player, body.text('Message', MAX_MESSAGE_LENGTH));
    answerDonationRequest(context, clan, request);
  },

  donate(context, body) {
    const { player } = context;
    const clan = context.store.clans.get(body.int('ClanId'));
    const request = clan?.donations.find(({ playerId }) => playerId === body.int('ReceiverPlayerId'));
    check(request && clan.id === player.clanId && request.playerId !== player.id, 'wrong_data');
    check(request.details.length < DONATION_SLOTS, 'donation_slots');
    const productId = catalogue.product(body.int('ProductId')).id;
    giveDonation(context, clan, request, productId, takeGift(player, productId, body.int('level', -1)));
    count(player, Counter.donations);
    advanceMission(player, Mission.donate);
  },

  /** Room is not checked: the actions that made it may still be waiting in the client's queue. */
  handle_donation(context, body) {
    const { player } = context;
    const clan = context.store.clans.get(body.int('ClanId'));
    const detailId = body.int('ClanDonationDetailId');
    const request = clan?.donations.find(({ playerId }) => playerId === player.id);
    const gift = request?.details.find((detail) => detail.detailId === detailId && !detail.isClaimed);
    check(gift, 'detailId_is_wrong');

    gift.isClaimed = body.flag('Confirm');
    if (gift.isClaimed) addReceived(player, gift.productId, gift.level, 1);
    else request.details.splice(request.details.indexOf(gift), 1);
    announce(context, clan, gift.isClaimed ? News.donationClaimed : News.donationDiscarded, player, { detailId });
    if (request.details.filter(({ isClaimed }) => isClaimed).length === DONATION_SLOTS) {
      clan.donations.splice(clan.donations.indexOf(request), 1);
    }
  },

  skip_donation_cool_down({ player, now }, body) {
    const remaining = player.donationTime + DONATION_COOL_DOWN - now;
    check(player.clanId === body.int('ClanId') && remaining > 0, 'wrong_data');
    if (!sawAdvert(body)) payForSkip(player, remaining, DONATION_COOL_DOWN, rules.clanDonationCoolDownTimeSkipCost);
    player.donationTime = 0;
  },

  generate_clan_quest(context, body) {
    const { clan, member } = membership(context, body.int('ClanId'));
    requireRole(member, Role.coLeader);
    const state = questState(clan, context.now);
    check(state !== QuestState.running, 'clan_quest_state');
    check(state !== QuestState.coolingDown, 'clan_quest_cool_down');
    check(clan.members.length >= rules.minimumRequirementMembersForQuest, 'not_enough_members');
    startQuest(context, clan);
    announce(context, clan, News.questStarted, context.player);
  },

  get_clan_quest(context) {
    const { clan } = membership(context);
    const task = taskOf(clan, context.player.id);
    check(task && !task.done && questState(clan, context.now) === QuestState.running, 'quest_is_null');
    return { coin: task.coin, xp: task.xp, productsInfo: task.items };
  },

  get_clan_quest_participation(context, body) {
    const { clan } = membership(context, body.int('ClanId'));
    const ids = clan.members.map(({ playerId }) => playerId);
    const whoseTaskIs = (done) => ids.filter((id) => taskOf(clan, id)?.done === done);
    return { whoDid: whoseTaskIs(true), whoDidnt: whoseTaskIs(false), whoDontHave: whoseTaskIs(undefined) };
  },

  submit_clan_quest(context, body) {
    const { player, now } = context;
    const { clan } = membership(context, body.int('ClanId'));
    const task = taskOf(clan, player.id);
    // An officer may just have cashed the quest, and this is the one refusal that the client takes calmly.
    check(task && !task.done && now <= clan.quest.end + LEEWAY, 'member_not_found');
    const perks = { xpPerk: perkOf(context, Perk.clanQuestXp), coinPerk: perkOf(context, Perk.clanQuestCoin) };
    handIn(player, body, task, { ...perks, onCredit: true });
    task.done = true;
    count(player, Counter.clanQuests);
    announce(context, clan, News.questSubmitted, player);
  },

  claim_clan_quest(context, body) {
    const { now } = context;
    const { clan, member } = membership(context, body.int('ClanId'));
    requireRole(member, Role.coLeader);
    const anotherWasQuicker = questState(clan, now) === QuestState.coolingDown;
    if (anotherWasQuicker) return;
    check(isQuestWon(clan), 'clan_quest_is_not_done');
    const eggs = goldenEggsFor(clan.quest.tasks.length) + perkOf(context, Perk.goldenEggs);
    const earlierThisWeek = clan.weekly.week === weekOf(now) ? clan.weekly.goldenEggs : 0;
    clan.goldenEggs += eggs;
    clan.weekly = { week: weekOf(now), goldenEggs: earlierThisWeek + eggs };
    Object.assign(clan, { quest: null, coolDownEnd: now + rules.clanQuestCooldownTime });
    announce(context, clan, News.questClaimed, context.player);
  },

  claim_clan_product(context, body) {
    const product = collectClanProduct(context, membership(context, body.int('ClanId')));
    check(product.id === body.int('ProductId'), 'invalid_ProductId');
  },

  /** A membership goes by the id of its player. */
  claim_clan_factory_product_quest(context, body) {
    check(body.int('MembershipId') === context.player.id, 'member_not_found');
    collectClanProduct(context, membership(context));
  },
};
