import { Font } from 'fonteditor-core';

// The text shaper asks for the Arabic forms of yeh and kaf; Persian readers expect these in their place.
const PERSIAN_FORMS = new Map([
  [0xfef1, 0xfbfc],
  [0xfef2, 0xfbfd],
  [0xfed9, 0xfb8e],
  [0xfeda, 0xfb8f],
]);

// In em. Just enough for the tallest and deepest letters without vowel marks; the layouts have no room for more.
const ASCENT = 0.85;
const DESCENT = 0.37;

function redirect({ glyf, cmap }, codePoint, target) {
  const [old, wanted] = [glyf[cmap[codePoint]], glyf[cmap[target]]];
  old.unicode = old.unicode.filter((other) => other !== codePoint);
  wanted.unicode.push(codePoint);
}

function tightenLines(tables) {
  const [ascent, descent] = [ASCENT, DESCENT].map((share) => Math.round(share * tables.head.unitsPerEm));
  Object.assign(tables.hhea, { ascent, descent: -descent, lineGap: 0 });
  Object.assign(tables['OS/2'], {
    sTypoAscender: ascent,
    sTypoDescender: -descent,
    sTypoLineGap: 0,
    usWinAscent: ascent,
    usWinDescent: descent,
  });
}

const HEADER_SIZE = 12;
const RECORD_SIZE = 16;

function tableRecords(font) {
  return Array.from({ length: font.readUInt16BE(4) }, (_, index) => {
    const at = HEADER_SIZE + index * RECORD_SIZE;
    const [checksum, offset, length] = [4, 8, 12].map((field) => font.readUInt32BE(at + field));
    return {
      tag: font.toString('latin1', at, at + 4),
      checksum,
      offset,
      bytes: font.subarray(offset, offset + length),
    };
  });
}

/** Appends a table to a TrueType file. */
function withTable(font, table) {
  const count = font.readUInt16BE(4);
  const records = tableRecords(font).map((record) => ({ ...record, offset: record.offset + RECORD_SIZE }));
  const padding = Buffer.alloc(-font.length & 3);
  records.push({ ...table, offset: font.length + padding.length + RECORD_SIZE });
  records.sort((a, b) => (a.tag < b.tag ? -1 : 1));

  const directory = Buffer.alloc(HEADER_SIZE + records.length * RECORD_SIZE);
  font.copy(directory, 0, 0, HEADER_SIZE);
  directory.writeUInt16BE(records.length, 4);
  records.forEach((record, index) => {
    const at = HEADER_SIZE + index * RECORD_SIZE;
    directory.write(record.tag, at, 'latin1');
    [record.checksum, record.offset, record.bytes.length].forEach((n, i) => directory.writeUInt32BE(n, at + 4 + 4 * i));
  });
  return Buffer.concat([directory, font.subarray(HEADER_SIZE + count * RECORD_SIZE), padding, table.bytes]);
}

/**
 * Gives a TrueType file Persian letter forms at the shaper's code points, and tight lines. `moreForms` lists further
 * pairs of a code point and the one whose glyph it is to draw.
 */
export function adaptPersianFont(source, moreForms = []) {
  const options = { type: 'ttf', hinting: true, kerning: true };
  const font = Font.create(source, options);
  for (const [codePoint, target] of [...PERSIAN_FORMS, ...moreForms]) redirect(font.get(), codePoint, target);
  tightenLines(font.get());

  // The editor keeps the glyph order but drops the substitution tables, which text typed by players is shaped with.
  return tableRecords(source)
    .filter(({ tag }) => tag === 'GSUB' || tag === 'GDEF')
    .reduce(withTable, Buffer.from(font.write(options)));
}
