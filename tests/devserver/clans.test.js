import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { test } from 'node:test';
import * as design from '../../content/design/index.js';
import { product, sharedServer, usedUp } from './harness.js';

const server = await sharedServer();
const { clanRules } = design;
const wheat = product('wheat');
const PLENTY = { stock: Object.fromEntries(design.products.map(({ id }) => [id, 50])) };
const DETAILS = { Description: 'شرح', FirstFlagPart: 3, SecondFlagPart: 4, ThirdFlagPart: 5, MembershipStatus: 2 };

/** A clan without neighbours: its id, then a connected leader and one connected player for each further role. */
async function clanOf(roles, overrides = PLENTY) {
  const leader = await server.player('grown', { ...PLENTY, clan: { name: 'آزمون' } });
  const id = leader.farm.clanInfo.clanId;
  const players = [leader];
  for (const role of roles) players.push(await server.player('grown', { ...overrides, clan: { id, role } }));
  return [id, ...(await Promise.all(players.map((player) => player.connect())))];
}

test('a clan is founded and found; its officers accept and reject applicants', async () => {
  const [founder, welcome, unwelcome] = await Promise.all([1, 2, 3].map(() => server.player('grown')));
  await Promise.all([founder, welcome, unwelcome].map((player) => player.connect()));
  const founding = { Name: 'نارنجستان', Province: 3, ...DETAILS };
  const { clanId: ClanId } = await founder.moves({ coin: -clanRules.foundingPrice }, 'make_clan', founding);
  await founder.isRefused('already_you_are_in_a_clan', 'make_clan', founding);
  assert.equal((await founder.does('get_clan_map_info', { ClanId: 0 })).id, ClanId);
  assert.equal((await welcome.does('search_clan', { phrase: 'نارنج' }))[0].id, ClanId);

  for (const applicant of [welcome, unwelcome]) await applicant.does('send_clan_membership_request', { ClanId });
  assert.equal((await welcome.login()).clanInfo.role, 5);
  assert.deepEqual(await founder.newsTypes(), [9, 9]);
  assert.equal((await founder.does('get_clan_pending_requests', { clanId: ClanId })).applicantMembers.length, 2);

  const verdict = ({ id }, isConfirm) => ({ MemberPlayerId: id, ClanId, isConfirm });
  await founder.does('confirm_clan_request', verdict(welcome, true));
  const heard = (await welcome.news()).map(({ event, type }) => `${event} ${type}`);
  assert.deepEqual(heard, ['private_message 13', 'clan_message 13']);
  await welcome.isRefused('permission_denied', 'confirm_clan_request', verdict(unwelcome, true), 403);
  await founder.does('confirm_clan_request', verdict(unwelcome, false));
  await founder.isRefused('members_not_found', 'confirm_clan_request', verdict(unwelcome, true));
  assert.deepEqual(await unwelcome.news(), [{ event: 'private_message', playerId: unwelcome.id, type: 14 }]);
  assert.deepEqual(await founder.newsTypes(), [13, 10]);
  await welcome.isRefused('already_have_clan_membership', 'send_clan_membership_request', { ClanId }, 500);

  await unwelcome.does('send_clan_membership_request', { ClanId });
  await founder.does('edit_clan', { ClanId, ...DETAILS, MembershipStatus: 3 });
  assert.deepEqual(await unwelcome.newsTypes(), [17]);
  assert.ok((await unwelcome.does('get_suggested_clans')).every(({ id }) => id !== ClanId));
});

test('a full clan turns a newcomer away', async () => {
  const id = (await server.control('player', { udId: 'first', clan: { name: 'پر' } })).clanId;
  for (let n = 1; n < clanRules.capacity; n += 1) await server.control('player', { udId: `n${n}`, clan: { id } });
  await (await server.player('young')).isRefused('clan_is_full', 'send_clan_membership_request', { ClanId: id }, 500);
});

