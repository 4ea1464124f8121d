import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as design from '../../content/design/index.js';
import { product, sharedServer } from './harness.js';

const server = await sharedServer();
const { marketRules, marketSlots } = design;
const wheat = product('wheat');
const offerOf = (MarketSlotId, count, Price) => ({
  MarketSlotId,
  ProductId: wheat.serverId,
  FromPrimaryStorageCount: count,
  fromSecondaryStorageCount: 0,
  Price,
});

test("one player's offer is seen, bought once and paid out", async () => {
  const [seller, buyer] = [await server.player('grown'), await server.player('grown')];
  const { slotId } = await seller.moves({ rainbow: -marketSlots.prices[0] }, 'market_buy_slot');
  const price = 2 * wheat.price * marketRules.priceCoefficient;
  await seller.isRefused('invalid_Price', 'set_product_in_market', offerOf(slotId, 2, price + 1));
  await seller.does('set_product_in_market', offerOf(slotId, 2, price));
  await seller.isRefused('not_ready', 'market_claim_slot', { SlotId: slotId, botUsed: true });
  await seller.isRefused('offer_not_found', 'buy_product_in_market', { MarketSlotId: slotId });

  const paper = await buyer.does('get_market_newspaper', { refresh: false, UseVideoAds: false });
  const listed = paper.marketNewspaperViews.find(({ playerId }) => playerId === seller.id);
  assert.deepEqual([listed.state, listed.level, listed.count, listed.price], [2, 1, 2, price]);
  assert.equal((await buyer.does('get_other_player_market', { TargetPlayerId: seller.id })).length, 1);
  await buyer.moves({ coin: -price }, 'buy_product_in_market', { MarketSlotId: slotId });
  await buyer.isRefused('offer_not_found', 'buy_product_in_market', { MarketSlotId: slotId });
  assert.deepEqual((await buyer.login()).inventory.receivedProducts, [[wheat.serverId, 2, 1]]);

  const sold = (await seller.does('get_player_market')).at(-1);
  assert.deepEqual([sold.state, sold.readyForPutTime], [3, server.now + marketRules.cooldown]);
  assert.equal((await seller.moves({ coin: price }, 'market_claim_slot', { SlotId: slotId })).marketSalesInOneDay, 1);
  await seller.isRefused('not_ready', 'set_product_in_market', offerOf(slotId, 1, 1));
  await seller.moves({ rainbow: -marketRules.skipPrice }, 'market_slot_skip_cooldown', { SlotId: slotId });

  await seller.does('set_product_in_market', offerOf(slotId, 1, 3));
  await server.wait(marketRules.expireHours * 3600);
  await seller.moves({ coin: 3 }, 'market_claim_slot', { SlotId: slotId, botUsed: true });
});

test('the neighbours keep the newspaper full, and an early edition costs rainbow or an advert', async () => {
  const player = await server.player('grown');
  await server.wait(30 * 86400);
  const { marketNewspaperViews: offers } = await player.does('get_market_newspaper', { refresh: false });
  assert.equal(offers.filter(({ state, level, count, price }) => state === 2 && level && count && price).length, 30);
  const early = (UseVideoAds) => ({ refresh: true, UseVideoAds });
  await player.moves({ rainbow: -marketRules.refreshPrice }, 'get_market_newspaper', early(false));
  await player.moves({}, 'get_market_newspaper', early(true));
});

test('a player is found, befriended, visited and liked, and hears of it', async () => {
  const [host, guest] = [await server.player('young', { name: 'گلناز' }), await server.player('young')];
  const found = await guest.does('get_players_by_name', { phrase: 'گلنا', setNumber: 1 });
  assert.deepEqual(
    found.map(({ playerId }) => playerId),
    [host.id],
  );
  const { id } = await guest.does('send_friend_request', { TargetPlayerId: host.id });
  await guest.isRefused('already_friends', 'send_friend_request', { TargetPlayerId: host.id });
  assert.equal((await guest.does('get_friendships')).following[0].friendShipId, id);
  await host.isRefused('friendship_not_found', 'remove_friendship', { FriendShipId: id });
  await guest.does('remove_friendship', { FriendShipId: id });
  assert.deepEqual((await guest.does('get_friendships')).following, []);

  await guest.does('like_other_farm', { SecondPlayerId: host.id });
  const visit = await guest.does('visit_farm', { targetPlayerId: host.id });
  assert.deepEqual([visit.isLiked, visit.inventory.factories], [true, host.farm.inventory.factories]);
  const feed = (await host.login()).socialFeeds.map(({ socialFeedType }) => socialFeedType);
  assert.deepEqual(feed, [1, 5, 4]);
});

/** Asserts that everything stands on the farm's own land and nothing on top of anything else. */
function assertWellLaidOut({ inventory, specialBuildingsPosition, nickName }, ownsRegion) {
  const sizeOf = (serverId) => design.items.find((item) => item.serverId === serverId).size;
  const specials = ['silo', 'storage', 'clan_office', 'town_hall'];
  const placed = [
    ...inventory.farms.map(([, position]) => [design.garden.size, position]),
    ...inventory.factories.map(({ item }) => [sizeOf(item[1]), item[3]]),
    ...inventory.decorations.map(([, serverId, position]) => [sizeOf(serverId), position]),
    ...specials.map((key, n) => [design.specials.find(({ id }) => id.endsWith(key)).size, specialBuildingsPosition[n]]),
  ];
  const land = [design.startingLand, ...design.landRegions.filter(({ id }) => ownsRegion(id))];
  const taken = new Set();
  for (const [size, position] of placed) {
    const [width, height] = position > 9999 ? size.toReversed() : size;
    for (let cell = 0; cell < width * height; cell += 1) {
      const x = Math.floor((position % 10000) / 100) - 69 + (cell % width);
      const y = (position % 100) + 144 + Math.floor(cell / width);
      const isFree = !taken.has(`${x},${y}`) && land.some((area) => design.contains(area, x, y));
      assert.ok(isFree, `${nickName}: cell ${x},${y} is taken or not owned`);
      taken.add(`${x},${y}`);
    }
  }
  return placed.length - specials.length;
}

test('every neighbour and every preset has a sound layout', async () => {
  const { farm } = await server.player('young');
  const ask = (operation, body) => server.post(`/api/${operation}`, body, { 'access-token': farm.token });
  const check = async (targetPlayerId) => {
    const { json, text } = await ask('visit_farm', { targetPlayerId });
    const mask = BigInt(/"fieldExtention":(\d+)/.exec(text)[1]);
    return assertWellLaidOut(json.data, (id) => (mask >> BigInt(id - 1)) & 1n);
  };
  const ranking = (await ask('get_leaderboard')).json.data;
  assert.ok(ranking.length > 12);
  assert.ok(ranking.every((row, n) => row.rank === n + 1 && (n === 0 || row.reputation <= ranking[n - 1].reputation)));
  for (const { playerId } of ranking) await check(playerId);
  await check((await server.player('grown')).id);
  assert.equal(await check((await server.player('full')).id), 500);
});
