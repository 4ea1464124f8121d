import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import zlib from 'node:zlib';
import { rect, svg } from '../../content/art/svg.js';
import { Cache, hashOfFolder } from '../../content/pipeline/cache.js';
import { isUpToDate, writeAssets } from '../../content/pipeline/output.js';
import { Pack } from '../../content/pipeline/pack.js';

function workspace(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'content-'));
  t.after(() => fs.rmSync(folder, { recursive: true }));
  const assets = path.join(folder, 'assets');
  return {
    assets,
    read: (file) => fs.readFileSync(path.join(assets, file)),
    build(produce, sources) {
      const pack = new Pack();
      produce(pack);
      return writeAssets(pack, assets, new Cache(path.join(folder, 'cache')), sources);
    },
  };
}

function pixelAt(png, x, y) {
  const data = png.indexOf('IDAT') + 4;
  const rows = zlib.inflateSync(png.subarray(data, data + png.readUInt32BE(data - 8)));
  const at = y * (png.readUInt32BE(16) * 4 + 1) + 1 + x * 4;
  return [...rows.subarray(at, at + 4)];
}

test('packed pictures are doubled, trimmed and extruded, with straight alpha', async (t) => {
  const { build, read } = workspace(t);
  await build((pack) => {
    pack.picture('dot.png', svg(20, 10, rect(5, 2, 4, 3, '#00ff00')), { group: 'ui' });
    pack.picture('glass.png', svg(4, 4, rect(0, 0, 4, 4, { fill: '#ff0000', opacity: 0.2 })), { group: 'ui' });
  });
  const { pages, pictures } = JSON.parse(read('sheets/index.json'));
  assert.deepEqual(pictures['dot.png'].slice(3), [10, 8, 9, 3, 40, 20]);
  const [page, x, y] = pictures['glass.png'];
  for (const offset of [-2, 0, 9]) {
    assert.deepEqual(pixelAt(read(pages[page].file), x + offset, y + offset), [255, 0, 0, 51]);
  }
});

test('a rebuild writes what changed or went missing and removes what is no longer declared', async (t) => {
  const { build, read, assets } = workspace(t);
  const produce = (texts) => (pack) => Object.entries(texts).forEach(([file, text]) => pack.file(file, text));
  await build(produce({ same: '1', changed: '1', lost: '1', dropped: '1' }));
  fs.rmSync(path.join(assets, 'lost'));
  assert.deepEqual(await build(produce({ same: '1', changed: '2', lost: '1' })), { written: 2, removed: 1 });
  assert.equal(String(read('changed')), '2');
  assert.deepEqual(fs.readdirSync(assets).sort(), ['changed', 'lost', 'same', 'sheets']);
});

test('assets are up to date until a source changes or an output is lost', async (t) => {
  const { build, assets } = workspace(t);
  const source = path.join(`${assets}-sources`, 'texts', 'shell.js');
  const sources = () => hashOfFolder(`${assets}-sources`);
  fs.mkdirSync(path.dirname(source), { recursive: true });
  fs.writeFileSync(source, 'one');
  assert.equal(isUpToDate(assets, sources()), false);

  await build((pack) => pack.file('made', '1'), sources());
  assert.equal(isUpToDate(assets, sources()), true);
  fs.writeFileSync(source, 'two');
  assert.equal(isUpToDate(assets, sources()), false);
  fs.writeFileSync(source, 'one');
  fs.rmSync(path.join(assets, 'made'));
  assert.equal(isUpToDate(assets, sources()), false);
});

test('problems name their entry', async () => {
  const pack = new Pack();
  pack.file('twice.txt', 'a');
  pack.file('twice.txt', 'b');
  pack.skeleton('hen/skeleton.json', {
    regions: { body: 'hen/body.png' },
    bones: [{ name: 'root' }],
    slots: [{ name: 'body', bone: 'neck', attachment: 'body' }],
  });
  assert.deepEqual(await pack.findProblems(), [
    'twice.txt is declared twice',
    'hen/skeleton.json: no bone neck',
    'hen/skeleton.json: no picture hen/body.png',
  ]);
});
