// Fruit trees: in leaf, in blossom while the fruit grows, and laden.

import { at, blossom, foliage, grassTuft, roundShadow, shiny, strewn, trunk } from '../art/iso.js';
import { palette, tones } from '../art/palette.js';
import { ellipse, path, place, stroke } from '../art/svg.js';
import { part, swing } from './motions.js';

const { leaf, pomegranate, rose, saffron, soil, walnut, white } = palette;
const CENTRE = [32, 32];

const KINDS = {
  apple: {
    crown: [54, 45],
    leaves: tones('#66b343', '#a0d85c'),
    bloom: white.light,
    fruit: [
      shiny(0, 0, 6, tones('#ea4238', '#ffb09a')),
      path('M0 -5l1 -4', stroke(walnut.base, 1.3)),
      ellipse(4, -8, 2.8, 1.4, leaf.light),
    ],
  },
  pomegranate: {
    crown: [56, 39],
    leaves: tones('#4c9c45', '#86c657'),
    bloom: '#ff6a45',
    fruit: [path('M-2 4l-1.5 5l3.5 -1.5l3.5 1.5l-1.5 -5z', pomegranate.dark), shiny(0, 0, 6.4, pomegranate)],
  },
  cherry: {
    crown: [47, 50],
    leaves: tones('#7ab648', '#b4dc68'),
    bloom: rose.light,
    fruit: [
      path('M-4 2L1 -7L4 3', stroke(leaf.line, 1)),
      shiny(-4, 2, 3.8, tones('#b01835')),
      shiny(4, 3, 3.8, tones('#b01835')),
    ],
  },
  orange: {
    crown: [50, 47],
    leaves: tones('#35904c', '#6cba5a'),
    bloom: palette.cream.light,
    fruit: shiny(0, 0, 6.2, saffron),
  },
};

/** `stage` is "unripe", "ripe", or nothing for a tree that bears nothing. */
export function tree(key, stage) {
  const {
    crown: [rx, ry],
    leaves,
    bloom,
    fruit,
  } = KINDS[key];
  const spread = (count, draw) => strewn(count, rx * 0.8, ry * 0.76, 2).map(([x, y]) => place(x, y - ry + 12, draw));
  const load = { unripe: () => spread(24, blossom(0, 0, 4, bloom)), ripe: () => spread(12, fruit) }[stage];
  const fork = [...CENTRE, 44];
  return {
    states: { idle: 4, working: 4 },
    body: at(CENTRE, [
      ellipse(0, 0, 25, 12, stroke(soil.light, 2, soil.base)),
      roundShadow(36),
      trunk(56, 11),
      place(-17, 7, grassTuft()),
    ]),
    parts: [
      part(fork, place(0, 12 - ry, foliage(rx, ry, leaves, rx)), { name: 'crown', reach: 100, motion: swing(1.6) }),
      ...(load ? [part(fork, load(), { parent: 'crown', reach: 100 })] : []),
    ],
  };
}
