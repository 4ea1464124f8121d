// The game's three font files, and the licences of everything from third parties that the assets contain.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { adaptPersianFont } from './persian-font.js';

const { resolve } = createRequire(import.meta.url);

const PERSIAN_FONTS = { 'B Koodak.ttf': 'Medium', 'F_koodak.ttf': 'Bold' };
// Counts in the number font read "*2" for "two of these"; a player expects a times sign there, not a footnote mark.
const MORE_FORMS = { 'F_koodak.ttf': [[0x2a, 0xd7]] };
const MONOSPACE_FONT = 'DejaVuSansMono.ttf';
const SYSTEM_FONTS = '/usr/share/fonts';

function findSystemFont(name) {
  const found = fs.readdirSync(SYSTEM_FONTS, { recursive: true }).find((file) => path.basename(file) === name);
  if (!found) throw new Error(`${name} is not installed; on Debian it comes with fonts-dejavu-core`);
  return path.join(SYSTEM_FONTS, found);
}

export default function (pack) {
  const recipe = fs.readFileSync(new URL('persian-font.js', import.meta.url), 'utf8');
  const { version } = JSON.parse(fs.readFileSync(resolve('vazirmatn/package.json')));
  for (const [name, weight] of Object.entries(PERSIAN_FONTS)) {
    const source = resolve(`vazirmatn/misc/Farsi-Digits/fonts/ttf/Vazirmatn-FD-${weight}.ttf`);
    const moreForms = MORE_FORMS[name] ?? [];
    pack.generated(`fonts/${name}`, `${version} ${weight} ${JSON.stringify(moreForms)} ${recipe}`, () =>
      adaptPersianFont(fs.readFileSync(source), moreForms),
    );
  }
  pack.file('fonts/Consolas.ttf', fs.readFileSync(findSystemFont(MONOSPACE_FONT)));

  const licences = new URL('../licences/', import.meta.url);
  for (const name of fs.readdirSync(licences)) pack.file(`licences/${name}`, fs.readFileSync(new URL(name, licences)));
}
