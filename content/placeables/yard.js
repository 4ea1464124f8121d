// The ground that buildings stand on.

import { CELL, grassTuft, at, onGround } from '../art/iso.js';
import { mix, palette } from '../art/palette.js';
import { rect, seededRandom, stroke, times } from '../art/svg.js';

const { sand, stone } = palette;
const FLAG = 15;

/** A paved yard that fills a footprint. */
export function paving([cellsU, cellsV], material = sand) {
  const [du, dv] = [cellsU * CELL, cellsV * CELL];
  const [columns, rows] = [Math.round((du - 12) / FLAG), Math.round((dv - 12) / FLAG)];
  const [width, length] = [(du - 12) / columns, (dv - 12) / rows];
  const random = seededRandom(du);
  const flags = times(columns, (column) =>
    times(rows, (row) =>
      rect(
        6.6 + column * width,
        6.6 + row * length,
        width - 1.2,
        length - 1.2,
        mix(material.base, material.light, random()),
        2.5,
      ),
    ),
  );
  const slab = (style) => rect(3, 3, du - 6, dv - 6, style, 9);
  return [
    onGround([0, 0, -1.5], slab(stroke(stone.line, 0.5, mix(material.dark, stone.dark, 0.5)))),
    onGround([0, 0, 1], [slab(stroke(material.light, 1.2, mix(material.base, material.dark, 0.55))), flags]),
    [
      [du * 0.7, 3],
      [3, dv * 0.35],
      [3, dv * 0.8],
    ].map((point) => at(point, grassTuft(6))),
  ];
}

/** Trodden earth that fills a footprint and frays into the grass. */
export function bareEarth([cellsU, cellsV], colour = mix(sand.dark, palette.soil.light, 0.25)) {
  const [du, dv] = [cellsU * CELL, cellsV * CELL];
  const random = seededRandom(dv);
  const specks = times(cellsU * cellsV * 2, (index) =>
    rect(
      12 + random() * (du - 34),
      12 + random() * (dv - 34),
      3 + random() * 9,
      3 + random() * 9,
      { fill: index % 2 ? sand.light : palette.soil.base, opacity: 0.16 },
      5,
    ),
  );
  return onGround(
    [0, 0],
    [rect(1, 1, du - 2, dv - 2, { fill: colour, opacity: 0.45 }, 18), rect(5, 5, du - 10, dv - 10, colour, 16), specks],
  );
}
