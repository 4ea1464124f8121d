import { createHash, randomBytes } from 'node:crypto';
import Database from 'better-sqlite3';

const SCHEMA = `
  CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, document TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS clans (id INTEGER PRIMARY KEY, document TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS devices (hash TEXT PRIMARY KEY, player_id INTEGER NOT NULL, token_hash TEXT UNIQUE);
  CREATE TABLE IF NOT EXISTS purchases (token_hash TEXT PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS sequence (id INTEGER PRIMARY KEY, last INTEGER NOT NULL);
  INSERT OR IGNORE INTO sequence VALUES (1, 1000);`;

export const hash = (secret) => createHash('sha256').update(secret).digest('hex');

/** A table of JSON documents. Those read during a transaction are plain objects, written back if they changed. */
class Documents {
  #open = new Map();
  #sql;

  constructor(statements) {
    this.#sql = statements;
  }

  get(id) {
    if (!this.#open.has(id)) {
      const text = this.#sql.read.pluck().get(id);
      if (text === undefined) return undefined;
      this.#open.set(id, { document: JSON.parse(text), text });
    }
    return this.#open.get(id).document;
  }

  all() {
    const ids = new Set([...this.#sql.ids.pluck().all(), ...this.#open.keys()]);
    return [...ids].sort((a, b) => a - b).map((id) => this.get(id));
  }

  isEmpty() {
    return this.#sql.ids.get() === undefined;
  }

  add(document) {
    this.#open.set(document.id, { document, text: null });
    return document;
  }

  save() {
    for (const [id, { document, text }] of this.#open) {
      const current = JSON.stringify(document);
      if (current !== text) this.#sql.write.run(id, current);
    }
  }

  forget() {
    this.#open.clear();
  }
}

/** Everything that outlives the process. Device ids and tokens are kept only as hashes. */
export class Store {
  #db;
  #sql;

  constructor(file) {
    const db = (this.#db = new Database(file));
    db.pragma('journal_mode = WAL');
    db.pragma('synchronous = NORMAL');
    db.transaction(() => db.exec(SCHEMA))();
    const prepare = (texts) => Object.fromEntries(Object.entries(texts).map(([key, sql]) => [key, db.prepare(sql)]));
    this.players = new Documents(
      prepare({
        read: 'SELECT document FROM players WHERE id = ?',
        ids: 'SELECT id FROM players',
        write: 'REPLACE INTO players VALUES (?, ?)',
      }),
    );
    this.clans = new Documents(
      prepare({
        read: 'SELECT document FROM clans WHERE id = ?',
        ids: 'SELECT id FROM clans',
        write: 'REPLACE INTO clans VALUES (?, ?)',
      }),
    );
    this.#sql = prepare({
      nextId: 'UPDATE sequence SET last = last + 1 RETURNING last',
      playerOfDevice: 'SELECT player_id FROM devices WHERE hash = ?',
      session: 'SELECT hash AS device, player_id AS playerId FROM devices WHERE token_hash = ?',
      bindDevice: 'REPLACE INTO devices VALUES (?, ?, ?)',
      unbindPlayer: 'DELETE FROM devices WHERE player_id = ?',
      addPurchase: 'INSERT OR IGNORE INTO purchases VALUES (?)',
    });
  }

  /** Runs `work` so that all of its changes are kept, or none if it throws. */
  transaction(work) {
    const tables = [this.players, this.clans];
    try {
      return this.#db.transaction(() => {
        const result = work();
        for (const table of tables) table.save();
        return result;
      })();
    } finally {
      for (const table of tables) table.forget();
    }
  }

  /** One sequence numbers players, clans, buildings, slots and quests alike. */
  nextId() {
    return this.#sql.nextId.pluck().get();
  }

  playerOfDevice(deviceId) {
    return this.players.get(this.#sql.playerOfDevice.pluck().get(hash(deviceId)) ?? 0);
  }

  /** Gives the device to the player and returns its new token, which replaces any earlier one. */
  openSession(deviceId, playerId) {
    const token = randomBytes(24).toString('hex');
    this.#sql.bindDevice.run(hash(deviceId), playerId, hash(token));
    return token;
  }

  session(token) {
    return this.#sql.session.get(hash(token));
  }

  releaseDevices(playerId) {
    this.#sql.unbindPlayer.run(playerId);
  }

  /** Notes a store purchase; false if it was proved before. */
  addPurchase(token) {
    return this.#sql.addPurchase.run(hash(token)).changes === 1;
  }

  close() {
    this.#db.close();
  }
}
