import { EventEmitter } from 'node:events';
import { operations, publicOperations } from './families/index.js';
import { check, fields } from './input.js';
import { Random } from './random.js';
import { recordPeaks } from './rules/progress.js';
import { resourceReport } from './rules/resources.js';

// The client queues this read with a snapshot from before the daily gift, so a report would undo the gift.
const WITHOUT_RESOURCE_REPORT = new Set(['get_daily_quest']);

/**
 * Runs operations, each as one transaction. An operation receives a context (`store`, `now`, `random`, `send`, `mail`
 * and, behind a token, `player` and `device`) and the checked body. Socket messages leave as "message" events and
 * letters go out only once the transaction has been kept.
 */
export class Game extends EventEmitter {
  clock = () => Math.floor(Date.now() / 1000);
  random = new Random(Date.now());
  #store;

  constructor(store, sinks) {
    super();
    this.#store = store;
    this.on('mail', (letter) => sinks.mail(letter));
  }

  transact(work) {
    const outbox = [];
    const context = {
      store: this.#store,
      now: this.clock(),
      random: this.random,
      send: (playerIds, event, payload) => outbox.push(['message', playerIds, event, payload]),
      mail: (letter) => outbox.push(['mail', letter]),
    };
    const result = this.#store.transaction(() => work(context));
    for (const entry of outbox) this.emit(...entry);
    return result;
  }

  /** Returns the "data" of the answer. */
  perform(name, body, token = '') {
    if (Object.hasOwn(publicOperations, name)) {
      return this.transact((context) => publicOperations[name](context, fields(body)));
    }
    check(Object.hasOwn(operations, name), 'unknown_operation', 404);
    return this.transact((context) => {
      const { playerId, device } = check(context.store.session(token), 'invalid_token', 401);
      const player = context.store.players.get(playerId);
      const data = operations[name]({ ...context, player, device }, fields(body)) ?? {};
      recordPeaks(player);
      if (Array.isArray(data) || WITHOUT_RESOURCE_REPORT.has(name)) return data;
      return { ...data, playerResources: resourceReport(player) };
    });
  }
}
