// Starts the development server as a process and plays against it over the wire.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, beforeEach } from 'node:test';
import { fileURLToPath } from 'node:url';
import { io } from 'socket.io-client';
import { items, products } from '../../content/design/index.js';

const MAIN = fileURLToPath(new URL('../../devserver/main.js', import.meta.url));
const REPORT_ORDER = ['xp', 'gold', 'stone', 'iron', 'rainbow', 'coin', 'reputation', 'level'];

/** 03:30 in Tehran: a whole working day fits before midnight. */
export const START = 1_800_057_600;

export const item = (id) => items.find((entry) => entry.id === `item_${id}`);
export const product = (key) => products.find(({ id }) => id.endsWith(`_${key}`));
export const usedUp = (rows, received = []) => ({ PrimaryStockProducts: rows, secondaryStockProducts: received });
export const temporaryFolder = () => mkdtempSync(join(tmpdir(), 'verdalune-server-'));

class Player {
  constructor(server, udId) {
    this.server = server;
    this.udId = udId;
  }

  /** Logs in again and returns the farm as the server has kept it. Like the client, it names the last player it was. */
  async login() {
    const body = { udId: this.udId, clientVersion: '1', MarketType: 1 };
    const headers = this.id ? { 'Player-Id': String(this.id) } : {};
    this.farm = (await this.server.post('/api/login_via_device_id', body, headers)).json.data;
    this.id = this.farm.id;
    this.resources = Object.fromEntries(REPORT_ORDER.map((name) => [name, this.farm[name]]));
    return this.farm;
  }

  #send(operation, body) {
    return this.server.post(`/api/${operation}`, body, { 'access-token': this.farm.token });
  }

  /** Performs an operation that must succeed; `change` then holds the resources that its report moved. */
  async does(operation, body = null) {
    const { status, text, json } = await this.#send(operation, body);
    assert.equal(status, 200, `${operation}: ${text}`);
    const report = json.data.playerResources;
    if (report) {
      const moved = REPORT_ORDER.map((name, index) => [name, report[index] - this.resources[name]]);
      this.change = Object.fromEntries(moved.filter(([, amount]) => amount !== 0));
      this.resources = Object.fromEntries(REPORT_ORDER.map((name, index) => [name, report[index]]));
    }
    return json.data;
  }

  /** Performs an operation and asserts exactly which resources it moved. */
  async moves(change, operation, body) {
    const data = await this.does(operation, body);
    assert.deepEqual(this.change, change, operation);
    return data;
  }

  async isRefused(msg, operation, body = null, status = 400) {
    const answer = await this.#send(operation, body);
    assert.deepEqual([answer.status, answer.json], [status, { msg }], operation);
  }

  async stockOf(key) {
    return (await this.login()).inventory.products.find(([id]) => id === product(key).serverId)?.[1] ?? 0;
  }

  async connect() {
    this.socket = io(this.server.address, { transports: ['websocket'], forceNew: true, reconnection: false });
    this.inbox = [];
    this.socket.onAny((event, message) => event !== 'pong' && this.inbox.push({ event, ...message }));
    this.socket.emit('register_user', String(this.id));
    await this.news();
    return this;
  }

  /** Everything that the socket has delivered since the last call. The heartbeat flushes it. */
  async news() {
    this.socket.emit('ping', '{"type": 100}');
    assert.deepEqual(await once(this.socket, 'pong'), [{ type: 100 }]);
    return this.inbox.splice(0);
  }

  async newsTypes() {
    return (await this.news()).map(({ type }) => type);
  }
}

export class Server {
  static async start(folder, flags = ['--test']) {
    const server = new Server();
    const options = { stdio: ['pipe', 'pipe', 'inherit'] };
    server.process = spawn(process.execPath, [MAIN, '--port', '0', '--data', folder, ...flags], options);
    const [line] = await once(server.process.stdout, 'data');
    server.address = `http://${/^listening on (127\.0\.0\.1:\d+)\n$/.exec(line)[1]}`;
    server.folder = folder;
    return server;
  }

  async stop(signal = 'SIGTERM') {
    this.process.kill(signal);
    await once(this.process, 'exit');
  }

  async post(path, body, headers) {
    const response = await fetch(this.address + path, { method: 'POST', body: JSON.stringify(body), headers });
    const text = await response.text();
    return { status: response.status, text, json: JSON.parse(text) };
  }

  async control(route, body = {}) {
    const { status, text, json } = await this.post(`/test/${route}`, body);
    assert.equal(status, 200, text);
    return json;
  }

  setClock(time) {
    this.now = time;
    return this.control('clock', { time });
  }

  wait(seconds) {
    return this.setClock(this.now + seconds);
  }

  async device(udId = randomUUID()) {
    const player = new Player(this, udId);
    await player.login();
    return player;
  }

  async player(preset, overrides = {}) {
    const udId = randomUUID();
    await this.control('player', { udId, preset, ...overrides });
    return this.device(udId);
  }
}

/** One server for a whole test file, its clock put back before each test. */
export async function sharedServer() {
  const server = await Server.start(temporaryFolder());
  beforeEach(() => server.setClock(START));
  after(async () => {
    await server.stop();
    rmSync(server.folder, { recursive: true });
  });
  return server;
}
