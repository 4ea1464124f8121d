// Larger parts that several buildings share.

import {
  box, boxShadow, courses, crate, cylinder, diamondRow, edge, facet, lathe, LEFT, onWall, planks, post,
} from '../art/iso.js';
import { palette } from '../art/palette.js';
import { line, path, place, polygon, star, stroke, times } from '../art/svg.js';

const { gold, lapis, plaster, walnut, wood } = palette;

export function ladder(foot, top) {
  const rail = (shift) => [foot, top].map(([u, v, z]) => [u, v + shift, z]);
  const rungs = times(Math.floor(top[2] / 8), (rung) => {
    const [u, v, z] = foot.map((value, axis) => value + ((top[axis] - value) * (rung + 0.7) * 8) / top[2]);
    return edge(
      [
        [u, v, z],
        [u, v + 10, z],
      ],
      wood.light,
      1.8,
    );
  });
  return [edge(rail(10), walnut.base, 2.4), rungs, edge(rail(0), walnut.base, 2.4)];
}

/** A swallow-tailed banner hanging from the origin. */
export const banner = (cloth, length = 34) => [
  polygon(
    [
      [-8, 0],
      [8, 0],
      [8, length],
      [0, length - 7],
      [-8, length],
    ],
    stroke(gold.base, 1, cloth.base),
  ),
  star(0, length * 0.38, 5.5, 3, 8, gold.light),
  line(
    [
      [-10, 0],
      [10, 0],
    ],
    walnut.base,
    2,
  ),
];

export function battlements([u, v, z], [du, dv], material) {
  const merlon = (point) => box(point, [8, 8, 7], material);
  const row = (length, point) =>
    times(Math.round(length / 16) + 1, (index) => merlon(point((length - 8) * (1 - index / Math.round(length / 16)))));
  return [
    row(du, (along) => [u + along, v + dv - 8, z]),
    row(dv, (along) => [u + du - 8, v + along, z]),
    row(du, (along) => [u + along, v, z]),
    row(dv, (along) => [u, v + along, z]),
  ];
}

export const roundTower = (radius, height, material) => [
  lathe(
    [
      [radius * 1.1, 0],
      [radius, height],
    ],
    material,
    (surface) => [
      courses(Math.round(height / 6), material)(surface),
      diamondRow(surface, 0.8, 5 / height, 6, lapis.base),
    ],
  ),
  place(0, -height, cylinder(radius * 1.18, 6, plaster)),
];

/** A stall under a striped canopy, with a crate of each of the `goods`. */
export function stall([u, v], cloth, goods) {
  const [du, dv] = [goods.length * 19 + 4, 26];
  const stripes = goods.length * 2 + 1;
  const canopy = times(stripes, (index) => {
    const [near, far] = [index, index + 1].map((step) => u - 3 + ((du + 6) * step) / stripes);
    const tone = index % 2 ? plaster : cloth;
    return [
      facet(
        [
          [near, v + 2, 48],
          [far, v + 2, 48],
          [far, v + dv + 4, 56],
          [near, v + dv + 4, 56],
        ],
        stroke(cloth.line, 0.4, tone.base),
      ),
      onWall(
        LEFT,
        [(near + far) / 2, v + 2, 48],
        path(`M${(near - far) / 2} 0v2a4 4 0 0 0 ${far - near} 0v-2z`, tone.dark),
      ),
    ];
  });
  return [
    boxShadow([u, v], [du, dv, 30]),
    [du, 0].map((along) => post([u + along, v + dv], 54, walnut, 3)),
    box([u, v], [du, 20, 12], wood, { texture: planks }),
    goods.map((fruit, index) => crate([u + du - 19 * (index + 1), v + 1, 12], 16, fruit)),
    [du, 0].map((along) => post([u + along, v + 3], 48, walnut, 3)),
    canopy,
  ];
}
