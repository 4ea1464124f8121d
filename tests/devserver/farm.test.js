import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as design from '../../content/design/index.js';
import { catalogue } from '../../devserver/catalogue.js';
import { buildings as buildingOperations } from '../../devserver/families/buildings.js';
import { fields } from '../../devserver/input.js';
import { item, product, sharedServer, usedUp } from './harness.js';

const server = await sharedServer();
const [wheat, bread] = [product('wheat'), product('bread')];
const plotsOf = ({ farm }) => farm.inventory.farms.map(([id]) => id);
const producerOf = ({ farm }, key) => farm.inventory.factories.find((entry) => entry.item[1] === item(key).serverId);
const plotIn = (stage, x = -6) => ({ id: 'item_special_garden', x, y: 186, stages: [stage] });
const costOf = (row) =>
  Object.fromEntries(Object.keys(design.CURRENCY_CODES).flatMap((key) => (row[key] ? [[key, -row[key]]] : [])));

test('a drag sows and harvests its plots at the times the client gives', async () => {
  const player = await server.player('young', {
    stock: { crop_wheat: 1 },
    received: [{ product: wheat.id, level: 4 }],
  });
  const [a, b, c] = plotsOf(player);
  const sown = server.now + 2;
  const drag = (...Infoes) => ({ Infoes, productId: wheat.serverId, details: [0, 0, 0, 0] });
  assert.deepEqual(await player.does('plant', drag([a, 1, 0, sown], [b, 2, 4, sown])), [
    { setTime: sown, playerFarmId: a },
    { setTime: sown, playerFarmId: b },
  ]);
  await player.isRefused('not_enough_products', 'plant', drag([c, 1, 0, sown]));
  const outcomes = (await player.login()).inventory.farms.map((plot) => plot[4]);
  assert.deepEqual(outcomes.slice(0, 3), [11, 14, null]);

  const harvest = { Infoes: [a, b].map((id) => [id, sown + wheat.time]), details: [0, 0, 0, 0] };
  await player.isRefused('not_ready', 'harvest_healthy_farm', harvest);
  await server.wait(wheat.time);
  await player.moves({ xp: 2 * wheat.xp }, 'harvest_healthy_farm', harvest);
  assert.equal(await player.stockOf('wheat'), 4);
  assert.deepEqual(player.farm.productLevelXp[wheat.serverId], [1, 25], 'wheat is the specialty');
});

test('a bought seed costs rainbow unless an advert pays, and a skip costs its share of the wait', async () => {
  const player = await server.player('young', { level: 25, resources: { rainbow: 100 } });
  const saffron = product('saffron');
  const [a, b] = plotsOf(player);
  const seed = (id, UseVideoAds) => ({ Infoes: [[id, 3, 0, server.now]], productId: saffron.serverId, UseVideoAds });
  assert.equal((await player.moves({}, 'plant', seed(a, true))).setTime, server.now);
  await player.moves({ rainbow: -saffron.rainbowPrice }, 'plant', seed(b, false));

  await server.wait(saffron.time / 2);
  const skip = { playerFarmId: a, clientTime: server.now };
  await player.moves({ rainbow: -Math.ceil(saffron.skip / 2) }, 'skip_crop_production_time', skip);
  await player.moves({ xp: saffron.xp }, 'harvest_healthy_farm', { Infoes: [[a, server.now]] });
});

test('a withered crop is revived once, by its owner or a visitor, or cleared', async () => {
  const buildings = [-6, -8, -10].map((x) => plotIn('withered', x));
  const [player, visitor] = [
    await server.player('young', { emptyLand: true, buildings }),
    await server.player('young'),
  ];
  const [own, helped, lost] = plotsOf(player);
  await server.wait(60);
  await player.isRefused('crop_is_expired', 'harvest_healthy_farm', { Infoes: [[own, server.now]] });
  const revive = { PlayerFarmId: [own] };
  assert.ok((await player.moves({ rainbow: -wheat.revivePrice }, 'restore_expired_products', revive)).canRevive);
  assert.equal((await player.moves({}, 'restore_expired_products', revive)).canRevive, false);
  assert.deepEqual((await player.does('harvest_expired_farm', { FarmsId: [lost] })).revivedIds, []);

  const help = { SecondPlayerId: player.id, PlayerFarmsId: [own, helped, lost] };
  const { revivedFarms, fullFarms, emptyFarms } = await visitor.moves({ xp: 1 }, 'revive_other_farm', help);
  assert.deepEqual([fullFarms, revivedFarms, emptyFarms], [[own], [helped], [lost]]);
  assert.deepEqual((await player.does('harvest_expired_farm', { FarmsId: [helped] })).revivedIds, [helped]);
  assert.deepEqual((await player.login()).inventory.farms[1].slice(2, 4), [wheat.serverId, null]);
});

