import { check } from '../input.js';
import { clanOf } from '../rules/clan.js';
import { farmView, witherTimeOf } from '../rules/farm.js';
import { Feed, addToFeed, avatarView, otherPlayer, profileView } from '../rules/player.js';
import { Counter, Mission, advanceMission, count } from '../rules/progress.js';
import { addXp, xpWithinLevel } from '../rules/resources.js';
import { isOver } from '../rules/time.js';
import { tendFarm } from '../world/neighbours.js';

const LEADERBOARD_LENGTH = 50;
const SEARCH_PAGE_LENGTH = 20;
const REVIVAL_XP = 1;

const cardView = (player) => ({
  ...profileView(player),
  nickName: player.name,
  backgroundId: player.avatar.background,
  foregroundId: player.avatar.foreground,
  colorId: player.avatar.color,
});

const namedPlayers = (store) => store.players.all().filter(({ name }) => name !== '');

/** Which list of the answer a plot belongs in. */
function revivalOutcome(job, now) {
  if (!job) return 'emptyFarms';
  return job.start !== null && isOver(witherTimeOf(job), now) ? 'revivedFarms' : 'fullFarms';
}

export const social = {
  /** Friendship is one-sided and needs no consent. */
  send_friend_request(context, body) {
    const { store, player } = context;
    const friend = otherPlayer(context, body.int('TargetPlayerId'));
    check(!player.friends.some(({ playerId }) => playerId === friend.id), 'already_friends');
    const id = store.nextId();
    player.friends.push({ id, playerId: friend.id });
    addToFeed(context, friend, Feed.befriended);
    return { id, ...cardView(friend) };
  },

  get_friendships({ store, player }) {
    const following = player.friends.map(({ id, playerId }) => {
      const friend = store.players.get(playerId);
      return { friendShipId: id, nickName: friend.name, ...profileView(friend), ...avatarView(friend) };
    });
    return { following };
  },

  remove_friendship({ player }, body) {
    const index = player.friends.findIndex(({ id }) => id === body.int('FriendShipId'));
    check(index >= 0, 'friendship_not_found');
    player.friends.splice(index, 1);
  },

  get_leaderboard({ store }) {
    const ranked = namedPlayers(store).sort((a, b) => b.wallet.reputation - a.wallet.reputation || b.xp - a.xp);
    return ranked.slice(0, LEADERBOARD_LENGTH).map((player, index) => ({ ...cardView(player), rank: index + 1 }));
  },

  get_players_by_name({ store, player }, body) {
    const phrase = body.text('phrase').trim().toLowerCase();
    const first = (Math.max(body.int('setNumber'), 1) - 1) * SEARCH_PAGE_LENGTH;
    const found = namedPlayers(store).filter((other) => other !== player && other.name.toLowerCase().includes(phrase));
    return found.slice(first, first + SEARCH_PAGE_LENGTH).map(cardView);
  },

  visit_farm(context, body) {
    const { store, player, now } = context;
    const host = check(store.players.get(body.int('targetPlayerId')), 'player_not_found');
    if (host.isNeighbour) tendFarm(context, host);
    if (host !== player) addToFeed(context, host, Feed.visited);
    const clan = clanOf(store, host);
    return {
      ...farmView(host),
      ...avatarView(host),
      nickName: host.name,
      xp: xpWithinLevel(host),
      level: host.level,
      isLiked: host.likedBy.includes(player.id),
      mineIsActive: Object.values(host.mineEnds).some((end) => now < end),
      clanId: clan?.id ?? null,
      clanName: clan?.name ?? null,
    };
  },

  like_other_farm(context, body) {
    const host = otherPlayer(context, body.int('SecondPlayerId'));
    if (host.likedBy.includes(context.player.id)) return;
    host.likedBy.push(context.player.id);
    addToFeed(context, host, Feed.liked);
  },

  revive_other_farm(context, body) {
    const { player, now } = context;
    const host = otherPlayer(context, body.int('SecondPlayerId'));
    const answer = { revivedFarms: [], fullFarms: [], emptyFarms: [] };
    // Each plot counts once, as on the client, however often the request names it.
    for (const plotId of new Set(body.ints('PlayerFarmsId'))) {
      // A plot that its owner has sold since the visit began counts as empty.
      const job = host.plots.find(({ id }) => id === plotId)?.job;
      const outcome = revivalOutcome(job, now);
      answer[outcome].push(plotId);
      // The client counts every attempt for the mission, and every living crop for the achievement.
      advanceMission(player, Mission.revive);
      if (job) count(player, Counter.revivals);
      if (outcome !== 'revivedFarms') continue;
      job.start = null;
      addXp(player, REVIVAL_XP);
      addToFeed(context, host, Feed.revived);
    }
    return answer;
  },
};
