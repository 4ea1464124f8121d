import { Server } from 'socket.io';
import { relayChatLine } from './families/clanLife.js';
import { Refusal, fields } from './input.js';

const HEARTBEAT = { type: 100 };

/** A payload is JSON, sent either as it is or inside a string. */
const unwrap = (payload) => (typeof payload === 'string' ? JSON.parse(payload) : payload);

/**
 * The Socket.IO side. A socket registers as one player; who hears a clan message is decided by the membership at the
 * moment it is sent, so registering again is harmless.
 */
export class SocketHub {
  #io;

  constructor(http, game) {
    // The game keeps its own heartbeat; the transport's is slow enough to sit out a stop in the debugger.
    this.#io = new Server(http, { serveClient: false, pingTimeout: 600_000 });
    this.#io.on('connection', (socket) => this.#welcome(socket, game));
    game.on('message', (playerIds, event, payload) => {
      for (const socket of this.#sockets()) if (playerIds.includes(socket.data.playerId)) socket.emit(event, payload);
    });
  }

  registeredPlayers() {
    return this.#sockets().flatMap((socket) => socket.data.playerId ?? []);
  }

  dropAll() {
    this.#io.disconnectSockets(true);
  }

  close() {
    this.#io.close();
  }

  #sockets() {
    return [...this.#io.sockets.sockets.values()];
  }

  #welcome(socket, game) {
    const on = (event, handle) =>
      socket.on(event, (payload) => {
        try {
          handle(unwrap(payload));
        } catch (error) {
          if (!(error instanceof Refusal || error instanceof SyntaxError)) console.error(error);
        }
      });

    on('ping', () => socket.emit('pong', HEARTBEAT));
    on('register_user', (playerId) => {
      socket.data.playerId = fields({ playerId }).int('playerId', 1);
    });
    on('send_message_to_clan', (message) =>
      game.transact((context) => {
        const player = context.store.players.get(socket.data.playerId ?? 0);
        if (player) relayChatLine({ ...context, player }, fields(message));
      }),
    );
  }
}
