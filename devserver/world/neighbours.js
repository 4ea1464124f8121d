// The dozen neighbours who let one player try every screen. Nobody plays them: whenever someone looks, their farms,
// stalls and clans are brought up to date.
import { catalogue } from '../catalogue.js';
import {
  Membership,
  QuestState,
  Role,
  assignTasks,
  enrol,
  foundClan,
  questState,
  startQuest,
  weekOf,
} from '../rules/clan.js';
import { askForDonations, giveDonation, say } from '../rules/clanTalk.js';
import { highestPrice, isOnSale, putOnSale } from '../rules/market.js';
import { makeableProducts } from '../rules/quests.js';
import { HOUR, MINUTE } from '../rules/time.js';
import { farmPlan, mirrored } from './layout.js';
import { establishedPlayer, layOut } from './presets.js';

const TENDING_INTERVAL = 4 * HOUR;
const APPLICATION_DELAY = 5 * MINUTE;
const OFFERS_EACH = 3;

const NEIGHBOURS = [
  ['مهتاب کریمی', 42],
  ['بهرام دشتی', 36],
  ['پریسا احمدی', 28],
  ['کاوه رستمی', 22],
  ['ستاره نوری', 15],
  ['فرهاد شیرازی', 47],
  ['لاله موسوی', 33],
  ['آرش کاشانی', 25],
  ['یاسمن صادقی', 18],
  ['سیاوش امینی', 20],
  ['نسترن بهاری', 12],
  ['داریوش یزدانی', 9],
];

/** `members` are places in the list of neighbours, the leader first. */
const CLANS = [
  {
    details: { name: 'باغ انار', description: 'هر روز به هم کمک می‌کنیم. خوش آمدید!', flag: [5, 12, 47], province: 2 },
    goldenEggs: 260,
    members: [0, 1, 2, 3, 4],
    chat: ['سلام همسایه‌ها، صبح همگی به خیر!', 'انارهای من رسید، کسی لازم دارد؟', 'سفارش این هفته را تحویل دادم.'],
  },
  {
    details: { name: 'گندمزار طلایی', description: 'کشاورزان سحرخیز دشت', flag: [18, 33, 6], province: 3 },
    goldenEggs: 140,
    members: [5, 6, 7, 8],
    chat: ['خدا قوت دوستان!', 'امروز در بازار نان تازه گذاشتم.'],
  },
];
const PLEAS = ['کمی گندم برای نانوایی لازم دارم.', 'کسی تخم‌مرغ اضافه دارد؟'];

/** Tests move the clock both ways, so a time in the future is stale too. */
const isStale = (time, now) => time > now || now - time >= TENDING_INTERVAL;
const planOf = ({ level, isMirrored }) => (isMirrored ? mirrored(farmPlan(level)) : farmPlan(level));
const neighboursIn = (store, clan) =>
  clan.members.map(({ playerId }) => store.players.get(playerId)).filter(({ isNeighbour }) => isNeighbour);

function restock({ now, random }, neighbour) {
  for (const slot of neighbour.marketSlots.slice(0, OFFERS_EACH)) {
    if (isOnSale(slot, now)) continue;
    const productId = random.pick(makeableProducts(neighbour)).id;
    const [level, count] = [random.between(1, 3), random.between(1, 3)];
    const price = Math.ceil((highestPrice(productId, level, count) * random.between(40, 80)) / 100);
    putOnSale(slot, { productId, level, count, price }, now);
  }
}

function createNeighbour(context, [name, level], index) {
  const { random, now } = context;
  const isMirrored = index % 2 === 1;
  const neighbour = establishedPlayer(context, name, level, planOf({ level, isMirrored }));
  const partOfType = (type) =>
    random.pick(catalogue.rules.avatarParts.filter((part) => part.avatarPartType === type)).id;
  neighbour.avatar = { background: partOfType(1), foreground: partOfType(2), color: partOfType(3) };
  neighbour.wallet.reputation = level * level + random.between(0, 40);
  neighbour.specialty = random.pick(makeableProducts(neighbour)).id;
  Object.assign(neighbour, { isNeighbour: true, isMirrored, tendTime: now });
  restock(context, neighbour);
  return neighbour;
}

function createClan(context, neighbours, { details, goldenEggs, members, chat }) {
  const people = members.map((index) => neighbours[index]);
  const clan = foundClan(context, people[0], { ...details, membership: Membership.open });
  people
    .slice(1)
    .forEach((person, index) => enrol(context, clan, person, Math.min(Role.coLeader + index, Role.member)));
  clan.goldenEggs = goldenEggs;
  clan.weekly = { week: weekOf(context.now), goldenEggs: goldenEggs / 10 };
  chat.forEach((line, index) => say(context, clan, people[index], line));
}

/** Fills a new database. */
export function populate(context) {
  if (!context.store.players.isEmpty()) return;
  const neighbours = NEIGHBOURS.map((entry, index) => createNeighbour(context, entry, index));
  for (const clan of CLANS) createClan(context, neighbours, clan);
}

export function restockNeighbours(context) {
  for (const player of context.store.players.all()) if (player.isNeighbour) restock(context, player);
}

export function tendFarm(context, neighbour) {
  if (!isStale(neighbour.tendTime, context.now)) return;
  neighbour.tendTime = context.now;
  layOut(context, neighbour, planOf(neighbour));
  restock(context, neighbour);
}

const isLedByNeighbour = (store, clan) =>
  clan.members.some(({ playerId, role }) => role === Role.leader && store.players.get(playerId).isNeighbour);

/** Once a player's own clan has stood for a while, the neighbours without one ask to join it. */
function applyOnce({ store, now }, clan) {
  if (clan.hadApplicants || clan.members.length === 0 || now < clan.foundingTime + APPLICATION_DELAY) return;
  clan.hadApplicants = true;
  for (const player of store.players.all()) {
    if (!player.isNeighbour || player.clanId || player.appliedClanId) continue;
    clan.applicants.push({ playerId: player.id, time: now });
    player.appliedClanId = clan.id;
  }
}

/** The neighbours in a clan ask for donations and do their part of its quest. The answer being built tells of it. */
export function tendClan(context, clan) {
  const { store, now } = context;
  const neighbours = neighboursIn(store, clan);
  neighbours.slice(0, PLEAS.length).forEach((neighbour, index) => {
    if (isStale(neighbour.donationTime, now)) askForDonations({ ...context, send() {} }, clan, neighbour, PLEAS[index]);
  });

  if (!isLedByNeighbour(store, clan)) applyOnce(context, clan);
  else if (questState(clan, now) === QuestState.none || clan.quest?.end < now) startQuest(context, clan);
  for (const task of clan.quest?.tasks ?? []) task.done ||= store.players.get(task.playerId).isNeighbour;
}

/** A clan of neighbours gives a newcomer a part in its running quest. */
export function welcomeToClan(context, clan) {
  if (!isLedByNeighbour(context.store, clan)) return;
  tendClan(context, clan);
  if (clan.quest) assignTasks(context, clan);
}

/** A neighbour in the clan fills the first slot of a player's request. */
export function answerDonationRequest(context, clan, request) {
  const [giver] = neighboursIn(context.store, clan);
  if (!giver) return;
  giveDonation({ ...context, player: giver }, clan, request, context.random.pick(makeableProducts(giver)).id, 1);
}
