import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as design from '../../content/design/index.js';
import { product, sharedServer, usedUp } from './harness.js';

const server = await sharedServer();
const DAY = 86400;
const CURRENCIES = ['gold', 'iron', 'stone', 'rainbow', 'coin', 'reputation'];
const rowsOf = (details) => details.map(({ productId, count }) => [productId, count]);
const PLENTY = { stock: Object.fromEntries(design.products.map(({ id }) => [id, 50])) };
const lastCode = async () => (await server.control('mail')).letters.at(-1).code;

test('a new player levels up on the first story quest', async () => {
  const player = await server.device();
  assert.deepEqual([player.farm.xp, player.farm.nickName, player.farm.storiedQuestId], [0, '', 1]);
  assert.ok((await player.does('get_daily_mission')).deadline > server.now);
  const change = { coin: 20, reputation: design.levels[1].reputation, level: 1 };
  const answer = await player.moves(change, 'story_quest_submit', usedUp([[product('wheat').serverId, 2]]));
  assert.equal(answer.nextStoriedQuestId, 2);
});

test('better goods multiply a reward by their level per entry, over all units', async () => {
  const received = [{ product: 'crop_wheat', level: 9, count: 1 }];
  const player = await server.player('grown', { storyQuest: 1, received });
  const wheat = product('wheat').serverId;
  await player.moves({ xp: 15, coin: 30 }, 'story_quest_submit', usedUp([[wheat, 1]], [[wheat, 1, 9]]));
});

test('an order pays with the clan perk and is replaced; a discarded one cools down', async () => {
  const player = await server.player('grown', { ...PLENTY, clan: { name: 'perks', goldenEggs: 1e6 } });
  const [first, second] = player.farm.currentQuests;
  const withPerk = (reward) => Math.trunc(reward * 1.1 + 1e-4);
  const submit = (quest) => ({ id: quest.id, ...usedUp(rowsOf(quest.playerCurrentQuestDetailsView)) });
  const change = { xp: withPerk(first.xp), coin: withPerk(first.coin) };
  const next = (await player.moves(change, 'current_quest_submit', submit(first))).playerCurrentQuestsView;
  await player.isRefused('quest_not_found', 'current_quest_submit', submit(first));

  const cooling = (await player.does('current_quest_discard', { id: second.id })).playerCurrentQuestsView;
  assert.equal(cooling.startTime, server.now + design.questRules.cooldown);
  assert.deepEqual((await player.does('get_current_quests')).slice(0, 2), [next, cooling]);
  await player.isRefused('not_ready', 'current_quest_submit', submit(cooling));
  // The client's cool-down ends a second before the start time, so exactly half of it is left here.
  await server.wait(design.questRules.cooldown / 2 - 1);
  const skip = { id: cooling.id, UseVideoAds: false };
  await player.moves({ rainbow: -design.questRules.cooldownSkipPrice / 2 }, 'skip_current_quest_cooldonw', skip);
  await player.does('current_quest_submit', submit(cooling));
});

test('the daily quest brings a gift, closes, and returns the next day', async () => {
  const player = await server.player('grown', PLENTY);
  const quest = await player.does('get_daily_quest');
  assert.deepEqual([quest.state, quest.playerResources], [1, undefined]);
  const goods = usedUp(rowsOf(quest.playerDailyQuestDetailsView));
  const { giftBoxItemType, giftBoxItemCount } = await player.does('daily_quest_submit', goods);
  const expected = { xp: quest.xp, coin: quest.coin };
  expected[CURRENCIES[giftBoxItemType - 1]] = (expected[CURRENCIES[giftBoxItemType - 1]] ?? 0) + giftBoxItemCount;
  assert.deepEqual(player.change, expected);
  assert.equal((await player.does('get_daily_quest')).state, 2);
  await player.isRefused('quest_not_found', 'daily_quest_submit', goods);
  await server.setClock(quest.expireTime);
  assert.equal((await player.does('get_daily_quest')).state, 1);
});

test('harvests count toward the mission and the achievement, each level claimed once', async () => {
  const [level] = design.dailyMissions.find(({ id }) => id === 1).levels;
  const [award] = design.achievements.find(({ type }) => type === 1).levels;
  const plots = Array.from({ length: level.target }, () => ({ id: design.garden.id, x: 0, y: 150, stages: ['ready'] }));
  const counters = { 1: award.target - 1 };
  const player = await server.player('new', { emptyLand: true, buildings: plots, siloLevel: 20, counters });
  await player.isRefused('mission_is_not_done', 'claim_daily_mission', { mission: 1 });
  await player.isRefused('achievement_is_locked', 'claim_achievement', { AchievementId: award.id });

  await player.does('harvest_healthy_farm', { Infoes: player.farm.inventory.farms.map(([id]) => [id, server.now]) });
  const { target, ...reward } = level;
  await player.moves(reward, 'claim_daily_mission', { mission: 1 });
  await player.moves({ rainbow: award.rainbow }, 'claim_achievement', { AchievementId: award.id });
  await player.isRefused('invalid_AchievementId', 'claim_achievement', { AchievementId: award.id });
  assert.deepEqual((await player.login()).dailyMission.progress[1], [target, 1]);
});