test('a revival counts each plot once, however often a request names it', async () => {
  const buildings = [-6, -8].map((x) => plotIn('withered', x));
  const [player, visitor] = [
    await server.player('young', { emptyLand: true, buildings }),
    await server.player('young'),
  ];
  const [withered, other] = plotsOf(player);
  await server.wait(60);
  const PlayerFarmsId = [...Array(997).fill(withered), other, other, withered];
  const { revivedFarms, fullFarms, emptyFarms } = await visitor.moves({ xp: 2 }, 'revive_other_farm', {
    SecondPlayerId: player.id,
    PlayerFarmsId,
  });
  assert.deepEqual([revivedFarms, fullFarms, emptyFarms], [[withered, other], [], []]);
  const revivals = (await visitor.login()).achievemetProgress.find(([type]) => type === 8);
  assert.deepEqual(revivals, [8, 0, 0, 2]);
});

test("a harvest needs room, and a level brings that level's seed and reputation", async () => {
  const nearlyFour = { xp: design.levels[3].xp - 1, buildings: [plotIn('ready')], emptyLand: true, emptyStock: true };
  const harvest = (player) => ({ Infoes: [[plotsOf(player)[0], server.now]] });
  const cramped = await server.player('young', { ...nearlyFour, stock: { crop_corn: 49 } });
  await cramped.isRefused('silo_is_full', 'harvest_healthy_farm', harvest(cramped));

  const player = await server.player('young', nearlyFour);
  const change = { xp: -nearlyFour.xp, reputation: design.levels[3].reputation, level: 1 };
  await player.moves(change, 'harvest_healthy_farm', harvest(player));
  assert.equal(await player.stockOf('carrot'), 1);
});

test('a factory is bought, hurried, claimed and moved; prices rise and caps hold', async () => {
  const player = await server.player('young', { level: 6, resources: { coin: 5000 } });
  const bakery = item('factory_bakery');
  const buy = (entry, BuildingType) => ({ BuildingId: entry.serverId, Position: 5000, BuildingType });
  await player.isRefused('level_too_low', 'buy_building', buy(item('factory_loom'), 2));
  const { id, slotsId } = await player.moves({ coin: -bakery.prices[1] }, 'buy_building', buy(bakery, 2));
  assert.ok(Array.isArray(slotsId));
  const claim = { PlayerItemId: id, BuildingType: 2 };
  await player.isRefused('not_ready', 'claim_building', claim);
  await player.isRefused('building_is_not_finished', 'sale_item', { playerItemId: id, type: 2 });
  await player.moves({ rainbow: -bakery.skip }, 'skip_build_time', { PlayerItemId: id, SkipableItemType: 1 });
  await player.moves({ xp: bakery.xp }, 'claim_building', claim);
  await player.isRefused('building_is_finished', 'claim_building', claim);
  await player.does('modify_position', { buildingId: id, position: 16906, buildingType: 2 });
  await player.does('special_building_position', { position: 7043, type: 3 });

  const pot = item('decoration_flower_pot');
  const potId = (await player.moves({ xp: pot.xp, coin: -pot.coin }, 'buy_building', buy(pot, 3))).id;
  await player.moves({ coin: pot.sellPrice }, 'sale_item', { playerItemId: potId, type: 3 });

  const { inventory, specialBuildingsPosition } = await player.login();
  assert.deepEqual(inventory.factories.at(-1).item, [id, bakery.serverId, null, 16906, design.factorySlots.initial]);
  assert.equal(specialBuildingsPosition[2], 7043);
  await (await server.player('young')).isRefused('factory_cap_reached', 'buy_building', buy(bakery, 2));
  await (await server.device()).isRefused('garden_cap_reached', 'buy_building', buy(design.garden, 1));
});

