// The village in the morning sun, behind the loading bar. A wide screen shows only the rows from 104 to 536.

import * as iso from '../art/iso.js';
import { mix, palette } from '../art/palette.js';
import {
  blurred,
  circle,
  clipped,
  ellipse,
  faded,
  linearGradient,
  path,
  place,
  radialGradient,
  rect,
  seededRandom,
  stroke,
  svg,
  times,
} from '../art/svg.js';
import { homes, wildThings } from '../ground/scenery.js';
import { chicken, cow, sheep } from '../placeables/animals.js';
import { crop } from '../placeables/crops.js';
import { cart, dovecote, hayBale, pavilion, scarecrow, windmill } from '../placeables/decorations.js';
import { bakery } from '../placeables/factories/index.js';
import { drawLook } from '../placeables/look.js';
import { silo, townHall } from '../placeables/specials.js';
import { paving } from '../placeables/yard.js';
import { cloud } from './sky.js';

export const [WIDTH, HEIGHT] = [960, 640];
const { cypress, gold, grass, leaf, pomegranate, rose, sand, white } = palette;
const HAZE = '#e6f6ee';

const sky = [
  linearGradient(
    [
      [0, '#3fa9ee'],
      [0.55, '#93dafa'],
      [1, '#fff3cf'],
    ],
    (fill) => rect(0, 0, WIDTH, 330, fill),
  ),
  radialGradient(
    [
      [0, '#fffbe0', 1],
      [0.3, '#fff3b8', 0.75],
      [1, '#fff3b8', 0],
    ],
    (fill) => circle(120, 170, 190, fill),
  ),
  circle(120, 170, 34, '#fffdf0'),
  [
    [60, 70, 0.55],
    [270, 36, 0.36],
    [720, 56, 0.5],
    [915, 135, 0.45],
    [215, 215, 0.38],
    [630, 190, 0.3],
  ].map(([x, y, scale]) => place(x, y, cloud, { scale })),
];

const PEAK = 'M590 320Q710 250 772 152Q788 138 804 152Q870 250 1000 310V330H590z';

const mountains = [
  path('M0 262L60 232L112 254L190 222L280 268L370 246L470 280L580 240L680 275L960 240V340H0z', '#aecdec'),
  linearGradient(['#8ea6dc', '#b5cfe8'], (fill) => path(PEAK, fill)),
  clipped(path(PEAK), [
    path('M700 130H880V212L842 226L828 204L812 232L792 206L772 234L760 208L738 222L700 205z', '#ffffff'),
    path('M792 140Q800 230 850 330H1000V140z', { fill: '#4a5fae', opacity: 0.2 }),
  ]),
];

const hill = (course, top, bottom) => linearGradient([top, bottom], (fill) => path(`${course}V${HEIGHT}H0z`, fill));

const land = [
  hill('M0 286Q130 250 300 288T620 290T960 280', mix(grass.base, HAZE, 0.45), grass.dark),
  [
    [150, 278],
    [164, 280],
    [330, 298],
    [345, 301],
    [575, 303],
    [590, 300],
    [604, 298],
    [905, 280],
  ].map(([x, y], index) =>
    place(x, y, iso.cypress(30 + (index % 3) * 7, { ...cypress, base: mix(cypress.base, HAZE, 0.2) })),
  ),
  hill('M0 318Q200 290 440 318T960 306', mix(grass.light, gold.light, 0.25), grass.dark),
];

const LANE =
  'M478 321Q545 345 478 378Q380 430 440 500Q480 560 370 640H640Q660 550 560 485Q480 430 540 384Q590 340 480 321z';
const lane = [path(LANE, stroke(mix(sand.dark, grass.base, 0.4), 5)), path(LANE, sand.light)];

function meadowFlowers() {
  const random = seededRandom(5);
  const colours = [white.light, pomegranate.light, gold.light, rose.light];
  return times(260, (index) => {
    const [x, depth] = [random() * WIDTH, random()];
    const plant = index % 3 ? iso.grassTuft(8) : iso.blossom(0, 0, 3.2, colours[index % 4]);
    return place(x, 330 + depth * 310, plant, { scale: 0.45 + depth * 0.8 });
  });
}

/** Plots of one crop, back ones first. */
const field = (key, columns, rows) =>
  times(columns, (column) =>
    times(rows, (row) => iso.at([(columns - 1 - column) * 64, (rows - 1 - row) * 64], drawLook(crop(key, 'ripe')))),
  );

const wild = (name) => wildThings[`${name}.png`].body;
const home = (name) => homes[`${name} house.png`].body;
const paved = (look) => [paving([4, 4]), drawLook(look)];

/** What stands in the scene: x, y, scale, drawing, and whether it is mirrored. */
const standing = () => [
  [395, 338, 0.3, home('tall')],
  [335, 348, 0.34, home('domed')],
  [612, 344, 0.32, home('tiled')],
  [672, 340, 0.42, drawLook(dovecote())],
  [432, 345, 0.34, wild('cypresses')],
  [268, 340, 0.4, wild('almond tree')],
  [60, 352, 0.7, drawLook(windmill())],
  [868, 362, 0.55, drawLook(silo())],
  [935, 360, 0.6, wild('golden tree')],
  [575, 372, 0.42, wild('pomegranate tree')],
  [378, 400, 0.5, drawLook(pavilion())],
  [108, 385, 0.62, wild('cypresses')],
  [745, 436, 0.72, drawLook(townHall())],
  [222, 440, 0.82, paved(bakery())],
  [632, 420, 0.6, wild('cypress')],
  [880, 440, 0.75, wild('almond tree')],
  [30, 450, 0.85, wild('pomegranate tree')],
  [590, 440, 0.7, drawLook(cart())],
  [372, 450, 0.9, drawLook(sheep()), true],
  [318, 474, 0.9, drawLook(sheep())],
  [690, 492, 1.2, drawLook(cow())],
  [940, 470, 0.9, drawLook(hayBale())],
  [862, 560, 0.8, field('rose', 2, 2)],
  [120, 580, 0.85, field('wheat', 2, 2)],
  [252, 548, 1, drawLook(scarecrow())],
  [735, 566, 1.1, drawLook(chicken()), true],
  [305, 590, 1.15, drawLook(chicken())],
  [20, 660, 1.7, wild('rose bush')],
  [930, 668, 1.8, wild('rose bush')],
  [835, 672, 1.3, wild('shrub')],
  [130, 680, 1.3, wild('shrub')],
];

/** Deepens the bottom, where the hints are written. */
const shade = linearGradient(
  [
    [0, leaf.line, 0],
    [1, leaf.line, 0.45],
  ],
  (fill) => rect(0, 470, WIDTH, 170, fill),
);

export const splashScene = () =>
  svg(WIDTH, HEIGHT, [
    sky,
    mountains,
    land,
    faded(0.35, blurred(14, ellipse(300, 420, 260, 50, gold.light))),
    meadowFlowers(),
    lane,
    standing().map(([x, y, scale, drawing, flip]) => place(x, y, drawing, { scale, flip })),
    shade,
  ]);
