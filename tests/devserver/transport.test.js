import assert from 'node:assert/strict';
import { once } from 'node:events';
import { readFileSync, readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { getAllData, operations } from '../../content/design/index.js';
import { Server, item, product, sharedServer, temporaryFolder } from './harness.js';

const server = await sharedServer();
const PUBLIC = ['get_all', 'login_via_device_id'];
const buyPlot = { BuildingId: item('special_garden').serverId, Position: 6000, BuildingType: 1 };

test('every operation exists, and all but the catalogue and the login need a live token', async () => {
  const player = await server.player('young');
  const outdated = player.farm.token;
  await player.login();
  for (const { name, path } of operations.filter(({ name }) => !PUBLIC.includes(name))) {
    for (const headers of [{}, { 'access-token': outdated, 'Player-Id': String(player.id) }]) {
      assert.equal((await server.post(`/${path}`, null, headers)).status, 401, name);
    }
  }
  assert.deepEqual((await server.post('/api/get_all', { clientVersion: 1, market: 1 })).json.data, getAllData);
  await player.isRefused('unknown_operation', 'constructor', null, 404);
});

test('a malformed body is refused with a message and never breaks the server', async () => {
  const { farm } = await server.player('grown', { clan: { role: 'coLeader' } });
  const headers = { 'access-token': farm.token };
  for (const { name, path } of operations) {
    for (const body of [null, {}, [], 'text', { Infoes: [[1]], slotId: 'x', ClanId: {}, Name: 5, udId: 7 }]) {
      const { status, json } = await server.post(`/${path}`, body, headers);
      assert.ok(status === 200 || (status < 500 && typeof json.msg === 'string'), `${name} gave ${status}`);
    }
  }
});

test("a token opens only its owner's things, and a refused request changes nothing", async () => {
  const [owner, stranger] = [await server.player('young'), await server.player('young')];
  const [foreignPlot] = owner.farm.inventory.farms[0];
  await stranger.isRefused('item_not_found', 'sale_item', { playerItemId: foreignPlot, type: 1 });

  const before = stranger.farm.inventory;
  const Infoes = [before.farms[0][0], foreignPlot].map((id) => [id, 1, 0, server.now]);
  await stranger.isRefused('item_not_found', 'plant', { Infoes, productId: product('wheat').serverId, details: [] });
  assert.deepEqual((await stranger.login()).inventory, before);
});

test('a farm survives the server being killed, and no token or device id is stored in the clear', async (t) => {
  const folder = temporaryFolder();
  t.after(() => rmSync(folder, { recursive: true }));
  const first = await Server.start(folder);
  const player = await first.player('young');
  const { id } = await player.does('buy_building', buyPlot);
  await first.stop('SIGKILL');

  const stored = readdirSync(folder).map((file) => readFileSync(join(folder, file), 'latin1'));
  assert.ok(!stored.join().includes(player.farm.token) && !stored.join().includes(player.udId));

  const second = await Server.start(folder, []);
  t.after(() => second.stop());
  const { farm } = await second.device(player.udId);
  assert.deepEqual([farm.id, farm.coin], [player.id, player.resources.coin]);
  assert.deepEqual(farm.inventory.farms.at(-1), [id, 6000, null, null, null]);
  assert.equal((await second.post('/test/clock', { time: 1 })).status, 404, 'no test routes without the flag');
});

test('in test mode the server ends with its standard input', async () => {
  const orphan = await Server.start(temporaryFolder());
  orphan.process.stdin.end();
  assert.deepEqual(await once(orphan.process, 'exit'), [0, null]);
  rmSync(orphan.folder, { recursive: true });
});

test('the settings name this server, and the sinks keep what they are sent', async () => {
  const { json } = await server.post('/v1/app/getappsetting', { AppName: 'x' });
  assert.deepEqual(json.Data, { ApiUrl: server.address, SocketUrl: server.address });
  await server.post('/api/main/setinfo', { Content: 'assertion failed!' });
  await server.post('/2/files/upload', 'log', { 'Dropbox-API-Arg': '{"path":"/../../escape.txt"}' });
  assert.match(readFileSync(join(server.folder, 'client.log'), 'utf8'), /assertion failed!/);
  assert.equal(readdirSync(join(server.folder, 'reports')).length, 1);
});

test('a test can fail or delay the next answer, read the requests and drop the sockets', async () => {
  const player = await (await server.player('young')).connect();
  await server.control('requests', { clear: true });
  await server.control('fail', { operation: 'buy_building', status: 503, msg: 'down' });
  await player.does('get_friendships');
  await player.isRefused('down', 'buy_building', buyPlot, 503);
  await server.control('fail', { status: 0 });
  await assert.rejects(player.does('buy_building', buyPlot));
  await server.control('delay', { milliseconds: 100 });
  const began = performance.now();
  await player.moves({ xp: 1, coin: -5 }, 'buy_building', buyPlot);
  assert.ok(performance.now() - began >= 95);

  const { requests } = await server.control('requests', { operation: 'buy_building' });
  assert.deepEqual(
    requests.map(({ status, body }) => [status, body]),
    [503, 0, 200].map((status) => [status, buyPlot]),
  );
  await Promise.all([once(player.socket, 'disconnect'), server.control('drop-sockets')]);
});
