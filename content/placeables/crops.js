// Fields. A crop is one plant drawn in three stages and set out in rows on the ridges of the plot.

import { at, blade, blossom, onGround, shiny, strewn } from '../art/iso.js';
import { palette, tones } from '../art/palette.js';
import { circle, ellipse, line, path, place, rect, stroke, times } from '../art/svg.js';
import { part, wave } from './motions.js';

const { cypress, gold, leaf, pomegranate, rose, saffron, soil, straw, walnut, water, white } = palette;

const ROWS = [50, 32, 14];
const SPOTS = ROWS.flatMap((v) => ROWS.map((u) => [u, v, 4]));
const YOUNG = tones('#79c447');
const WITHERED = tones('#a08558');

function plot(furrow = soil.dark) {
  const slab = (style) => rect(1.5, 1.5, 61, 61, style, 6);
  const ridge = (v, z, breadth, fill) => onGround([5, v, z], rect(0, -breadth / 2, 54, breadth, fill, breadth / 2));
  return [
    onGround([0, 0, -0.5], slab(soil.line)),
    onGround([0, 0, 2], [slab(stroke(soil.light, 1, soil.base)), rect(4, 4, 56, 56, furrow, 4)]),
    ROWS.map((v) => [ridge(v, 2, 14, soil.base), ridge(v + 1, 4, 9, soil.light)]),
    at(
      [32, 32, 4],
      strewn(14, 40, 19).map(([x, y], index) => ellipse(x, y, 1.4, 0.8, index % 2 ? soil.dark : '#c48f5c')),
    ),
  ];
}

const veined = (tone, index = 0) => stroke(tone.line, 0.35, [tone.base, tone.light, tone.dark][index % 3]);

/** Leaves that fan out from (0, y). */
const fan = (count, length, spread, tone, breadth = 0.25, y = 0) =>
  times(count, (index) => {
    const side = (index % 2 ? 1 : -1) * (1 - Math.floor(index / 2) / (count / 2));
    return blade(side * 2, y, length * (1 - Math.abs(side) * 0.2), side * spread, veined(tone, index + 2), breadth);
  });

/** A stand of stalks, each drawn by `stalk(index)`. */
const stand = (count, width, stalk) =>
  times(count, (index) => {
    const side = ((index * 3) % count) / (count - 1) - 0.5;
    return place(side * width, (index / count) * 5 - 2.5, stalk(index), { rotate: side * 20 });
  });

const shrub = (tone, height, breadth = 0.4) => [
  line(
    [
      [0, 0],
      [0, -height * 0.7],
    ],
    tone.line,
    1.6,
  ),
  [0.6, 0.38, 0.14].map((level) => fan(5, height * 0.5, 82, tone, breadth, -height * level)),
];

const borne = (spots, draw) => spots.map(([x, y]) => place(x, y, draw));