// Everything that can be bought today can also be sold, so this one changes the catalogue, in its own process.
test('an item that the catalogue does not buy back cannot be sold', () => {
  const pot = Object.assign(catalogue.itemNamed('item_decoration_flower_pot'), { isSalable: false });
  const player = { decorations: [{ id: 7, itemId: pot.id }] };
  const sell = () => buildingOperations.sale_item({ player }, fields({ playerItemId: 7, type: 3 }));
  assert.throws(sell, { message: 'item_is_not_salable', status: 400 });
});

test("a skip that a clock some seconds ahead prices lower takes the player's last rainbow", async () => {
  const plan = design.minePlans[1];
  const input = { InputNo: plan.id };
  const player = await server.player('grown', { resources: { rainbow: plan.skip - 1 } });
  await player.does('set_mine_input', input);
  await server.wait(Math.ceil((plan.hours * 3600) / plan.skip) - 8);
  await player.isRefused('not_enough_rainbow', 'skip_mine_time', input);
  await server.wait(6);
  await player.moves({ rainbow: 1 - plan.skip }, 'skip_mine_time', input);
});

test('the last piece of land keeps all 54 bits exact', async () => {
  const player = await server.player('grown', { extensions: [1] });
  await player.moves(costOf(design.landPrices[1]), 'buy_field_extention', { Field: 2 ** 53 });
  for (const Field of [1, 6, 2 ** 54]) await player.isRefused('invalid_Field', 'buy_field_extention', { Field });
  const { text } = await server.post('/api/login_via_device_id', { udId: player.udId });
  assert.match(text, /"fieldExtention":9007199254740993,/);
});

test('factory orders follow one another, and a skip pulls the queue forward', async () => {
  const player = await server.player('young');
  const factoryId = producerOf(player, 'factory_bakery').item[0];
  const start = server.now;
  const at = () => ({ PlayerFactoryId: factoryId, clientTime: server.now });
  const order = (units) => ({
    playerFactoryId: factoryId,
    productId: bread.serverId,
    clientTime: server.now,
    ...usedUp([[wheat.serverId, units]]),
  });
  const starts = async () => (await player.login(), producerOf(player, 'factory_bakery').slots.map((slot) => slot[2]));

  await player.isRefused('wrong_products', 'set_factory_slot', order(2));
  await player.does('set_factory_slot', order(3));
  await player.does('set_factory_slot', order(3));
  await player.isRefused('factory_is_busy', 'set_factory_slot', order(3));
  await player.moves({ rainbow: -design.factorySlots.prices[0] }, 'buy_factory_slot', { playerFactoryId: factoryId });
  await player.does('set_factory_slot', order(3));
  assert.deepEqual(await starts(), [start, start + bread.time, start + 2 * bread.time]);

  await server.wait(100);
  await player.isRefused('not_ready', 'claim_slot', at());
  await player.moves({ rainbow: -1 }, 'skip_slot_production_time', at());
  await player.moves({ xp: bread.xp }, 'claim_slot', at());
  assert.deepEqual(await starts(), [start + 99, start + 99 + bread.time]);
  assert.deepEqual([await player.stockOf('bread'), await player.stockOf('wheat')], [1, 3]);
});

