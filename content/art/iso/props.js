// Small things that stand about a yard. Those without a point are upright drawings with the origin at their foot.

import { emoji } from '../emoji.js';
import { INK, palette } from '../palette.js';
import { circle, ellipse, faded, line, path, place, polygon, rect, star, stroke, times } from '../svg.js';
import { strewn } from './plants.js';
import { box, post, tray } from './solids.js';
import { at, boxShadow, project, roundShadow } from './space.js';
import { bricks, planks } from './surfaces.js';

const { cream, gold, iron, lapis, leaf, pomegranate, sand, straw, turquoise, walnut, water, wood } = palette;

/** A round signboard about the origin. `emblem` is an icon name, or a drawing 32 across. */
export function sign(emblem, radius = 19, rim = turquoise) {
  return place(
    0,
    0,
    [
      star(1, 1.5, 23, 20, 12, stroke(rim.line, 2, rim.line)),
      star(0, 0, 23, 20, 12, stroke(rim.base, 1.4, rim.base)),
      circle(0, 0, 17.5, stroke(gold.base, 1.5, cream.light)),
      typeof emblem === 'string' && !emblem.startsWith('<')
        ? emoji(emblem, 0, 0, 26)
        : place(0, 0, emblem, { scale: 0.8 }),
    ],
    { scale: radius / 22 },
  );
}

export const shiny = (x, y, radius, material) => [
  circle(x, y, radius, stroke(material.dark, 0.6, material.base)),
  circle(x - radius * 0.3, y - radius * 0.35, radius * 0.32, material.light),
];

/** A mound of round things, such as fruit. */
export const heap = (radius, material, size = 3) =>
  strewn(Math.round((radius / size) ** 2 * 1.1), radius - size / 2, radius / 2.2).map(([x, y]) =>
    shiny(x, y - (radius - Math.abs(x)) * 0.3, size, material),
  );

/** An open sack heaped with something of the given material. */
export function sack(contents = straw, cloth = sand) {
  return [
    roundShadow(9),
    path('M-8 -14Q-11.5 -6 -10 0L-11 3Q0 6.5 11 3L10 0Q11.5 -6 8 -14z', stroke(cloth.line, 0.7, cloth.base)),
    path('M3 -12Q7 -4 3 4.5L10.5 2.7L9.7 0Q11 -6 7.7 -14z', cloth.dark),
    path('M-6 -9q-1.5 4 -1 8', stroke(cloth.light, 1.6)),
    path('M-3 -9q-1 6 -0.5 13.3M-0.5 -9q-0.5 6 0 13.5', stroke(pomegranate.base, 0.9)),
    ellipse(0, -14, 8, 3.8, stroke(cloth.line, 4, contents.dark)),
    ellipse(0, -14, 8, 3.8, stroke(cloth.light, 2.8)),
    path('M-7 -14.5Q-3 -21.5 0 -21.5Q3 -21.5 7 -14.5Q0 -9.5 -7 -14.5z', contents.base),
    path('M-6 -14.5Q-3 -21 0 -21L-1 -13z', contents.light),
  ];
}

/** A wooden crate; with `fruit` it is open and heaped. */
export function crate([u, v, z = 0], side = 16, fruit = undefined) {
  const height = fruit ? side * 0.55 : side;
  const frame = [
    rect(-side / 2 + 1, -height + 1, side - 2, height - 2, stroke(wood.light, 1.5)),
    !fruit &&
      line(
        [
          [-side / 2 + 1, -1],
          [side / 2 - 1, -height + 1],
        ],
        wood.light,
        1.5,
      ),
  ];
  return [
    z === 0 && boxShadow([u, v], [side, side, height]),
    box([u, v, z], [side, side, height], wood, { texture: planks, left: frame, right: faded(0.5, frame) }),
    fruit && at([u + side / 2, v + side / 2, z + height], heap(side * 0.75, fruit)),
  ];
}

export function hayBale([u, v, z = 0], [du, dv] = [24, 15]) {
  const twine = (y, height) => [-0.25, 0.25].map((x) => rect(x * du - 0.6, y, 1.2, height, walnut.light));
  const stalks = (width) =>
    faded(
      0.4,
      times(4, (row) =>
        line(
          [
            [-width / 2 + 1 + (row % 2) * 4, -2 - row * 2.7],
            [width / 2 - 5 + (row % 2) * 4, -2 - row * 2.7],
          ],
          straw.line,
          0.5,
        ),
      ),
    );
  return box([u, v, z], [du, dv, 12], straw, {
    left: [stalks(du), twine(-12, 12)],
    right: stalks(dv),
    top: twine(-dv / 2, dv),
  });
}