test('the login calendar turns daily; the chain waits for its claim and breaks on a missed day', async () => {
  const player = await server.device();
  const paid = ({ resource, count }) => ({ [resource]: count });
  const [link] = design.chainRewards;
  await player.moves(paid(design.loginRewards[0]), 'claim_daily_login', {});
  await player.login();
  await player.isRefused('reward_is_claimed', 'claim_daily_login', {});
  for (let day = 0; day < link.day; day += 1) await server.wait(DAY).then(() => player.login());
  assert.deepEqual([player.farm.dailyLoginCount, player.farm.continuousLoginCount], [link.day + 1, link.day]);
  await player.moves(paid(link), 'claim_daily_chain', {});
  await player.isRefused('reward_is_not_due', 'claim_daily_chain', {});
  await server.wait(2 * DAY);
  const { continuousLoginCount, lastChainLoginClaimed } = await player.login();
  assert.deepEqual([continuousLoginCount, lastChainLoginClaimed], [1, 0]);
});

test('the advert, the rating, a gift code and a purchase each pay once', async () => {
  const player = await server.player('young');
  for (const operation of ['commercial_show_claim_reward', 'rating_claim_reward']) {
    const { giftBox } = await player.does(operation, {});
    assert.deepEqual(player.change, { [CURRENCIES[giftBox.item - 1]]: giftBox.count });
    await player.isRefused('reward_is_claimed', operation, {});
  }
  assert.deepEqual((await player.moves({ stone: 5 }, 'use_gift_code', { Code: 'sang' })).gainedCurrency, [[2, 5]]);
  assert.equal((await player.moves({}, 'use_gift_code', { Code: 'SANG' })).status, 2);
  assert.equal((await player.moves({}, 'use_gift_code', { Code: 'nothing' })).status, 1);
  await player.isRefused('gift_code_is_expired', 'use_gift_code', { Code: 'YALDA' });

  const [pack] = await player.does('get_shop_packages', { market: 1 });
  const proof = { PackageId: pack.id, Sku: pack.sku, Token: 'receipt', Amount: pack.realMoneyPrice };
  await player.isRefused('package_not_found', 'buy_package', { ...proof, Amount: 1 });
  assert.equal((await player.moves({ rainbow: pack.rainbowCount }, 'buy_package', proof)).isUsed, false);
  assert.equal((await player.moves({}, 'buy_package', proof)).isUsed, true);
});

test('the first name is free, whatever the client claims about a second', async () => {
  const player = await server.player('new', { resources: { rainbow: 500 } });
  await player.isRefused('nickname_is_taken', 'set_nickname', { Nickname: 'مهتاب کریمی', editMode: false });
  await player.moves({}, 'set_nickname', { Nickname: 'بهار', editMode: false });
  const rename = { Nickname: 'بهاره', editMode: false };
  await player.moves({ rainbow: -design.accountRules.renamePrice }, 'set_nickname', rename);
});

test('a verified address lets a farm move to another device, once', async () => {
  const [owner, newDevice] = [await server.player('grown'), await server.device()];
  const Email = 'shirin@example.org';
  await owner.does('set_email', { Email });
  await newDevice.isRefused('email_not_found', 'get_migration_code', { Email });
  await owner.isRefused('code_is_wrong', 'email_verification', { code: '00' });
  await owner.moves({ rainbow: design.accountRules.emailReward }, 'email_verification', { code: await lastCode() });

  await newDevice.does('get_migration_code', { Email });
  const move = { MigrationCode: await lastCode(), MarketType: 1, UdId: newDevice.udId };
  await newDevice.isRefused('foreign_device', 'migrate_user', { ...move, UdId: owner.udId }, 403);
  await newDevice.does('migrate_user', move);
  const farmId = owner.id;
  assert.equal((await newDevice.login()).id, farmId);
  assert.notEqual((await owner.login()).id, farmId);
  await owner.isRefused('code_is_wrong', 'migrate_user', { ...move, UdId: owner.udId });

  await newDevice.does('remove_device', { UdId: newDevice.udId });
  assert.equal((await newDevice.login()).level, 1);
});