test('animals and trees work by their slots, an egg counting as livestock and as a factory product', async () => {
  const player = await server.player('grown');
  const counters = async () => {
    const { achievemetProgress } = await player.login();
    return new Map(achievemetProgress.map(([type, , , value]) => [type, value]));
  };
  const before = await counters();
  const [hen] = design.animals;
  const coop = { playerFactoryId: producerOf(player, 'animal_chicken_coop').item[0] };
  const bought = await player.moves({ xp: hen.xp, coin: -hen.prices[3] }, 'buy_factory_slot', coop);
  const henSlot = bought.playerFactorySlotView.id;
  await player.isRefused('coop_is_full', 'buy_factory_slot', coop);
  const tree = { BuildingId: item('tree_apple').serverId, Position: 100, BuildingType: 2 };
  const [treeSlot] = (await player.does('buy_building', tree)).slotsId;

  for (const [slotId, made] of [
    [henSlot, product('egg')],
    [treeSlot, product('apple')],
  ]) {
    const slot = { slotId, clientTime: server.now };
    const needs = Object.entries(made.needs).map(([id, n]) => [design.products.find((p) => p.id === id).serverId, n]);
    await player.isRefused('invalid_productId', 'set_factory_slot', { ...slot, productId: bread.serverId });
    await player.does('set_factory_slot', { ...slot, productId: made.serverId, ...usedUp(needs) });
    await player.moves({ rainbow: -made.skip }, 'skip_slot_production_time', slot);
    await player.moves({ xp: made.xp }, 'claim_slot', slot);
    await player.isRefused('slot_is_empty', 'claim_slot', slot);
  }
  const after = await counters();
  const gained = (type) => (after.get(type) ?? 0) - (before.get(type) ?? 0);
  // 21 factory products, 22 fruits, 23 livestock produce.
  assert.deepEqual([21, 22, 23].map(gained), [1, 1, 1]);
  await player.isRefused('slot_not_found', 'sale_animal', { animalId: treeSlot });
  await player.moves({ coin: hen.sellPrice }, 'sale_animal', { animalId: henSlot });
});

test('the mine reports its end time and pays the material it names', async () => {
  const player = await server.player('grown');
  const plan = design.minePlans[1];
  const input = { InputNo: plan.id };
  await player.moves({ coin: -plan.coin }, 'set_mine_input', input);
  const { firstMineInput, secondMineInput } = await player.login();
  assert.deepEqual([firstMineInput, secondMineInput], [0, server.now + plan.hours * 3600]);
  await player.isRefused('not_ready', 'claim_mine_input', input);
  await player.moves({ rainbow: -plan.skip }, 'skip_mine_time', input);
  const { giftType, giftValue } = await player.does('claim_mine_input', input);
  assert.deepEqual(player.change, { [['gold', 'iron', 'stone'][giftType - 1]]: giftValue });
  await player.isRefused('mine_is_idle', 'claim_mine_input', input);
});

test('upgrades, conversions and avatar parts cost what the catalogue says', async () => {
  const player = await server.player('grown', { siloLevel: 4, storageLevel: 6 });
  const iron = design.rainbowPrices.find(({ resource }) => resource === 'iron');
  const part = design.avatarParts.find(({ obtained, kind }) => obtained === 'bought' && kind === 'sticker');
  await player.isRefused('part_is_locked', 'set_avatar_part', { AvatarPartId: part.id });
  for (const [change, operation, body] of [
    [costOf(design.siloLevels[4]), 'upgrade_silo'],
    [costOf(design.storageLevels[6]), 'upgrade_stock'],
    [{ rainbow: -design.receivedProductSlots.prices[0] }, 'buy_slot_for_secondary_stock'],
    [{ iron: 3 * iron.quantity, rainbow: -3 * iron.rainbow }, 'buy_resource', { ResourceId: iron.id, time: 3 }],
    [{ rainbow: -part.price }, 'buy_avatar_part', { AvatarPartId: part.id }],
    [{}, 'set_avatar_part', { AvatarPartId: part.id }],
    [{}, 'set_special_product', { ProductId: bread.serverId }],
  ]) {
    await player.moves(change, operation, body);
  }
  await player.isRefused('invalid_time', 'buy_resource', { ResourceId: iron.id, time: -1 });
  await player.isRefused('not_enough_rainbow', 'buy_resource', { ResourceId: iron.id, time: 9999 });
  const farm = await player.login();
  assert.deepEqual(
    [farm.siloLevel, farm.stockLevel, farm.avatarForegroundId, farm.specialProductId],
    [5, 7, part.id, bread.serverId],
  );
});
