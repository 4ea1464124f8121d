// The journey to another farm: clouds close over the screen, and a hen flies through them on a carpet.

import { palette } from '../art/palette.js';
import { group, line, linearGradient, place, rect, stroke, svg, times } from '../art/svg.js';
import { chicken } from '../placeables/animals.js';
import { drawLook } from '../placeables/look.js';
import { centred, diamond, mirrored, outlined, paints, rosette } from './draw.js';
import { fades, moves, skeletonOf } from './keys.js';
import { cloud } from './sky.js';

const { cream, gold } = paints;
const { lapis, pomegranate } = palette;

/** The sky is a small picture, stretched past the 1026 by 770 that must be hidden. */
const SKY = { side: 40, scaleX: 27, scaleY: 21 };
const SWEEP = 0.6;
const LOOP = 2.4;

const carpet = [
  mirrored(
    times(11, (thread) =>
      line(
        [
          [100, thread * 12 - 60],
          [112, thread * 12 - 60],
        ],
        cream.base,
        5,
      ),
    ),
  ),
  rect(-102, -66, 204, 132, lapis.base, 4),
  rect(-88, -52, 176, 104, stroke(gold.base, 4, pomegranate.base)),
  mirrored([
    diamond(62, 0, 16, cream.base),
    diamond(62, 0, 8, lapis.base),
    [-36, 36].map((y) => diamond(72, y, 8, gold.base)),
  ]),
  rosette(0, 0, 36),
];

const PARTS = {
  sky: svg(
    SKY.side,
    SKY.side,
    linearGradient(['#55b8f2', '#c9eefc'], (fill) => rect(0, 0, SKY.side, SKY.side, fill)),
  ),
  cloud: centred(450, 270, outlined(place(0, 0, cloud, { scale: 1.5 }), 2.2, '#b9def6')),
  rider: centred(320, 240, [
    outlined(group({ transform: 'matrix(1 -0.06 -0.45 0.42 0 50)' }, carpet), 2),
    place(0, 54, drawLook(chicken()), { scale: 2 }),
  ]),
};

const pathOf = (part) => `ui/visit_loading/${part}.png`;

/** x, y and scale of the clouds at rest. Each comes from, and leaves to, its own side. */
const CLOUDS = [
  [-200, 300, 1.1],
  [260, 320, 1.2],
  [-450, 170, 1.2],
  [470, 130, 1.1],
  [-430, -110, 1],
  [440, -130, 1.15],
  [-330, -290, 1.5],
  [360, -320, 1.5],
  [20, -310, 1.3],
].map(([x, y, scale], index) => ({ name: `cloud${index}`, picture: pathOf('cloud'), x, y, scale }));

const glide = (seconds, ...points) => ({
  translate: moves(...points.map((point, index) => [(seconds * index) / (points.length - 1), ...point])),
});
const fade = (from, to) => ({ sky: fades([0, from], [SWEEP, to]) });
const eachCloud = (motion) => Object.fromEntries(CLOUDS.map(({ name, x }) => [name, motion(Math.sign(x))]));
const REST = [0, 0];

const animations = {
  in: {
    bones: { ...eachCloud((side) => glide(SWEEP, [side * 850, 0], REST)), rider: glide(SWEEP, [-700, -90], REST) },
    slots: fade(0, 1),
  },
  idle: {
    bones: { ...eachCloud((side) => glide(LOOP, REST, [side * 22, 0], REST)), rider: glide(LOOP, REST, [8, 22], REST) },
  },
  out: {
    bones: { ...eachCloud((side) => glide(SWEEP, REST, [side * 850, 0])), rider: glide(SWEEP, REST, [700, 140]) },
    slots: fade(1, 0),
  },
};

export default function (pack) {
  for (const [part, picture] of Object.entries(PARTS)) pack.picture(pathOf(part), picture, { group: 'visit' });
  const parts = [
    { name: 'sky', picture: pathOf('sky'), scaleX: SKY.scaleX, scaleY: SKY.scaleY },
    ...CLOUDS,
    { name: 'rider', picture: pathOf('rider'), y: 20 },
  ];
  pack.skeleton('ui/visit_loading/Loading.json', skeletonOf(parts, animations), 'ui/visit_loading/Loadingtxt.atlas');
}
