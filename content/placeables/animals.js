// The animals, seen from the side with the origin between their feet. The hen faces right, the others left.

import { emoji } from '../art/emoji.js';
import { pot, softShadow, strewn } from '../art/iso.js';
import { palette, tones } from '../art/palette.js';
import { circle, clipped, ellipse, group, path, place, rect, stroke, times } from '../art/svg.js';
import { bounce, HIDDEN, swing, wave } from './motions.js';

const { charcoal, cream, gold, iron, pomegranate, rose, saffron, straw, walnut, white } = palette;

// working_1 is the walk and working_2 the graze.
const STATES = { idle: 3, starving: 3, ready: 1.6, working_1: 1, working_2: 2.6 };

const inked = (fill) => stroke('#6b4a3a', 0.9, fill);
const eye = (x, y, size = 2.2) => [
  ellipse(x, y, size * 0.85, size, charcoal.dark),
  circle(x - size * 0.25, y - size * 0.4, size * 0.36, white.light),
];
const shownWhenReady = (at, art, parent) => ({ at, art, parent, rest: HIDDEN, ready: () => ({}) });

const hungryThought = (at) => ({
  at,
  art: [
    circle(-5, 0, 1.8, inked(white.light)),
    ellipse(2, -12, 11, 9.5, inked(white.light)),
    emoji('sheaf-of-rice', 2, -12, 14),
  ],
  rest: HIDDEN,
  starving: (t) => ({ y: 2 * wave(t) }),
});

/** A leg that swings in the walk and folds away when the animal lies down. */
const leg = (at, art, phase, sink) => ({
  at,
  art,
  working_1: swing(24, 1, phase),
  starving: () => ({ y: sink, scaleY: 0.3 }),
});

const torso = (at, art, sink) => ({
  name: 'torso',
  at,
  art,
  motion: (t) => ({ scaleY: 1 + 0.015 * wave(t) }),
  working_1: (t) => ({ y: -1.5 * bounce(t, 2) }),
  starving: (t) => ({ y: sink, scaleY: 0.96 + 0.02 * wave(t) }),
  ready: (t) => ({ y: -2.5 * bounce(t, 2) }),
});

/** 0 at both ends of the loop and 1 through its middle. */
const dip = (t) => Math.min(1, 2.2 * Math.sin(t * Math.PI) ** 2);

const grazingHead = (at, art, drop) => ({
  parent: 'torso',
  at,
  art,
  motion: swing(4),
  working_2: (t) => ({ y: drop * dip(t), x: -2 * dip(t), angle: dip(t) * (-22 + 5 * wave(t, 6)) }),
  starving: (t) => ({ y: 6, angle: -12 + 3 * wave(t) }),
  ready: swing(9, 2),
});

function animal(parts, [halfWidth, height]) {
  const corners = [
    [-1, 0.2],
    [-0.6, 0],
    [0.6, 0],
    [1, 0.2],
    [1, 0.8],
    [0.6, 1],
    [-0.6, 1],
    [-1, 0.8],
  ];
  return {
    states: STATES,
    body: softShadow(ellipse(halfWidth * 0.08, -1, halfWidth * 0.72, halfWidth * 0.24)),
    parts,
    measures: {
      collision_polygon: corners.map(([x, y]) => [Math.round(x * halfWidth), Math.round(y * height)]),
      hotspot: [0, height],
    },
  };
}

export function chicken() {
  const shank = path('M0 0V10M0 10l5 1M0 10l-3 1', stroke(saffron.base, 2));
  const plumage = [
    [-48, -22, 4].map((rotate) =>
      place(-11, -3, ellipse(0, -9, 4.2, 10, inked(rotate === -22 ? saffron.light : white.base)), {
        rotate: rotate - 12,
      }),
    ),
    ellipse(0, 0, 16, 12.5, inked(white.light)),
    path('M-15 3Q0 19 15 3Q0 12 -15 3z', white.dark),
    path('M6 -3Q-2 -8 -11 -3Q-8 1 -9 2Q-4 8 3 5Q7 2 6 -3z', inked(cream.dark)),
  ];
  const head = [
    [
      [-2, -20, 3],
      [2, -22, 3.5],
      [6, -20, 3],
    ].map(([x, y, r]) => circle(x, y, r, stroke(pomegranate.dark, 0.7, pomegranate.light))),
    path('M-7 2Q-8 -19 2 -19Q12 -19 8 2', inked(white.light)),
    ellipse(8.5, -5.5, 2.2, 3.4, pomegranate.light),
    path('M8 -13.5l8 3l-8 3z', stroke(saffron.dark, 0.7, gold.base)),
    eye(4, -12.5),
    circle(1.5, -8, 2, rose.light),
  ];
  const nest = [
    ellipse(0, -2, 19, 7, stroke(straw.line, 0.8, straw.dark)),
    [
      [-9, -5],
      [9, -5],
      [0, -3],
    ].map(([x, y]) => ellipse(x, y - 1, 5, 6.4, inked(cream.light))),
    path('M-19 -3Q0 6 19 -3Q16 7 0 7Q-16 7 -19 -3z', stroke(straw.line, 0.8, straw.base)),
  ];
  return {
    target: 'animations/factories/Hen/skeleton.json',
    ...animal(
      [
        leg([-3, -11], shank, 0, 8),
        leg([4, -11], shank, 0.5, 8),
        torso([0, -21], plumage, 9),
        {
          parent: 'torso',
          at: [8, -24],
          art: head,
          motion: swing(5),
          working_1: (t) => ({ x: 2 * wave(t, 2) }),
          working_2: (t) => ({ y: 6 * dip(t), x: 2 * dip(t), angle: dip(t) * (78 + 16 * wave(t, 6)) }),
          starving: (t) => ({ y: 3, angle: 24 + 4 * wave(t) }),
        },
        shownWhenReady([0, -2], nest),
        hungryThought([16, -40]),
      ],
      [24, 48],
    ),
  };
}

