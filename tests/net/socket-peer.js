// A Socket.IO server that does nothing by itself. It prints what its clients do, one line each, and a test speaks
// through it over HTTP: POST /emit/EVENT sends the JSON of the body to every client, POST /drop disconnects them.
import http from 'node:http';
import { text } from 'node:stream/consumers';
import { Server } from 'socket.io';

const server = http.createServer(async (request, response) => {
  const [, command, event] = request.url.split('/');
  const body = await text(request);
  if (command === 'emit') io.emit(event, JSON.parse(body));
  else io.disconnectSockets(true);
  response.end();
});

const io = new Server(server);
io.on('connection', (socket) => {
  socket.onAny((event, payload) => console.log(`${event} ${payload}`));
  socket.on('disconnect', () => console.log('closed'));
});

server.listen(0, '127.0.0.1', () => console.log(`listening on 127.0.0.1:${server.address().port}`));