test('rank decides who may promote, remove, edit and leave', async () => {
  const [ClanId, leader, deputy, elder, member] = await clanOf(['coLeader', 'oldMember', 'member']);
  const about = ({ id }, Role) => ({ ClanId, MemberPlayerId: id, Role });
  for (const [actor, operation, body] of [
    [elder, 'set_position_clan', about(member, 3)],
    [deputy, 'set_position_clan', about(member, 2)],
    [deputy, 'set_position_clan', about(deputy, 1)],
    [deputy, 'remove_clan_member', about(leader)],
    [elder, 'remove_clan_member', about(member)],
    [deputy, 'edit_clan', { ClanId, ...DETAILS }],
    [elder, 'generate_clan_quest', { ClanId }],
    [elder, 'claim_clan_quest', { ClanId }],
    [leader, 'leave_clan', null],
  ]) {
    await actor.isRefused('permission_denied', operation, body, 403);
  }
  const [, outsider] = await clanOf([]);
  await outsider.isRefused('member_not_found', 'remove_clan_member', about(member));

  await leader.does('set_position_clan', about(elder, 1));
  const changes = (await member.news()).map(({ playerId, role, content }) => [playerId, content.lastRole, role]);
  assert.deepEqual(changes, [
    [leader.id, 1, 2],
    [elder.id, 3, 1],
  ]);
  await deputy.does('remove_clan_member', about(member));
  await leader.does('leave_clan');
  assert.deepEqual(await member.newsTypes(), [8]);
  await member.isRefused('member_not_found', 'leave_clan');
  const roles = (await elder.does('get_clan_members_info', { clanid: ClanId })).map(({ role }) => role);
  assert.deepEqual(roles, [2, 1]);
});

test('chat reaches the clan under the true sender and stays in the history', async () => {
  const [clanId, leader, member] = await clanOf(['member']);
  const [, outsider] = await clanOf([]);
  const forged = { Message: 'سلام "دوستان"', Name: 'کدخدا', Time: 1, playerId: leader.id, Role: 1 };
  for (const sender of [outsider, member]) {
    sender.socket.emit('send_message_to_clan', '{broken');
    sender.socket.emit('send_message_to_clan', JSON.stringify({ clanId, type: 1, content: forged }));
  }
  const content = { ...forged, Name: member.farm.nickName, Time: server.now, playerId: member.id, Role: 4 };
  const lines = async (player) => (await player.news()).map((message) => message.content);
  assert.deepEqual([await lines(outsider), await lines(member), await lines(leader)], [[], [content], [content]]);
  const history = (await leader.does('get_chat_history')).map((text) => JSON.parse(text).content);
  assert.deepEqual(history, [content]);
});

test('a socket that registers again and again is never answered, and hears each piece of news once', async () => {
  const player = await (await server.player('young')).connect();
  const registerAgain = () => player.socket.emit('register_user', String(player.id));
  registerAgain();
  registerAgain();
  assert.deepEqual(await player.news(), []);

  const openClan = { name: 'درهای باز', membership: 1 };
  const { clanId: ClanId } = await server.control('player', { udId: randomUUID(), clan: openClan });
  await player.does('send_clan_membership_request', { ClanId });
  // The client registers once more a second after it has joined.
  registerAgain();
  await player.does('request_donation', { Message: 'کمی گندم' });
  assert.deepEqual(await player.newsTypes(), [2, 11]);
});

test('donations fill three slots, even from a harvest that is still in the queue', async () => {
  const farm = {
    emptyStock: true,
    emptyLand: true,
    buildings: [{ id: design.garden.id, x: 0, y: 186, stages: ['ready'] }],
    received: [{ product: wheat.id, level: 5, count: 2 }],
  };
  const [ClanId, asker, giver] = await clanOf(['member'], farm);
  await asker.does('request_donation', { Message: 'گندم' });
  await asker.isRefused('not_ready', 'request_donation', { Message: 'باز هم' });
  const gift = (level, ProductId = wheat.serverId) => ({ ReceiverPlayerId: asker.id, ProductId, ClanId, level });
  await asker.isRefused('wrong_data', 'donate', gift(-1));
  await giver.isRefused('not_enough_products', 'donate', gift(-1, product('bread').serverId));
  for (const level of [5, -1, -1]) await giver.does('donate', gift(level));
  await giver.isRefused('donation_slots', 'donate', gift(5));
  await giver.does('harvest_healthy_farm', { Infoes: [[giver.farm.inventory.farms[0][0], server.now]] });
  assert.equal(await giver.stockOf('wheat'), 0);

  const [request, kept, spurned] = await giver.news();
  assert.deepEqual([request.type, kept.type, kept.playerId, kept.content.level], [11, 12, asker.id, 5]);
  const handle = ({ content }, Confirm) => ({ ClanDonationDetailId: content.detailId, ClanId, Confirm });
  await giver.isRefused('detailId_is_wrong', 'handle_donation', handle(kept, true));
  await asker.does('handle_donation', handle(kept, true));
  await asker.isRefused('detailId_is_wrong', 'handle_donation', handle(kept, true));
  await asker.does('handle_donation', handle(spurned, false));
  assert.deepEqual(await giver.newsTypes(), [15, 16]);
  assert.deepEqual((await asker.login()).inventory.receivedProducts, [[wheat.serverId, 1, 5]]);
  const [pending] = (await giver.does('get_clan_pending_requests', { clanId: ClanId })).clanDonationInfoes;
  assert.deepEqual([pending.freeSlotsCount, pending.details.map(({ isClaimed }) => isClaimed)], [1, [true, false]]);

  const skip = { ClanId, UseVideoAds: false };
  await asker.moves({ rainbow: -clanRules.donationSkipPrice }, 'skip_donation_cool_down', skip);
  await asker.isRefused('wrong_data', 'skip_donation_cool_down', skip);
});

