// The far end for the tests of the network clients: HTTP, a WebSocket at /ws and Socket.IO on one port.
// Given a key and a certificate file, it speaks TLS.
import { readFileSync } from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import { gzipSync } from 'node:zlib';
import { Server } from 'socket.io';
import { WebSocketServer } from 'ws';

function answer(request, response, body) {
  switch (request.url) {
    case '/gzip':
      return response.writeHead(200, { 'Content-Encoding': 'gzip' }).end(gzipSync('سلام'.repeat(1000)));
    case '/busy':
      return response.writeHead(503).end('come back later');
    case '/die':
      return response.writeHead(200, { 'Content-Length': 100 }).write('half', () => process.exit(1));
    case '/stall':
      return undefined;
    default:
      return response.end(`${request.method} ${request.url} token=<${request.headers['access-token']}> ${body}`);
  }
}

function serve(request, response) {
  const chunks = [];
  request.on('data', (chunk) => chunks.push(chunk));
  request.on('end', () => answer(request, response, Buffer.concat(chunks)));
}

const [key, cert] = process.argv.slice(2).map((file) => readFileSync(file));
const server = key ? https.createServer({ key, cert }, serve) : http.createServer(serve);

const webSockets = new WebSocketServer({ noServer: true }).on('connection', (socket) => {
  socket.on('message', (message) => {
    console.log(`received ${message.length} bytes`);
    socket.send(`echo ${message}`);
  });
  socket.on('close', (code) => console.log(`closed with ${code}`));
});
server.on('upgrade', (request, socket, head) => {
  if (request.url !== '/ws') return;
  webSockets.handleUpgrade(request, socket, head, (client) => webSockets.emit('connection', client));
});

const heartbeat = {
  pingInterval: Number(process.env.PING_INTERVAL ?? 20),
  pingTimeout: Number(process.env.PING_TIMEOUT ?? 20000),
};
new Server(server, { ...heartbeat, destroyUpgrade: false }).on('connection', (socket) => {
  let heartbeats = 0;
  socket.conn.on('heartbeat', () => ++heartbeats === 3 && socket.emit('alive'));
  socket.on('ping', (text) => {
    socket.emit('pong', text);
    socket.emit('pong', JSON.parse(text), 'a second argument');
  });
  socket.on('raw', (packet) => socket.conn.write(packet));
  socket.on('kick', () => socket.disconnect());
  // Falls silent as a server does whose machine is gone: no more pings, and no close either.
  socket.on('hush', () => {
    clearTimeout(socket.conn.pingIntervalTimer);
    clearTimeout(socket.conn.pingTimeoutTimer);
    socket.conn.pingIntervalTimer = socket.conn.pingTimeoutTimer = null;
  });
  socket.on('disconnect', (reason) => console.log(reason));
});

server.listen(0, '127.0.0.1', () => console.log(`listening on 127.0.0.1:${server.address().port}`));
