// Chat lines and donations, which players and the stand-in's neighbours make alike.
import { News, announce, memberOf } from './clan.js';
import { Feed, addToFeed } from './player.js';

export const DONATION_SLOTS = 3;

export function say(context, clan, player, text) {
  const { role } = memberOf(clan, player.id);
  const content = { Message: text, Name: player.name, Time: context.now, playerId: player.id, Role: role };
  announce(context, clan, News.chat, player, content);
}

/** A member has one request at a time; a new one replaces the last. */
export function askForDonations(context, clan, player, message) {
  const request = { playerId: player.id, message, time: context.now, details: [] };
  clan.donations = [...clan.donations.filter(({ playerId }) => playerId !== player.id), request];
  player.donationTime = context.now;
  announce(context, clan, News.donationRequested, player, { message });
  return request;
}

/** The acting player fills one slot of the request. The news is about the receiver. */
export function giveDonation(context, clan, request, productId, level) {
  const receiver = context.store.players.get(request.playerId);
  const gift = { detailId: context.store.nextId(), productId, level };
  request.details.push({ ...gift, isClaimed: false });
  announce(context, clan, News.donated, receiver, gift);
  addToFeed(context, receiver, Feed.donated, String(productId));
}
