// Achievement counters and daily missions: what the player's actions add up to.
import { catalogue } from '../catalogue.js';
import { productLevel } from './stock.js';
import { LEEWAY, endOfDay, isOver } from './time.js';

export const Counter = {
  crops: 1,
  marketSales: 2,
  marketSalesToday: 3,
  dailyQuests: 4,
  dailyQuestStreak: 5,
  clanQuests: 6,
  donations: 7,
  revivals: 8,
  xp: 9,
  coinGained: 10,
  siloLevel: 11,
  storageLevel: 12,
  factories: 13,
  decorations: 14,
  friends: 15,
  clanJoined: 16,
  specialtyLevel: 17,
  level: 18,
  giftBoxes: 19,
  currentQuests: 20,
  factoryProducts: 21,
  fruits: 22,
  animalProducts: 23,
  trees: 24,
  animals: 25,
  extensions: 26,
  reputationGained: 27,
};

export const Mission = { harvest: 1, currentQuest: 2, donate: 4, revive: 8, factoryProduct: 16, marketPurchase: 32 };
const MISSIONS_A_DAY = 3;

export function count(player, counter, amount = 1) {
  if (amount > 0) player.counters[counter] = (player.counters[counter] ?? 0) + amount;
}

/** Raises the counters that hold the most the player ever had of something. */
export function recordPeaks(player) {
  const owned = (kind) => player.producers.filter((producer) => catalogue.item(producer.itemId).kind === kind);
  const present = {
    xp: player.xp,
    level: player.level,
    siloLevel: player.storeLevels.silo,
    storageLevel: player.storeLevels.storage,
    factories: owned('factory').filter(({ buildStart }) => buildStart === null).length + owned('coop').length,
    trees: owned('tree').length,
    animals: owned('coop').flatMap((coop) => coop.slots).length,
    decorations: player.decorations.length,
    extensions: player.extensions.length,
    friends: player.friends.length,
    clanJoined: player.clanId ? 1 : 0,
    specialtyLevel: productLevel(player, player.specialty),
  };
  for (const [name, value] of Object.entries(present)) {
    count(player, Counter[name], value - (player.counters[Counter[name]] ?? 0));
  }
}

export function advanceMission(player, mission) {
  const progress = player.missions.progress[mission];
  if (progress) progress[0] += 1;
}

/** Today's missions as `{ deadline, progress: { id: [actions done, levels claimed] } }`, drawn anew when due. */
export function todaysMissions({ player, now, random }) {
  if (isOver(player.missions.deadline, now)) {
    const outOfReach = {
      [Mission.donate]: !player.clanId,
      [Mission.marketPurchase]: player.level < catalogue.rules.marketMinLevel,
      [Mission.currentQuest]: player.level < catalogue.rules.currentQuestMinLevel,
    };
    const possible = Object.keys(catalogue.rules.dailyMission).filter((id) => !outOfReach[id]);
    const progress = Object.fromEntries(random.sample(possible, MISSIONS_A_DAY).map((id) => [id, [0, 0]]));
    player.missions = { deadline: endOfDay(now + LEEWAY), progress };
  }
  return player.missions;
}
