// The first things seen: the maker's card, then the village with the game's logo and the loading bar.

import * as iso from '../art/iso.js';
import { palette } from '../art/palette.js';
import {
  circle,
  lettering,
  linearGradient,
  path,
  place,
  polygon,
  radialGradient,
  rect,
  stroke,
  svg,
  times,
} from '../art/svg.js';
import { chicken } from '../placeables/animals.js';
import { drawLook } from '../placeables/look.js';
import {
  addPictures,
  barFill,
  caption,
  centred,
  mirrored,
  outlined,
  paints,
  plate,
  tileBand,
  tileStar,
  well,
} from './draw.js';
import * as keys from './keys.js';
import { HEIGHT, splashScene, WIDTH } from './splash-scene.js';
import { emblem, fromSet, sparkle } from './symbols.js';

const { cream, gold, orange, turquoise, walnut, wood } = paints;
const { lapis, leaf, pomegranate, straw } = palette;

const makersCard = svg(WIDTH, HEIGHT, [
  radialGradient(['#17566b', '#0b2a3c'], (fill) => rect(-120, -200, WIDTH + 240, HEIGHT + 400, fill)),
  place(WIDTH / 2, 268, [
    tileStar(0, 0, 84, stroke(gold.base, 5)),
    tileStar(0, 0, 72, turquoise.base),
    circle(0, 0, 36, stroke(cream.light, 13)),
    place(8, 10, [iso.blade(0, 0, 62, 135, stroke(turquoise.base, 5, gold.base), 0.34)]),
  ]),
  lettering(WIDTH / 2, 428, 58, 'Quorvel', { fill: cream.light, letterSpacing: 3 }),
]);

function wordmark() {
  const word = (y, style) => lettering(0, y, 104, 'وردالون', style);
  return centred(420, 180, [
    word(36, stroke(wood.line, 24, wood.line)),
    word(28, stroke(wood.line, 24, wood.line)),
    word(31, stroke(orange.dark, 15, orange.dark)),
    word(28, stroke(cream.light, 15, cream.light)),
    word(30, stroke(orange.dark, 5, orange.dark)),
    linearGradient([gold.light, gold.base, orange.base], (fill) => word(27, stroke(fill, 3.5, fill))),
  ]);
}

const sun = centred(
  190,
  190,
  outlined(
    [
      times(16, (ray) =>
        place(
          0,
          0,
          polygon(
            [
              [-13, -56],
              [0, ray % 2 ? -76 : -88],
              [13, -56],
            ],
            stroke(ray % 2 ? orange.base : gold.base, 4, ray % 2 ? orange.base : gold.base),
          ),
          { rotate: ray * 22.5 },
        ),
      ),
      circle(0, 0, 60, stroke(orange.base, 3, gold.light)),
      tileStar(0, 0, 52, stroke(lapis.base, 3, turquoise.base)),
      tileStar(0, 0, 36, stroke(cream.light, 3, turquoise.light)),
    ],
    2.4,
    wood.line,
  ),
);

/** Leaves and an ear of wheat, growing up to the right from the middle. */
const sprig = centred(
  240,
  240,
  outlined(
    [
      [
        [92, 84],
        [66, 96],
        [16, 84],
      ].map(([angle, length], index) =>
        iso.blade(0, 0, length, angle, stroke(leaf.dark, 1.5, index % 2 ? leaf.base : leaf.light), 0.3),
      ),
      place(
        0,
        0,
        [
          path('M0 0V-90', stroke(straw.dark, 4)),
          iso.blade(0, -88, 26, 0, stroke(straw.dark, 1.2, straw.light), 0.4),
          times(4, (row) => mirrored(iso.blade(0, row * 13 - 86, 26, 38, stroke(straw.dark, 1.2, gold.base), 0.4))),
        ],
        { rotate: 42 },
      ),
    ],
    2.2,
    wood.line,
  ),
);

const fruit = centred(
  64,
  64,
  outlined(
    [path('M-6-13L-11-27L-3-23L0-29L3-23L11-27L6-13z', pomegranate.light), iso.shiny(0, 6, 22, pomegranate)],
    2.2,
    wood.line,
  ),
);

