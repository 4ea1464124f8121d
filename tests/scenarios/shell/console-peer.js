// Plays the developer's tool: sends its arguments as commands, one for each message heard, and prints what it hears.
import { WebSocketServer } from 'ws';

const commands = process.argv.slice(2);
const server = new WebSocketServer({ host: '127.0.0.1', port: 0 }, () =>
  console.log(`listening on 127.0.0.1:${server.address().port}`),
);

server.on('connection', (socket) =>
  socket.on('message', (message) => {
    console.log(`heard ${message}`);
    if (commands.length > 0) socket.send(commands.shift());
  }),
);
