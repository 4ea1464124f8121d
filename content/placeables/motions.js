// Motions and small ready-made moving parts; see rig.js. `beats` is how often a motion repeats within the loop.

import { project } from '../art/iso.js';
import { palette } from '../art/palette.js';
import { circle, ellipse, path, place, radialGradient, star, stroke, times } from '../art/svg.js';

const { charcoal, gold, saffron, white } = palette;

export const WORKSHOP_STATES = { idle: 4, working: 2.4 };
export const HIDDEN = { alpha: 0 };

export const wave = (t, beats = 1, phase = 0) => Math.sin((t * beats + phase) * 2 * Math.PI);
export const bounce = (t, beats = 1, phase = 0) => Math.abs(wave(t, beats / 2, phase));

export const spin =
  (degrees = 360) =>
  (t) => ({ angle: degrees * t });
export const swing =
  (degrees, beats = 1, phase = 0) =>
  (t) => ({ angle: degrees * wave(t, beats, phase) });
export const slide =
  (x, y, beats = 1, phase = 0) =>
  (t) => ({ x: x * wave(t, beats, phase), y: y * wave(t, beats, phase) });
export const hop =
  (height, beats = 2) =>
  (t) => ({ y: -height * bounce(t, beats) });

/** A part whose pivot is a point of the isometric space. */
export const part = (point, art, options) => ({ at: project(point), art, ...options });

const PUFF = [
  circle(1, 1, 9, white.dark),
  circle(7, 3, 6, white.dark),
  circle(-1, -1, 8.5, white.light),
  circle(-7, 3, 5.5, white.light),
  circle(6, 1, 5.5, white.light),
];

/** Puffs that rise from a point in one state. */
export function smoke(point, { size = 1, state = 'working' } = {}) {
  return times(3, (index) =>
    part(point, PUFF, {
      rest: HIDDEN,
      [state]: (t) => {
        const age = (t + index / 3) % 1;
        const scale = size * (0.4 + age);
        const alpha = 0.9 * Math.max(0, Math.min(age * 8, 1, (0.95 - age) * 2));
        return { x: 16 * size * age * age, y: -46 * size * age, scaleX: scale, scaleY: scale, alpha };
      },
    }),
  );
}

const GLOW = radialGradient(
  [
    [0, saffron.light, 0.8],
    [1, saffron.base, 0],
  ],
  (fill) => circle(0, 0, 22, fill),
);

export const glow = (point, state = 'working') =>
  part(point, GLOW, { rest: HIDDEN, [state]: (t) => ({ alpha: 0.75 + 0.25 * wave(t, 4) }) });

const TONGUE = 'M0 0C-9 0 -9 -8 -5 -13Q-4 -9 -2 -9Q-3 -16 2 -20Q2 -14 6 -10C9 -6 8 0 0 0z';
const FLAME = [path(TONGUE, saffron.base), place(0, 0, path(TONGUE, gold.light), { scale: 0.58 })];

/** A fire that burns while the workshop works. */
export const fire = (point, size = 1) => [
  glow([point[0], point[1], point[2] + 6]),
  part(point, FLAME, {
    rest: HIDDEN,
    working: (t) => ({ scaleX: size * (1 + 0.1 * wave(t, 4)), scaleY: size * (1 + 0.18 * wave(t, 6, 0.2)) }),
  }),
];

const SPARK = star(0, 0, 8, 2, 4, stroke(gold.light, 1, white.light));

/** Stars that twinkle in turn. */
export const sparkles = (points, state = 'working') =>
  points.map((point, index) =>
    part(point, SPARK, {
      rest: HIDDEN,
      [state]: (t) => {
        const size = Math.max(0.01, wave(t, 2, index / points.length));
        return { scaleX: size, scaleY: size, alpha: Math.min(1, size * 2) };
      },
    }),
  );

/** A pennant that flutters to the right of a point. */
export const pennant = (point, cloth = palette.pomegranate) =>
  part(
    point,
    [
      path('M0 0Q8 -3 14 1T28 3Q20 10 13 9T0 13z', stroke(cloth.line, 0.6, cloth.base)),
      star(8, 5.5, 3.5, 1.8, 8, gold.light),
    ],
    { motion: (t) => ({ angle: 5 * wave(t, 2), scaleX: 0.92 + 0.08 * wave(t, 3) }) },
  );

export const DOVE = [
  path('M-5 -5L-12 -8L-10 -3L-3 -1z', white.dark),
  ellipse(0, -4, 6, 4, stroke(white.line, 0.5, white.light)),
  circle(4.5, -9, 2.8, stroke(white.line, 0.5, white.light)),
  path('M-5 -5Q0 -8 2 -4Q-1 -1 -5 -5z', white.dark),
  path('M7 -10l3 1.2l-3 1z', saffron.base),
  circle(5.3, -9.5, 0.6, charcoal.dark),
];

/** A dove that pecks now and then. */
export const dove = (point, phase = 0) =>
  part(point, DOVE, { motion: (t) => ({ angle: wave(t, 1, phase) > 0.3 ? 32 * bounce(t, 6) : 0 }) });
