import { catalogue } from '../catalogue.js';
import { check, fields } from '../input.js';
import { Membership, Role, enrol, foundClan, startQuest } from '../rules/clan.js';
import { markSold, putOnSale } from '../rules/market.js';
import { Feed, addClanNewsToFeed, addToFeed } from '../rules/player.js';
import { DailyQuestState } from '../rules/quests.js';
import { addReceived } from '../rules/stock.js';
import { endOfDay } from '../rules/time.js';
import { build, clearLand, setLevel, setStock } from '../world/estate.js';
import { presets } from '../world/presets.js';

const idOf = (productName) => catalogue.productNamed(productName).id;

function clanFor(context, player, { id, name, membership = Membership.open }) {
  const { clans } = context.store;
  if (name) return foundClan(context, player, { name, description: '', flag: [12, 22, 31], province: 1, membership });
  return check(id ? clans.get(id) : clans.all()[0], 'clan_not_found');
}

function joinClan(context, player, wish) {
  const clan = clanFor(context, player, wish);
  const role = check(Role[wish.role ?? 'member'], 'invalid_role');
  clan.goldenEggs = wish.goldenEggs ?? clan.goldenEggs;
  if (role === Role.applicant) {
    clan.applicants.push({ playerId: player.id, time: context.now });
    player.appliedClanId = clan.id;
  } else if (!player.clanId) {
    if (role === Role.leader) clan.members.find((member) => member.role === role).role = Role.coLeader;
    enrol(context, clan, player, role);
  }
  if (wish.quest) startQuest(context, clan);
}

function openStall({ now }, player, offers) {
  offers.forEach(({ product, count = 1, price = 1, level = 1, sold = false }, index) => {
    const slot = check(player.marketSlots[index], 'invalid_offers');
    putOnSale(slot, { productId: idOf(product), count, price, level }, now);
    if (sold) markSold(slot, now);
  });
}

function setDailyQuest({ now }, player, needs) {
  const items = Object.entries(needs).map(([product, count]) => [idOf(product), count]);
  player.dailyQuest = { xp: 100, coin: 500, items, state: DailyQuestState.open, expireTime: endOfDay(now) };
}

function tellNews({ store, now }, player, news) {
  for (const { type, from, ago = 0, clan, product } of news.toReversed()) {
    const doer = { player: from ? check(store.players.get(from), 'player_not_found') : player, now: now - ago };
    const code = check(Feed[type], 'invalid_feed');
    if (clan) addClanNewsToFeed(doer, player, code, check(store.clans.get(clan), 'clan_not_found'));
    else addToFeed(doer, player, code, product ? String(idOf(product)) : null);
  }
}

/** What each override does, in the order in which they are applied. */
const OVERRIDES = {
  name: (_, player, name) => (player.name = name),
  level: (_, player, level) => setLevel(player, level),
  xp: (_, player, xp) => setLevel(player, player.level, xp),
  resources: (_, player, amounts) => Object.assign(player.wallet, amounts),
  emptyStock: (_, player, wanted) => wanted && (player.stock = {}),
  stock: (_, player, counts) => setStock(player, counts),
  received(_, player, entries) {
    for (const { product, level = 1, count = 1 } of entries) addReceived(player, idOf(product), level, count);
  },
  siloLevel: (_, player, level) => (player.storeLevels.silo = level),
  storageLevel: (_, player, level) => (player.storeLevels.storage = level),
  specialty: (_, player, product) => (player.specialty = idOf(product)),
  productXp(_, player, amounts) {
    for (const [product, xp] of Object.entries(amounts)) player.productXp[idOf(product)] = xp;
  },
  emptyLand: (_, player, wanted) => wanted && clearLand(player),
  buildings: (context, player, spots) => spots.forEach((spot) => build(context, player, spot)),
  extensions: (_, player, ids) => (player.extensions = ids),
  storyQuest: (_, player, id) => (player.storyQuestId = id),
  counters: (_, player, values) => Object.assign(player.counters, values),
  calendar: (_, player, calendar) => Object.assign(player.calendar, calendar),
  missions: ({ now }, player, progress) => (player.missions = { deadline: endOfDay(now), progress }),
  dailyQuest: setDailyQuest,
  offers: openStall,
  friends: ({ store }, player, ids) => (player.friends = ids.map((playerId) => ({ id: store.nextId(), playerId }))),
  feed: tellNews,
  clan: joinClan,
};

/** Makes a player from a preset and overrides, and gives them to the device for its next login. */
export function preparePlayer(context, body) {
  const { udId, preset = 'young', ...overrides } = body;
  check(Object.hasOwn(presets, preset), 'invalid_preset');
  for (const key of Object.keys(overrides)) check(Object.hasOwn(OVERRIDES, key), `unknown_override_${key}`);

  const player = presets[preset](context);
  for (const [key, apply] of Object.entries(OVERRIDES)) if (key in overrides) apply(context, player, overrides[key]);
  const token = context.store.openSession(fields({ udId }).text('udId'), player.id);
  return { playerId: player.id, clanId: player.clanId ?? player.appliedClanId, token };
}
