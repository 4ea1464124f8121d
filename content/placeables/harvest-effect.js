// What jumps out of a field when it is reaped: a full sack or a crate, in a burst of leaves.

import { blade, crate, sack } from '../art/iso.js';
import { palette } from '../art/palette.js';
import { place, stroke, times } from '../art/svg.js';
import { HIDDEN } from './motions.js';

const { leaf, saffron, straw } = palette;
const FIELD_CENTRE = [14, -13];

function jump(t) {
  const size = Math.min(1, 0.2 + t * 5);
  const stretch = 0.16 * Math.sin(t * 3 * Math.PI) * (1 - t);
  const y = -52 * Math.sin(Math.min(1, t / 0.6) * Math.PI);
  return { y, scaleX: size - stretch, scaleY: size + stretch, alpha: Math.min(1, (1 - t) * 5) };
}

const LEAVES = [leaf, straw].map((tone) => blade(0, 8, 18, 0, stroke(tone.dark, 0.8, tone.light), 0.4));

const flyingLeaf = (index) => ({
  at: FIELD_CENTRE,
  art: LEAVES[index % 2],
  motion: (t) => ({
    x: (index - 3.5) * 24 * t,
    y: -(190 + (index % 3) * 50) * t + 210 * t * t,
    angle: (index - 3.5) * 130 * t,
    alpha: Math.min(1, (1 - t) * 2.5),
  }),
});

export const harvestEffect = () => ({
  states: { sack: 0.9, box: 0.9 },
  parts: [
    ...times(8, flyingLeaf),
    { at: FIELD_CENTRE, art: place(0, 0, sack(straw), { scale: 3 }), reach: 80, rest: HIDDEN, sack: jump },
    {
      at: FIELD_CENTRE,
      art: place(0, 0, crate([-9, -9], 18, saffron), { scale: 2.4 }),
      reach: 80,
      rest: HIDDEN,
      box: jump,
    },
  ],
});