/** A stack of firewood, seen from its cut ends. */
export function logs() {
  const ends = [
    [-8, -7],
    [0, -3],
    [8, 1],
    [-4, -12],
    [4, -8],
    [0, -17],
  ];
  return [
    roundShadow(13),
    ends.map(([x, y]) => [
      line(
        [
          [x, y],
          [x + 13, y - 6.5],
        ],
        walnut.line,
        8.4,
      ),
      line(
        [
          [x, y],
          [x + 13, y - 6.5],
        ],
        walnut.light,
        7,
      ),
      circle(x, y, 3.8, stroke(walnut.base, 0.8, straw.light)),
      circle(x, y, 1.6, stroke(wood.base, 0.6)),
    ]),
  ];
}

/** A table with a cloth of the given material. */
export function table([u, v, z = 0], [du, dv], cloth = wood, height = 13) {
  const legs = [
    [du - 2, 2],
    [2, dv - 2],
    [2, 2],
  ].map(([a, b]) => post([u + a, v + b, z], height - 3, walnut, 3));
  return [boxShadow([u, v], [du, dv, height]), legs, box([u, v, z + height - 3], [du, dv, 3], cloth)];
}

/** A pool with a tiled kerb. */
export function pool([u, v, z = 0], [du, dv], kerb = turquoise) {
  const ripples = [
    [-8, 2, 7],
    [7, -1, 5],
  ].map(([x, y, r]) => ellipse(x, y, r, r / 2.4, stroke(water.light, 0.9)));
  return [
    tray([u, v, z], [du, dv, 7], kerb, water.base, { depth: 2.5, texture: bricks }),
    at([u + du / 2, v + dv / 2, z + 5], ripples),
  ];
}

/** A lantern that hangs from the origin. */
export const lantern = () => [
  circle(0, 11, 10, { fill: gold.light, opacity: 0.3 }),
  line(
    [
      [0, 0],
      [0, 4],
    ],
    iron.line,
    1,
  ),
  polygon(
    [
      [-4.5, 7],
      [4.5, 7],
      [3, 16],
      [-3, 16],
    ],
    stroke(iron.line, 1, gold.light),
  ),
  ellipse(0, 12, 1.4, 2.6, palette.saffron.base),
  polygon(
    [
      [-6, 7],
      [0, 2.5],
      [6, 7],
    ],
    stroke(iron.line, 0.8, iron.dark),
  ),
];

/** A string of pennants between two points. */
export function bunting(from, to, sag = 9) {
  const [[x1, y1], [x2, y2]] = [project(from), project(to)];
  const count = Math.round(Math.abs(x2 - x1) / 9);
  const spot = (step) => {
    const t = step / count;
    return [x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + sag * 4 * t * (1 - t)];
  };
  const colours = [pomegranate, gold, turquoise, leaf, lapis];
  return [
    times(count, (step) => {
      const [x, y] = spot(step + 0.5);
      return polygon([spot(step + 0.08), spot(step + 0.92), [x, y + 9]], colours[step % colours.length].base);
    }),
    line(times(count + 1, spot), INK, 0.7),
  ];
}

/** A spoked wheel about the origin. */
export function wheel(radius, material = wood, spokes = 8) {
  return [
    times(spokes, (spoke) =>
      place(
        0,
        0,
        line(
          [
            [0, 0],
            [0, radius],
          ],
          material.dark,
          radius * 0.12,
        ),
        { rotate: (spoke * 360) / spokes },
      ),
    ),
    circle(0, 0, radius, stroke(material.line, radius * 0.26)),
    circle(0, 0, radius, stroke(material.light, radius * 0.15)),
    circle(0, 0, radius * 0.2, stroke(iron.line, 0.6, iron.base)),
  ];
}

/** A boulder about `size` in half-width. */
export function rock(size, material = palette.stone) {
  return place(
    0,
    0,
    [
      polygon(
        [
          [-20, 0],
          [-17, -14],
          [-7, -24],
          [8, -22],
          [18, -11],
          [20, 1],
          [4, 8],
          [-11, 6],
        ],
        stroke(material.line, 14 / size, material.base),
      ),
      polygon(
        [
          [3, -11],
          [8, -22],
          [18, -11],
          [20, 1],
          [4, 8],
        ],
        material.dark,
      ),
      polygon(
        [
          [-17, -14],
          [-7, -24],
          [8, -22],
          [11, -16],
          [3, -10],
          [-8, -9],
        ],
        material.light,
      ),
    ],
    { scale: size / 20 },
  );
}
