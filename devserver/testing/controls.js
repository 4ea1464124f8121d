import { setTimeout as sleep } from 'node:timers/promises';
import { check, fields } from '../input.js';
import { Random } from '../random.js';
import { preparePlayer } from './preparedPlayer.js';

const DEFAULT_SEED = 1;

function jsonOrText(text) {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

/** The routes under /test/, and the mishaps and records that they arrange. They exist only with `--test`. */
export class TestControls {
  #game;
  #sockets;
  #requests = [];
  #letters = [];
  #mishaps = [];
  /** What sends each answer that is being held back; null while answers go out freely. */
  #held = null;

  #routes = {
    clock: (body) => {
      const time = fields(body).int('time');
      this.#game.clock = () => time;
    },
    seed: (body) => void (this.#game.random = new Random(fields(body).int('seed'))),
    player: (body) => this.#game.transact((context) => preparePlayer(context, body ?? {})),
    fail: (body) => {
      const { operation, status = 500, msg = 'test_failure', text = JSON.stringify({ msg }) } = body ?? {};
      this.#mishaps.push({ operation, outcome: { status, text }, delay: body?.milliseconds });
    },
    delay: (body) => void this.#mishaps.push({ operation: body?.operation, delay: fields(body).int('milliseconds') }),
    'forget-mishaps': () => void (this.#mishaps = []),
    hold: () => ({ held: (this.#held ??= []).length }),
    release: () => {
      for (const send of this.#held ?? []) send();
      this.#held = null;
    },
    'drop-sockets': () => this.#sockets.dropAll(),
    sockets: () => ({ players: this.#sockets.registeredPlayers() }),
    requests: (body) => {
      const requests = this.#requests.filter(({ operation }) => operation === (body?.operation ?? operation));
      if (body?.clear) this.#requests = [];
      return { requests };
    },
    mail: () => ({ letters: this.#letters }),
  };

  constructor(game, sockets) {
    this.#game = game;
    this.#sockets = sockets;
    game.random = new Random(DEFAULT_SEED);
    game.on('mail', (letter) => this.#letters.push(letter));
  }

  handle(name, body) {
    check(Object.hasOwn(this.#routes, name), 'not_found', 404);
    return this.#routes[name](body);
  }

  /** Records a request and answers it with `run`, unless a mishap is waiting for it. */
  async intercept(path, headers, text, run) {
    if (path.startsWith('/test/')) return run();
    const operation = path.replace(/^\/api\/(?=\w+$)/, '');
    const mishap = this.#takeMishap(operation);
    const outcome = mishap?.outcome ?? run();
    const { status } = outcome;
    const refusal = status === 200 ? null : outcome.text;
    this.#requests.push({ operation, headers, body: jsonOrText(text), text, status, refusal });
    if (mishap?.delay) await sleep(mishap.delay);
    if (this.#held && !operation.startsWith('/')) await new Promise((send) => this.#held.push(send));
    return outcome;
  }

  /** A mishap that names no operation befalls the next one of the game, never a sink or the settings. */
  #takeMishap(operation) {
    const befalls = (mishap) => (mishap.operation ? mishap.operation === operation : !operation.startsWith('/'));
    const index = this.#mishaps.findIndex(befalls);
    return index < 0 ? null : this.#mishaps.splice(index, 1)[0];
  }
}
