// Keeps the includes pointing one way; docs/architecture.md has the picture.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';

const root = path.join(import.meta.dirname, '..');

/** A file may include what lies on its own floor or below. The first folder that fits counts. */
const FLOORS = [
  ['platform/desktop/main.cpp', 4],
  ['Classes/gameplay/tutorial/', 3],
  ['Classes/display/', 3],
  ['Classes/gameplay/', 2],
  ['Classes/net/', 2],
  ['Classes/data/', 1],
  ['Classes/core/', 1],
  ['Classes/utils/', 1],
  ['Classes/Game.', 1],
  ['Classes/Nolv', 1],
  ['Classes/', 4],
  ['engine/', 0],
  ['platform/', 0],
];
const SYSTEM_HEADER = /^(SDL|GLES2\/|ft2build|freetype\/|raqm|curl\/|boost\/|jni\.h)/;

const floorOf = (file) => FLOORS.find(([folder]) => file.startsWith(folder))[1];

function* wrongIncludes(file, source) {
  for (const [, header] of source.matchAll(/^#include <(.+)>/gm)) {
    if (SYSTEM_HEADER.test(header) && file.startsWith('Classes/')) yield `${file} includes <${header}>`;
  }
  for (const [, header] of source.matchAll(/^#include "(.+)"/gm)) {
    const target = /^(engine|platform)\//.test(header) ? header : `Classes/${header}`;
    if (floorOf(target) > floorOf(file)) yield `${file} includes ${header}`;
  }
}

test('an include from above and a system header in the game are both found', () => {
  const source = '#include "display/Menu.h"\n#include "core/Config.h"\n#include <SDL.h>\n#include <vector>';
  assert.deepEqual(
    [...wrongIncludes('Classes/net/Rest.cpp', source)],
    ['Classes/net/Rest.cpp includes <SDL.h>', 'Classes/net/Rest.cpp includes display/Menu.h'],
  );
});

test('every include points down, and only the engine and the platform see the system', () => {
  const wrong = ['Classes', 'engine', 'platform']
    .flatMap((folder) => fs.readdirSync(path.join(root, folder), { recursive: true }).map((file) => `${folder}/${file}`))
    .filter((file) => /\.(cpp|h)$/.test(file))
    .flatMap((file) => [...wrongIncludes(file, fs.readFileSync(path.join(root, file), 'utf8'))]);
  assert.deepEqual(wrong, []);
});
