import { startingFarm } from '../../content/design/index.js';
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { emptyMarketSlot } from './market.js';

const FEED_LENGTH = 30;

export const Feed = {
  visited: 1,
  revived: 2,
  bought: 3,
  befriended: 4,
  liked: 5,
  clanAccepted: 6,
  clanRejected: 7,
  clanEvicted: 8,
  promoted: 9,
  demoted: 10,
  donated: 11,
};

/** Adds the record of a player who owns nothing yet. */
export function createPlayer({ store, now }) {
  const { rules } = catalogue;
  const { pattern, sticker, colour } = startingFarm.avatar;
  return store.players.add({
    id: store.nextId(),
    name: '',
    isNeighbour: false,
    avatar: { background: pattern, foreground: sticker, color: colour },
    avatarParts: [],
    xp: 0,
    level: 1,
    wallet: { gold: 0, iron: 0, stone: 0, rainbow: 0, coin: 0, reputation: 0 },

    plots: [],
    producers: [],
    decorations: [],
    specialPositions: [],
    extensions: [],
    mineEnds: {},

    storeLevels: { silo: 1, storage: 1 },
    stock: {},
    received: [],
    receivedCapacity: rules.secondaryStockDefaultCapacity,
    specialty: catalogue.productNamed(startingFarm.specialty).id,
    productXp: {},

    storyQuestId: startingFarm.storyQuest,
    currentQuests: [],
    dailyQuest: null,
    missions: { deadline: 0, progress: {} },
    counters: {},
    claimedAchievements: [],
    calendar: { day: 0, canClaim: false, chainDay: 0, chainClaimed: 0 },
    /** The last day on which each of these happened. */
    days: { login: null, dailyQuest: null, marketSale: null },

    marketSlots: Array.from({ length: rules.marketDefaultSlotsCount }, () => emptyMarketSlot(store.nextId())),
    newspaper: { expireTime: 0, slotIds: [] },

    friends: [],
    likedBy: [],
    feed: [],
    clanId: null,
    appliedClanId: null,
    donationTime: 0,

    joinTime: now,
    loginTime: now,
    advertTime: 0,
    hasRated: false,
    email: null,
    pendingEmail: null,
    migration: null,
    usedGiftCodes: [],
    boughtPackages: [],
  });
}

export function otherPlayer({ store, player }, id) {
  return check(id !== player.id && store.players.get(id), 'player_not_found');
}

/** Tells `target`, at their next login, what the acting player did. */
export function addToFeed({ player, now }, target, type, metaData = null) {
  const entry = {
    playerId: player.id,
    nickName: player.name,
    avatarForegroundId: player.avatar.foreground,
    dateTime: now,
    socialFeedType: type,
    metaData,
  };
  target.feed = [entry, ...target.feed].slice(0, FEED_LENGTH);
}

export function addClanNewsToFeed(context, target, type, { id, name, flag }) {
  const metaData = { Name: name, ClanId: id, FirstFlagPart: flag[0], SecondFlagPart: flag[1], ThirdFlagPart: flag[2] };
  addToFeed(context, target, type, JSON.stringify(metaData));
}

export const profileView = (player) => ({
  playerId: player.id,
  level: player.level,
  reputation: player.wallet.reputation,
  specialProductId: player.specialty,
});

export const avatarView = ({ avatar }) => ({
  avatarBackgroundId: avatar.background,
  avatarForegroundId: avatar.foreground,
  avatarColorId: avatar.color,
});