const PATCH = tones('#9a5a36');

export function cow() {
  const shank = (hide) => [rect(-4.5, -2, 9, 20, inked(hide), 3), rect(-4.5, 13.5, 9, 5, walnut.dark, 2)];
  const barrel = (style) => rect(-28, -17, 58, 35, style, 16);
  const hide = [
    ellipse(12, 17, 8, 6, inked(rose.light)),
    clipped(barrel(), [
      barrel(white.light),
      ellipse(2, 23, 36, 12, white.dark),
      path('M-6 -18Q-12 -2 0 0Q12 0 12 -18zM31 -8Q16 -6 19 5Q22 12 31 9zM-14 6q6 -3 8 3q-2 7 -8 4z', PATCH.base),
    ]),
    barrel(inked('none')),
  ];
  const head = place(-8, -4, [
    circle(3, 20, 4, stroke(gold.dark, 0.8, gold.base)),
    [-1, 1].map((side) => [
      path(`M${side * 6} -13Q${side * 14} -15 ${side * 12} -23Q${side * 9} -17 ${side * 3} -16z`, inked(straw.light)),
      place(side * 17, -8, [ellipse(0, 0, 7, 4, inked(PATCH.base)), ellipse(0, 0, 4, 1.8, rose.light)], {
        rotate: side * 15,
      }),
    ]),
    rect(-13, -17, 26, 28, inked(white.light), 12),
    path('M2 -16.5Q13 -16 12.5 0Q0 2 2 -16.5z', PATCH.light),
    ellipse(-3, 9, 14, 9, inked(rose.light)),
    [-8, 1].map((x) => ellipse(x, 7, 1.4, 2, rose.dark)),
    path('M-7 13q4 2.5 8 0', stroke(rose.dark, 1)),
    eye(-7, -4, 2.6),
    eye(5, -4, 2.6),
  ]);
  const tail = [path('M0 0Q9 4 7 18', stroke('#6b4a3a', 2.2)), ellipse(7, 20, 3, 5, PATCH.base)];
  const [far, near] = [shank(white.dark), shank(white.light)];
  return animal(
    [
      leg([-9, -20], far, 0.5, 13),
      leg([24, -20], far, 0, 13),
      leg([-17, -17], near, 0, 12),
      leg([16, -17], near, 0.5, 12),
      { parent: 'torso', at: [28, -41], art: tail, motion: swing(14, 2) },
      torso([0, -31], hide, 12),
      grazingHead([-20, -40], head, 22),
      shownWhenReady(
        [4, 8],
        [path('M-10 -16Q0 -34 10 -16', stroke(iron.base, 1.4)), pot(11, 16, tones('#b9c4cd'), white.light)],
      ),
      hungryThought([-8, -58]),
    ],
    [46, 68],
  );
}

function fleece(rx, ry) {
  const puffs = times(11, (index) => [Math.cos(index * 0.571) * (rx - 6), Math.sin(index * 0.571) * (ry - 6)]);
  const size = rx * 0.33;
  return [
    group(
      stroke('#8a6d55', 1.8),
      puffs.map(([x, y]) => circle(x, y, size)),
    ),
    puffs.map(([x, y]) => circle(x, y, size, y > 2 ? cream.dark : cream.light)),
    ellipse(-1, -2, rx - 4, ry - 4, cream.light),
    strewn(5, rx * 0.65, ry * 0.5).map(([x, y]) => path(`M${x - 2} ${y}q2.5 4 5 0`, stroke(cream.dark, 1.2))),
  ];
}

export function sheep() {
  const FACE = tones('#6d5750');
  const shank = (colour) => rect(-2.6, -2, 5.2, 16, colour, 2.4);
  const head = place(-6, -2, [
    [-1, 1].map((side) =>
      place(side * 12, -3, [ellipse(0, 0, 6.5, 3.2, FACE.dark), ellipse(0, 0, 3.5, 1.4, rose.base)], {
        rotate: side * 28,
      }),
    ),
    ellipse(0, 1, 9.5, 11.5, stroke(FACE.line, 0.8, FACE.light)),
    place(0, -10, fleece(18, 12), { scale: 0.55 }),
    [-5, 3.5].map((x) => [circle(x, 0, 3, white.light), eye(x - 0.4, 0.3, 2)]),
    path('M-3.5 6h4l-2 2.5z', stroke(rose.base, 1, rose.base)),
  ]);
  const [far, near] = [shank(FACE.dark), shank(FACE.base)];
  return animal(
    [
      leg([-5, -15], far, 0.5, 10),
      leg([15, -15], far, 0, 10),
      leg([-11, -13], near, 0, 9),
      leg([9, -13], near, 0.5, 9),
      torso([1, -24], fleece(22, 14), 9),
      shownWhenReady([3, -30], fleece(30, 22), 'torso'),
      grazingHead([-15, -30], head, 16),
      hungryThought([-4, -44]),
    ],
    [34, 50],
  );
}