const LOGO_PARTS = {
  sun,
  sprig,
  logo1: wordmark(), // The game frees the splash's page by this picture's name.
  band: centred(270, 52, [tileBand(264, 44), caption(0, -2, 19, 'مزرعه‌ی ایرانی من', turquoise.line)]),
  fruit,
  hen: centred(120, 150, outlined(place(0, 14, drawLook(chicken())), 1.4)),
  butterfly: centred(44, 44, emblem(fromSet('butterfly'), 0, 0, 36)),
  glint: centred(44, 44, sparkle(0, 0, 21)),
};

const LOOP = 4;

/** Rows for the timelines of keys.js, spread evenly over the loop. */
const spread = (values) => values.map((value, index) => [(LOOP * index) / (values.length - 1), value].flat());
const turns = (...angles) => ({ rotate: keys.turns(...spread(angles)) });
const moves = (...points) => ({ translate: keys.moves(...spread(points)) });
const hops = (...heights) => moves(...heights.map((height) => [0, height]));
const swells = (...sizes) => ({ scale: keys.scales(...spread(sizes)) });
const wingBeats = spread(times(17, (beat) => (beat % 2 ? 0.45 : 1))).map(([time, x]) => ({ time, x, y: 1 }));

/** In every animation the sun turns by two of its rays, the sprigs sway and the glint twinkles. */
const BREEZE = {
  sun: {
    rotate: [
      { time: 0, angle: 0 },
      { time: LOOP, angle: -45 },
    ],
  },
  leftSprig: turns(0, 5, 0),
  rightSprig: turns(0, -5, 0),
  glint: { ...swells(0, 0, 1, 0, 0, 0, 0, 0, 0), ...turns(0, 180) },
  butterfly: { ...hops(0, 8, 0), scale: wingBeats },
};

/** The game picks one of these at each start. */
const FLOURISHES = [
  { root: hops(0, 8, 0) },
  { word: swells(1, 1.05, 1, 1.05, 1) },
  { hen: hops(0, 16, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
  { root: turns(0, 2, -2, 0) },
  { butterfly: { ...BREEZE.butterfly, ...moves([0, 0], [70, 36], [170, 20], [80, -10], [0, 0]) } },
  { hen: turns(0, -24, 0, -24, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
  { leftFruit: turns(0, 18, -18, 18, 0), rightFruit: turns(0, -18, 18, -18, 0), band: hops(0, -4, 0) },
];

/** The parts of the logo, back to front. */
const LOGO_LAYOUT = [
  { name: 'sun', part: 'sun', y: 42 },
  { name: 'leftSprig', part: 'sprig', x: -128, y: -32, scaleX: -1 },
  { name: 'rightSprig', part: 'sprig', x: 128, y: -32 },
  { name: 'hen', part: 'hen', x: 104, y: 30 },
  { name: 'band', part: 'band', y: -78 },
  { name: 'word', part: 'logo1' },
  { name: 'leftFruit', part: 'fruit', x: -160, y: -74, rotation: 24 },
  { name: 'rightFruit', part: 'fruit', x: 160, y: -74, rotation: -24 },
  { name: 'butterfly', part: 'butterfly', x: -150, y: 80, rotation: -20 },
  { name: 'glint', part: 'glint', x: 22, y: 46 },
];

function addLogo(pack) {
  for (const [part, picture] of Object.entries(LOGO_PARTS)) {
    pack.picture(`ui/logo/${part}.png`, picture, { group: 'splash' });
  }
  const parts = LOGO_LAYOUT.map(({ part, ...bone }) => ({ ...bone, picture: `ui/logo/${part}.png` }));
  const animations = FLOURISHES.map((bones, index) => [index + 1, { bones: { ...BREEZE, ...bones } }]);
  pack.skeleton('ui/logo/logo1.json', keys.skeletonOf(parts, Object.fromEntries(animations)), 'ui/logo/logo1txt.atlas');
}

export default function (pack) {
  pack.picture('splash.png', splashScene());
  pack.picture('quorvel_logo.png', makersCard);
  addLogo(pack);
  addPictures(
    pack,
    {
      splash_screen_loading_bar: svg(420, 40, [plate(420, 40, wood, 19, 2), place(5, 5, well(410, 30, walnut, 14))]),
      splash_screen_loading_fil: svg(404, 24, barFill(404, 24, paints.lime, 12)),
    },
    { group: 'splash', trim: false },
  );
}
