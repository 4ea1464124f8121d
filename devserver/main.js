// Usage: node devserver/main.js [--port N] [--data FOLDER] [--test]
import { parseArgs } from 'node:util';
import { validGiftCodes } from './families/account.js';
import { HOST, startServer } from './server.js';

const { values: options } = parseArgs({
  options: {
    port: { type: 'string', default: '8080' },
    data: { type: 'string', default: 'build/server' },
    test: { type: 'boolean', default: false },
  },
});

/** What a player would learn by e-mail or from a promotion is shown in the terminal that the game was started from. */
function tell(text) {
  if (!options.test) console.error(`[development server] ${text}`);
}

const server = await startServer({
  port: Number(options.port),
  folder: options.data,
  test: options.test,
  onMail: ({ to, subject, code }) => tell(`mail to ${JSON.stringify(to)}: your ${subject} code is ${code}`),
}).catch((error) => {
  console.error(`The development server could not start: ${error.message}`);
  process.exit(1);
});

function stop() {
  server.close();
  process.exit(0);
}

process.on('SIGTERM', stop).on('SIGINT', stop);
// A test that crashes closes the pipe, and so never leaves its server behind.
if (options.test) process.stdin.on('end', stop).resume();

tell(`gift codes to try: ${validGiftCodes.join(', ')}`);
console.log(`listening on ${HOST}:${server.port}`);
