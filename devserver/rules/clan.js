import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { avatarView, profileView } from './player.js';
import { QuestSize, generateQuest } from './quests.js';
import { MINUTE, dayOf, isOver } from './time.js';

export const Role = { leader: 1, coLeader: 2, oldMember: 3, member: 4, applicant: 5 };
export const Membership = { open: 1, onRequest: 2, confidential: 3 };
export const QuestState = { none: 1, running: 2, coolingDown: 3 };

/** Positions in a row of the perk table. */
export const Perk = {
  mineOutput: 0,
  clanQuestXp: 1,
  clanQuestCoin: 2,
  factoryHours: 3,
  dailyQuestXp: 4,
  dailyQuestCoin: 5,
  currentQuestXp: 6,
  currentQuestCoin: 7,
  goldenEggs: 8,
};

/** The "type" of a socket message. */
export const News = {
  chat: 1,
  joined: 2,
  questStarted: 3,
  left: 4,
  questClaimed: 5,
  roleChanged: 7,
  removed: 8,
  applied: 9,
  applicationSettled: 10,
  donationRequested: 11,
  donated: 12,
  accepted: 13,
  applicationEnded: 14,
  donationClaimed: 15,
  donationDiscarded: 16,
  applicationsClosed: 17,
  questSubmitted: 18,
};

const KEPT_IN_HISTORY = [News.chat, News.joined, News.left, News.roleChanged, News.removed, News.accepted];
const HISTORY_LENGTH = 100;

export const weekOf = (time) => Math.floor(dayOf(time) / 7);
export const memberOf = (clan, playerId) => clan.members.find((member) => member.playerId === playerId);
export const isOfficer = (member) => member.role <= Role.coLeader;
export const isFull = (clan) => clan.members.length >= catalogue.rules.clanCapacity;
export const clanOf = (store, player) => (player.clanId ? store.clans.get(player.clanId) : undefined);

/** `details` are the name, description, flag (three parts), province and membership. */
export function foundClan(context, leader, details) {
  const clan = context.store.clans.add({
    id: context.store.nextId(),
    ...details,
    foundingTime: context.now,
    goldenEggs: 0,
    weekly: { week: 0, goldenEggs: 0 },
    members: [],
    applicants: [],
    donations: [],
    quest: null,
    coolDownEnd: 0,
    history: [],
  });
  enrol(context, clan, leader, Role.leader);
  return clan;
}

export function enrol({ now }, clan, player, role) {
  clan.members.push({ playerId: player.id, role, productionStart: now });
  clan.applicants = clan.applicants.filter(({ playerId }) => playerId !== player.id);
  Object.assign(player, { clanId: clan.id, appliedClanId: null });
}

/**
 * The acting player's clan and their place in it. A clan id in the body must be that clan's, or 0, which a founder's
 * client sends until it has heard the real one.
 */
export function membership({ store, player }, clanId = 0) {
  const clan = clanOf(store, player);
  check(clan && (clanId === 0 || clanId === clan.id), 'member_not_found');
  return { clan, member: memberOf(clan, player.id) };
}

export function requireRole(member, lowestRole) {
  check(member.role <= lowestRole, 'permission_denied', 403);
}

export function clanLevel(clan) {
  let level = 0;
  while (clan.goldenEggs >= (catalogue.rules.clanLevelUpInfo[level + 1] ?? Infinity)) level += 1;
  return level;
}

/** A perk keeps the value of the highest clan level that sets it. */
export function perkOf({ store, player }, perk) {
  const clan = clanOf(store, player);
  for (let level = clan ? clanLevel(clan) : 0; level >= 1; level -= 1) {
    const value = catalogue.rules.clanLevelPerkInfo[level]?.[perk];
    if (value) return value;
  }
  return 0;
}

/** Sends news about `player` to the members (or to those in `audience`) and keeps what belongs in the history. */
export function announce({ now, send }, clan, type, player, content = {}, audience = clan.members) {
  const role = memberOf(clan, player.id)?.role ?? Role.member;
  const message = { type, playerId: player.id, nickname: player.name, clanId: clan.id, role, time: now, content };
  if (KEPT_IN_HISTORY.includes(type)) clan.history = [...clan.history, message].slice(-HISTORY_LENGTH);
  const listeners = audience.map(({ playerId }) => playerId);
  send(listeners, 'clan_message', message);
}

export function newcomerContent(player) {
  const { level, reputation, specialProductId } = profileView(player);
  return { level, reputation, specialProduct: specialProductId, ...avatarView(player) };
}

/** A part left undone carries over, because a client that missed the change of quest still holds it. */
export function startQuest(context, clan) {
  const tasks = clan.quest?.tasks.filter(({ playerId, done }) => !done && memberOf(clan, playerId)) ?? [];
  clan.quest = { end: context.now + catalogue.rules.clanQuestTime * MINUTE, tasks };
  assignTasks(context, clan);
}

/** Gives each member who has no part in the quest one, with goods that their own farm can make. */
export function assignTasks({ store, random }, clan) {
  for (const { playerId } of clan.members.filter((member) => !taskOf(clan, member.playerId))) {
    const quest = generateQuest(random, store.players.get(playerId), QuestSize.clan);
    clan.quest.tasks.push({ playerId, done: false, ...quest });
  }
}

export const tasksDone = (clan) => clan.quest?.tasks.filter(({ done }) => done).length ?? 0;
export const taskOf = (clan, playerId) => clan.quest?.tasks.find((task) => task.playerId === playerId);

export function isQuestWon(clan) {
  const percent = catalogue.rules.minRequiredPercentForClaimClanQuest;
  return clan.quest !== null && tasksDone(clan) * 100 >= clan.quest.tasks.length * percent;
}

/** A quest that was won keeps running past its end, until its golden eggs are claimed. */
export function questState(clan, now) {
  if (clan.quest && (!isOver(clan.quest.end, now) || isQuestWon(clan))) return QuestState.running;
  return isOver(clan.coolDownEnd, now) ? QuestState.none : QuestState.coolingDown;
}
