import assert from 'node:assert/strict';
import test from 'node:test';

import { Font } from 'fonteditor-core';

import declareFonts from '../../content/fonts/fonts.content.js';

const ZERO_WIDTH_NON_JOINER = 0x200c;
const PERSIAN_FORM_OF_ARABIC = [
  [0xfef1, 0xfbfc],
  [0xfef2, 0xfbfd],
  [0xfed9, 0xfb8e],
  [0xfeda, 0xfb8f],
];

const fonts = new Map();
declareFonts({ generated: (file, _, make) => fonts.set(file, make), file() {} });

for (const file of ['fonts/B Koodak.ttf', 'fonts/F_koodak.ttf']) {
  test(`${file} draws Persian letters and digits on tight lines`, () => {
    const { glyf, cmap, hhea, head } = Font.create(fonts.get(file)(), { type: 'ttf', compound2simple: true }).get();
    const glyph = (codePoint) => glyf[cmap[codePoint]];
    const digits = Array.from({ length: 10 }, (_, digit) => [0x30 + digit, 0x6f0 + digit]);

    for (const [asked, drawn] of [...PERSIAN_FORM_OF_ARABIC, ...digits]) {
      assert.deepEqual(glyph(asked).contours, glyph(drawn).contours, asked.toString(16));
    }
    assert.equal(glyph(ZERO_WIDTH_NON_JOINER).advanceWidth, 0);
    assert.ok(hhea.ascent - hhea.descent + hhea.lineGap < 1.25 * head.unitsPerEm);
  });
}

test('the number font draws the star of its counts as a times sign', () => {
  const glyphOf = (file) => {
    const { glyf, cmap } = Font.create(fonts.get(file)(), { type: 'ttf', compound2simple: true }).get();
    return (codePoint) => glyf[cmap[codePoint]];
  };
  const numbers = glyphOf('fonts/F_koodak.ttf');
  assert.deepEqual(numbers(0x2a).contours, numbers(0xd7).contours);
  const letters = glyphOf('fonts/B Koodak.ttf');
  assert.notDeepEqual(letters(0x2a).contours, letters(0xd7).contours);
});
