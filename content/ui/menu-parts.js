// What the menus of quests, market, account and clan add to the common drawing kit.

import { lighten } from '../art/palette.js';
import { circle, clipped, path, place, polygon, radialGradient, rect, stroke, svg, times } from '../art/svg.js';
import { addPictures, centred, mirrored, paints, plate, well } from './draw.js';

/** Button paints that are pale enough for a dark label, and deep enough for a pale one. */
export const LIME = { light: '#e2fb9c', base: '#b4e75a', dark: '#6fb232', line: paints.green.line };
export const LEMON = { ...paints.gold, base: '#fdd64e' };
export const PEACH = { light: '#ffd9c2', base: '#ffa584', dark: '#dc6a52', line: paints.red.line };
export const SILVER = { light: '#f1eee9', base: '#d3cec7', dark: '#a39d96', line: '#6b645f' };
export const DEEP_TILE = { light: '#23a0ab', base: '#146b79', dark: '#0f5260', line: '#0a3640' };
export const PARCHMENT = { light: '#fffaea', base: '#f8e9c2', dark: '#e5ca96', line: '#c49c60' };
export const PAPER = { light: '#ffffff', base: '#fffdf6', dark: '#eadfc6', line: '#a87840' };

/** Declares `{ name: svg }` on the pages of `group`, which are loaded when one of its menus first opens. */
export const addFamily = (pack, group, pictures) => addPictures(pack, pictures, { group, trim: false });

/** A cream page in a wooden rim. */
export const framedPage = (width, height, rim = 8) => [
  plate(width, height, paints.wood, rim + 11),
  place(rim, rim, well(width - 2 * rim, height - 2 * rim - 2, paints.cream, 12)),
];

/** A picture of a box with `body` drawn about the middle of its face. */
export const faced = (box, width, height, paint, body) =>
  svg(width, height, [box(width, height, paint), place(width / 2, height / 2 - 2, body)]);

/** Sun rays that fade outwards, about the origin. */
export function rays(radius, colour) {
  const ray = (index) => {
    const half = radius * (index % 2 ? 0.07 : 0.14);
    return polygon([[0, 0], [-half, -radius], [half, -radius]], { transform: `rotate(${index * 22.5})` });
  };
  const glow = (size, opacity) =>
    radialGradient([[0, lighten(colour, 0.7), opacity], [0.5, colour, opacity * 0.7], [1, colour, 0]], (fill) =>
      circle(0, 0, size, fill));
  return [clipped(times(16, ray), glow(radius, 1)), glow(radius * 0.68, 0.8)];
}

export const raysPicture = (size, colour) => centred(size, size, rays(size / 2, colour));

/** The pointed arch of an iwan, about the origin. */
export function arch(width, height, style) {
  const [x, y] = [width / 2, height / 2];
  const shoulder = x * 0.8 - y;
  return path(
    `M${-x} ${y}V${shoulder}C${-x} ${x * 0.3 - y} ${-x * 0.3} ${x * 0.25 - y} 0 ${-y}` +
      `C${x * 0.3} ${x * 0.25 - y} ${x} ${x * 0.3 - y} ${x} ${shoulder}V${y}z`,
    style,
  );
}

/** An emblem: a wrapped present. */
export function present(paper = paints.turquoise, ribbon = paints.red) {
  const edged = (paint, fill = paint.base) => stroke(paint.line, 1.4, fill);
  return [
    rect(-38, -14, 76, 60, edged(paper), 5),
    rect(24, -13, 13.3, 58, paper.dark, 4),
    rect(-37, -13, 74, 9, paper.dark),
    rect(-8, -14, 16, 60, edged(ribbon)),
    rect(-44, -28, 88, 19, edged(paper), 4),
    rect(-41, -26, 82, 6, paper.light, 3),
    rect(-9, -28, 18, 19, edged(ribbon, ribbon.light)),
    mirrored([
      path('M0-30C-8-52-34-54-31-38C-29-28-12-28 0-30z', edged(ribbon)),
      path('M-6-32C-12-42-24-44-23-38C-22-34-14-32-6-32z', ribbon.dark),
    ]),
    rect(-6.5, -38, 13, 12, edged(ribbon, ribbon.light), 5),
  ];
}