test('a clan quest is started, handed in by enough members and cashed for golden eggs', async () => {
  const [ClanId, ...members] = await clanOf(['member', 'member']);
  const [leader] = members;
  await leader.isRefused('quest_is_null', 'get_clan_quest');
  await leader.does('generate_clan_quest', { ClanId });
  await leader.isRefused('clan_quest_state', 'generate_clan_quest', { ClanId });
  const latecomer = await server.player('young', { clan: { id: ClanId } });
  for (const member of members) {
    await leader.isRefused('clan_quest_is_not_done', 'claim_clan_quest', { ClanId });
    const { xp, coin, productsInfo } = await member.does('get_clan_quest');
    await member.moves({ xp, coin }, 'submit_clan_quest', { ...usedUp(productsInfo), ClanId });
    await member.isRefused('member_not_found', 'submit_clan_quest', { ...usedUp(productsInfo), ClanId });
  }
  const { whoDid, whoDontHave } = await leader.does('get_clan_quest_participation', { ClanId });
  assert.deepEqual([whoDid, whoDontHave], [members.map(({ id }) => id), [latecomer.id]]);

  await leader.does('claim_clan_quest', { ClanId });
  await leader.does('claim_clan_quest', { ClanId }); // As if by a second officer at the same moment.
  assert.deepEqual(await leader.newsTypes(), [3, 18, 18, 18, 5]);
  const { goldenEgg, questState, questTime } = await leader.does('get_clan_map_info', { ClanId });
  const eggs = clanRules.eggsByMemberCount[1];
  assert.deepEqual([goldenEgg, questState, questTime], [eggs, 3, server.now + clanRules.questCooldown]);
  const weekly = async () => (await leader.does('get_clan_leaderboard', { group: 1 })).find(({ id }) => id === ClanId);
  assert.equal((await weekly()).goldenEgg, eggs);
  await server.wait(7 * 86400);
  assert.equal((await weekly()).goldenEgg, 0);
});

test("the clan factory makes its province's product once a period", async () => {
  const [ClanId, leader] = await clanOf([]);
  const [made] = design.clanProducts;
  await server.wait(made.time - 60); // The client's rounding can make it a minute early.
  await leader.does('claim_clan_product', { ClanId, ProductId: made.serverId });
  await leader.isRefused('not_ready', 'claim_clan_factory_product_quest', { MembershipId: leader.id });
  assert.deepEqual((await leader.login()).inventory.receivedProducts, [[made.serverId, 1, 1]]);
});

test('alone with the neighbours, a player still gets a quest, pleas, a gift and applicants', async () => {
  const player = await (await server.player('young')).connect();
  const [{ id: ClanId }] = await player.does('get_suggested_clans');
  await player.does('send_clan_membership_request', { ClanId });
  assert.ok((await player.does('get_clan_quest')).productsInfo.length > 0);
  assert.equal((await player.does('get_clan_pending_requests', { clanId: ClanId })).clanDonationInfoes.length, 2);
  await player.does('request_donation', { Message: '' });
  assert.deepEqual(await player.newsTypes(), [2, 11, 12]);

  const [clanId, founder] = await clanOf([]);
  await server.wait(600);
  assert.equal((await founder.does('get_clan_pending_requests', { clanId })).applicantMembers.length, 3);
});

test('what a client still believes after a change of quest or of clan is honoured', async () => {
  const player = await server.player('grown', PLENTY);
  const [{ id: ClanId }] = await player.does('get_suggested_clans');
  await player.does('send_clan_membership_request', { ClanId });
  const { productsInfo } = await player.does('get_clan_quest');
  await server.wait(clanRules.questMinutes * 60 + 1);
  assert.ok((await player.does('get_clan_map_info', { ClanId })).questTime > server.now);
  await player.does('submit_clan_quest', { ...usedUp(productsInfo), ClanId });

  await player.does('request_donation', { Message: 'گندم' });
  await player.does('leave_clan');
  assert.equal((await player.login()).clanInfo, null);
  await player.does('send_clan_membership_request', { ClanId });
  await player.does('request_donation', { Message: 'گندم' });
});
