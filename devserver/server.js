import { randomUUID } from 'node:crypto';
import { once } from 'node:events';
import { mkdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { Game } from './game.js';
import { Refusal, check, fields } from './input.js';
import { Sinks } from './sinks.js';
import { SocketHub } from './socket.js';
import { Store } from './store.js';
import { TestControls } from './testing/controls.js';
import { populate } from './world/neighbours.js';

export const HOST = '127.0.0.1';
const MAX_BODY_BYTES = 16 * 1024 * 1024;
const BIG_NUMBER = randomUUID();
const BIG_NUMBER_TEXT = new RegExp(`"${BIG_NUMBER}(\\d+)"`, 'g');

/** JSON in which a BigInt is a plain number: the land mask has more bits than a double holds. */
function toJson(value) {
  const marked = JSON.stringify(value, (_, member) => (typeof member === 'bigint' ? BIG_NUMBER + member : member));
  return marked.replace(BIG_NUMBER_TEXT, '$1');
}

function parseJson(text) {
  try {
    return text === '' ? null : JSON.parse(text);
  } catch {
    throw new Refusal('invalid_json');
  }
}

async function readText(request) {
  const chunks = [];
  let size = 0;
  for await (const chunk of request) {
    size += chunk.length;
    check(size <= MAX_BODY_BYTES, 'body_too_large', 413);
    chunks.push(chunk);
  }
  return Buffer.concat(chunks).toString();
}

/** Runs `produce` and turns its result or its error into a status and a text. */
function outcomeOf(produce) {
  try {
    return { status: 200, text: toJson(produce() ?? {}) };
  } catch (error) {
    if (error instanceof Refusal) return { status: error.status, text: toJson({ msg: error.message }) };
    console.error(error);
    return { status: 500, text: toJson({ msg: 'internal_error' }) };
  }
}

/** Serves the operations, the socket, the settings service and the sinks on one loopback port. */
export async function startServer({ port, folder, test, onMail }) {
  mkdirSync(folder, { recursive: true });
  const store = new Store(join(folder, 'verdalune.db'));
  const sinks = new Sinks(folder);
  const game = new Game(store, sinks);
  const http = createServer(serve);
  if (onMail) game.on('mail', onMail);
  const sockets = new SocketHub(http, game);
  const controls = test ? new TestControls(game, sockets) : null;
  game.transact(populate);

  function route(path, headers, text) {
    const address = `http://${HOST}:${http.address().port}`;
    if (path === '/v1/app/getappsetting') return { Data: { ApiUrl: address, SocketUrl: address } };
    if (path === '/api/main/setinfo') return sinks.logLine(fields(parseJson(text)).text('Content', MAX_BODY_BYTES));
    if (path === '/2/files/upload') return sinks.report(text);
    if (controls && path.startsWith('/test/')) return controls.handle(path.slice('/test/'.length), parseJson(text));
    check(path.startsWith('/api/'), 'not_found', 404);
    return { data: game.perform(path.slice('/api/'.length), parseJson(text), headers['access-token']) };
  }

  async function answer(request) {
    const path = request.url.split('?')[0];
    if (request.method === 'GET' && path === '/health') return outcomeOf(() => ({ status: 'ok' }));
    check(request.method === 'POST', 'not_found', 404);
    const text = await readText(request);
    const run = () => outcomeOf(() => route(path, request.headers, text));
    return controls ? controls.intercept(path, request.headers, text, run) : run();
  }

  async function serve(request, response) {
    const { status, text } = await answer(request).catch((error) => ({
      status: error.status ?? 400,
      text: toJson({ msg: error.message }),
    }));
    // Clients send a request again, unseen, over a connection that dies before anything comes back; so the connection
    // dies in the middle of the answer.
    if (status === 0) response.socket.end('HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n');
    else response.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8' }).end(text);
  }

  http.keepAliveTimeout = 0;
  await once(http.listen(port, HOST), 'listening');
  return {
    port: http.address().port,
    close() {
      sockets.close();
      http.closeAllConnections();
      store.close();
    },
  };
}
