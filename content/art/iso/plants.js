// Plants, as upright drawings with the origin at their foot.

import { mix, palette } from '../palette.js';
import { circle, clipped, ellipse, group, path, place, round, seededRandom, stroke, times } from '../svg.js';
import { pot } from './round.js';
import { roundShadow } from './space.js';

const { gold, leaf, rose, terracotta, walnut } = palette;

/** A pointed leaf that grows from (x, y), `angle` degrees clockwise from straight up. */
export function blade(x, y, length, angle, style, breadth = 0.3) {
  const [side, middle] = [round(length * breadth), round(-length / 2)];
  return place(x, y, path(`M0 0Q${side} ${middle} 0 ${round(-length)}Q${-side} ${middle} 0 0z`, style), {
    rotate: angle,
  });
}

export function blossom(x, y, size, colour, heart = gold.base) {
  const petals = times(5, (petal) =>
    circle(x + Math.sin(petal * 1.257) * size * 0.6, y - Math.cos(petal * 1.257) * size * 0.6, size * 0.48, colour),
  );
  return [petals, circle(x, y, size * 0.33, heart)];
}

/** `count` evenly strewn points inside an ellipse about the origin, top ones first. */
export function strewn(count, rx, ry, seed = 1) {
  const random = seededRandom(seed);
  return times(count, (index) => {
    const [reach, angle] = [Math.sqrt((index + 0.5) / count), index * 2.4 + seed + random() * 0.5];
    return [Math.cos(angle) * reach * rx, Math.sin(angle) * reach * ry];
  }).sort((a, b) => a[1] - b[1]);
}

/** A mass of leaves about the origin. */
export function foliage(rx, ry, material = leaf, seed = 1) {
  const size = Math.min(rx, ry) * 0.4;
  const clumps = strewn(rx > 24 ? 17 : 8, rx - size * 0.8, ry - size * 0.8, seed).reverse();
  const lit = ([x, y]) => Math.min(1, Math.max(0, 0.5 - (x / rx) * 0.4 - (y / ry) * 0.65));
  return [
    group(
      stroke(material.line, 1.4, material.dark),
      clumps.map(([x, y]) => circle(x, y, size * 1.12)),
    ),
    group(
      { fill: material.dark },
      clumps.map(([x, y]) => circle(x, y, size * 1.12)),
    ),
    clumps.map(([x, y]) => {
      const body = mix(material.dark, material.base, Math.min(1, 0.35 + lit([x, y]) * 1.3));
      const top = mix(body, material.light, 0.15 + lit([x, y]) * 0.7);
      return [
        circle(x + size * 0.08, y + size * 0.12, size, { fill: material.line, opacity: 0.3 }),
        circle(x - size * 0.05, y - size * 0.1, size, body),
        ellipse(x - size * 0.2, y - size * 0.36, size * 0.68, size * 0.56, top),
        [-50, 10, 70].map((angle) =>
          blade(x + angle * size * 0.008 - size * 0.2, y, size * 0.55, 180 - angle, top, 0.45),
        ),
      ];
    }),
  ];
}

export function trunk(height, width, material = walnut) {
  const shape =
    'M-9 1Q-4 -4 -4 -22Q-5 -32 -17 -46L-13 -49Q-4 -40 -1 -34L0 -52H4' +
    'L4 -35Q9 -41 16 -47L19 -43Q6 -31 5 -21Q4 -4 10 1Q0 5 -9 1z';
  return group({ transform: `scale(${round(width / 9)} ${round(height / 50)})` }, [
    path(shape, stroke(material.line, 0.7, material.base)),
    path('M-6 1Q-2 -6 -2.5 -23Q-4 -33 -14 -46Q-1 -34 0 -22Q0 -6 -2 2z', material.light),
  ]);
}

/** A broad-leaved tree about `height` high. */
export function leafyTree(height, material = leaf, seed = 1) {
  return [
    roundShadow(height * 0.32),
    trunk(height * 0.5, height * 0.09),
    place(0, -height * 0.64, foliage(height * 0.43, height * 0.36, material, seed)),
  ];
}

export function cypress(height, material = palette.cypress) {
  const flame = 'M0 -6C-19 -8 -18 -38 -12 -58C-8 -76 -3 -86 3 -100C5 -84 10 -74 13 -56C18 -34 18 -8 0 -6z';
  const tufts = strewn(26, 12, 38, 3).map(([x, y]) =>
    blade(x * (1 + y / 90), y - 42, 11, x * 1.3, x < 1 ? material.light : material.base, 0.26),
  );
  return place(
    0,
    0,
    [
      roundShadow(14),
      path('M-2.5 1L-2 -10H2L2.5 1z', walnut.base),
      clipped(path(flame), [
        path(flame, material.base),
        path('M3 -100C2 -70 8 -40 -2 -5H22V-100z', material.dark),
        group({ opacity: 0.75 }, tufts),
      ]),
      path(flame, stroke(material.line, 0.7)),
    ],
    { scale: height / 100 },
  );
}

/** A shrub, in flower when given a `bloom` colour. */
export function bush(radius, bloom, seed = 1) {
  const flowers =
    bloom &&
    strewn(Math.round(radius / 2), radius * 0.8, radius * 0.55, seed + 1).map(([x, y]) =>
      blossom(x, y - 1, 2.8, bloom),
    );
  return [roundShadow(radius * 0.9), place(0, -radius * 0.6, [foliage(radius, radius * 0.8, leaf, seed), flowers])];
}

export const grassTuft = (size = 8, colour = leaf.base) =>
  [-40, -14, 12, 38].map((angle, index) => blade(angle / 16, 0, size * (index % 3 ? 1 : 0.75), angle, colour, 0.18));

/** A pot of geraniums. */
export function flowerPot(bloom = rose.base, material = terracotta) {
  const flowers = [
    [-4, -1],
    [3, -4],
    [4, 2],
  ].map(([x, y]) => blossom(x, y, 2.8, bloom));
  return [roundShadow(6), pot(6.5, 8, material, palette.soil.dark), place(0, -15, [foliage(9, 8), flowers])];
}