// Each plant is `(tone, ripe) => drawing`, where `tone` is the green or brown of its stage.
const PLANTS = {
  wheat: (tone, ripe) =>
    stand(8, 24, (index) => {
      const [ear, height] = [ripe ? tones('#f5c53f') : tone, 17 + (index % 3) * 3];
      return [
        line(
          [
            [0, 0],
            [0, -height],
          ],
          ear.dark,
          1.3,
        ),
        blade(0, -3, 12, index % 2 ? 30 : -30, ear.base, 0.14),
        blade(0, -height + 2, 15, 0, stroke(ear.line, 0.4, index % 2 ? ear.light : ear.base), 0.36),
        path(
          `M-1.8 ${-height - 4}l1.8 2l1.8 -2M-1.8 ${-height - 7.5}l1.8 2l1.8 -2M0 ${-height - 12}v-4`,
          stroke(ear.dark, 0.6),
        ),
      ];
    }),
  corn: (tone, ripe) => [
    line(
      [
        [0, 0],
        [0, -40],
      ],
      tone.dark,
      2.4,
    ),
    [-4, -14, -25].map((y) => fan(2, 23 + y / 4, 55, tone, 0.2, y)),
    fan(3, 10, 30, ripe ? straw : tone, 0.14, -39),
    ripe &&
      [
        [1, -10, 26],
        [-1, -19, -24],
      ].map(([x, y, angle]) =>
        place(
          x,
          y,
          [
            ellipse(0, -9, 3.8, 8.5, stroke(gold.dark, 0.6, gold.base)),
            line(
              [
                [-1, -14],
                [-1, -6],
              ],
              gold.light,
              1.4,
            ),
            fan(2, 11, 14, tone),
          ],
          { rotate: angle },
        ),
      ),
  ],
  carrot: (tone, ripe) => [
    ripe && [
      path('M-4 3Q-8 -9 0 -9Q8 -9 4 3Q0 5 -4 3z', stroke(saffron.line, 0.6, saffron.base)),
      path('M-4 -4h4M0 0h3', stroke(saffron.dark, 0.8)),
    ],
    fan(7, 19, 52, tone, 0.2, ripe ? -8 : 0),
  ],
  sugarcane: (tone, ripe) =>
    stand(4, 15, (index) => {
      const [cane, joints] = [ripe ? tones('#c9c052') : tone, 4 + (index % 2)];
      return [
        times(joints, (joint) => rect(-1.8, -7.5 * (joint + 1), 3.6, 7.5, veined(cane, index), 1.2)),
        fan(4, 17, 62, tone, 0.14, -7.3 * joints),
      ];
    }),
  cotton: (tone, ripe) => [
    shrub(tone, 24),
    ripe &&
      borne(
        [
          [-8, -13],
          [7, -16],
          [-1, -25],
        ],
        [
          [
            [-2.6, 0],
            [2.6, 0],
            [0, -3],
          ].map(([x, y]) => circle(x, y, 3.7, stroke(white.dark, 0.6, white.light))),
          path('M-3 3l3 -1.5l3 1.5l-3 2z', walnut.base),
        ],
      ),
  ],
  tomato: (tone, ripe) => [
    line(
      [
        [1, 0],
        [1, -35],
      ],
      straw.dark,
      1.6,
    ),
    shrub(tone, 27),
    ripe &&
      borne(
        [
          [-7, -9],
          [7, -13],
          [-2, -22],
        ],
        [shiny(0, 0, 4.6, tones('#ee4130', '#ff9d84')), path('M-2.5 -4.5l2.5 1l2.5 -1', stroke(leaf.dark, 1.3))],
      ),
  ],
  rice: (tone, ripe) => [
    fan(11, 25, 44, ripe ? tones('#a9c64a') : tone, 0.09),
    ripe &&
      [-1, 0.4, 1].map((side) => [
        path(`M0 -8Q${side * 3} -36 ${side * 13} -22`, stroke(straw.dark, 0.8)),
        [
          [4, -25],
          [7, -27],
          [10, -26],
          [12.5, -23],
          [14, -19],
        ].map(([x, y]) => ellipse(side * x, y, 1.7, 2.3, stroke(straw.dark, 0.4, palette.cream.base))),
      ]),
  ],
  rose: (tone, ripe) => [
    shrub(tone, 24),
    ripe &&
      borne(
        [
          [-8, -12],
          [8, -15],
          [-1, -24],
        ],
        [blossom(0, 0, 6, rose.base, rose.dark), path('M-2.5 0a2.5 2.5 0 1 1 2.5 2.5', stroke(rose.light, 1.1))],
      ),
  ],
  potato: (tone, ripe) => [
    shrub(tone, 19, 0.5),
    ripe && [
      borne(
        [
          [-5, -18],
          [6, -15],
        ],
        blossom(0, 0, 2.8, white.light),
      ),
      borne(
        [
          [-6, 0],
          [5, 2],
        ],
        [
          ellipse(0, 0, 5.6, 4.2, stroke(soil.dark, 0.6, '#e3b877')),
          circle(-2, -1, 0.6, soil.base),
          circle(2, 1, 0.6, soil.base),
        ],
      ),
    ],
  ],
  saffron: (tone, ripe) => [
    fan(9, 16, 70, tone, 0.08),
    ripe &&
      borne(
        [
          [-6, -6],
          [6, -4],
          [0, -11],
        ],
        [fan(5, 13, 42, tones('#a875dc'), 0.4), path('M0 -4l-3 -8M0 -4v-10M0 -4l3 -8', stroke('#ee3b1e', 1.1))],
      ),
  ],
  coffee: (tone, ripe) => [
    shrub(ripe ? cypress : tone, 33, 0.3),
    ripe &&
      borne(
        [
          [-7, -10],
          [7, -15],
          [-4, -22],
          [3, -30],
        ],
        [
          [-2, 0],
          [2, 0.5],
          [0, -3],
        ].map(([x, y]) => shiny(x, y, 2.2, pomegranate)),
      ),
  ],
  cocoa: (tone, ripe) => [
    line(
      [
        [0, 0],
        [0, -27],
      ],
      walnut.base,
      3.2,
    ),
    fan(7, 19, 105, tone, 0.36, -27),
    ripe &&
      [
        [-2, -19, 200, gold],
        [2, -16, 160, saffron],
      ].map(([x, y, angle, pod]) => [
        blade(x, y, 15, angle, stroke(pod.line, 0.6, pod.base), 0.56),
        blade(x, y, 15, angle, pod.light, 0.14),
      ]),
  ],
};

const STAGES = {
  unripe: { tone: YOUNG, scale: 0.68, sway: 4 },
  ripe: { tone: leaf, scale: 1, sway: 4 },
  decayed: { tone: WITHERED, scale: 0.72, sway: 1, rotate: 24 },
};

export const garden = () => ({ flat: true, body: plot() });

export const sownGarden = () => ({
  flat: true,
  body: [plot(), SPOTS.map((spot) => at(spot, [ellipse(0, 0, 5, 2.4, soil.dark), fan(2, 9, 42, YOUNG, 0.42, -1)]))],
});

export function crop(key, stage) {
  const { tone, scale, sway, rotate } = STAGES[stage];
  const plant = place(0, 0, PLANTS[key](tone, stage === 'ripe'), { scale, rotate });
  return {
    flat: true,
    states: { idle: 3.2, working: 3.2 },
    body: plot(key === 'rice' && stage !== 'decayed' ? water.dark : undefined),
    parts: SPOTS.map((spot) =>
      part(spot, plant, {
        reach: 60,
        motion: (t) => ({ angle: sway * wave(t, 1, (spot[0] - spot[1]) / 160) }),
      }),
    ),
  };
}
