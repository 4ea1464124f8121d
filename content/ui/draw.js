// The parts that the interface is drawn from. `paint` is a set of tones from the palette. Boxes are drawn from the
// origin to (width, height) and are even along their edges, so a small one serves as a nine-slice, whose middle third
// is stretched: keep ornaments within the corners.

import { darken, INK, lighten, mix, palette, tones } from '../art/palette.js';
import {
  blurred,
  circle,
  defined,
  element,
  ellipse,
  faded,
  group,
  lettering,
  line,
  linearGradient,
  path,
  place,
  polygon,
  rect,
  star,
  stroke,
  svg,
  times,
} from '../art/svg.js';

/** The paints of the interface; the rest come straight from the palette. */
export const paints = {
  wood: { light: '#efbb74', base: '#d99a52', dark: '#a96832', line: '#5f351a' },
  sand: { light: '#fbe9bd', base: '#f0d29a', dark: '#d9ae6c', line: '#94602f' },
  cream: { light: '#fffdf4', base: '#fff6dc', dark: '#f1dcae', line: '#c0935a' },
  green: { light: '#a5e04f', base: '#62b92f', dark: '#3c8a25', line: '#245418' },
  red: { light: '#ff7f6b', base: '#e2433f', dark: '#a92632', line: '#641422' },
  blue: { light: '#62c4f5', base: '#2b8fdb', dark: '#1d62ab', line: '#143c6e' },
  orange: { light: '#ffcb5c', base: '#f99a26', dark: '#d06a16', line: '#7c3c10' },
  gold: { light: '#fff0a0', base: '#fcc934', dark: '#dc9016', line: '#85500f' },
  turquoise: { light: '#5fdad2', base: '#1fa9b0', dark: '#137c8a', line: '#0c4a58' },
  walnut: { light: '#efbb74', base: '#80502c', dark: '#5f371d', line: '#5f351a' },
  lime: { light: '#d3ff8a', base: '#86e63a', dark: '#62b92f', line: '#245418' },
  grey: tones('#aaa59f', '#cfcbc5', '#827c78'),
};

/** For the buttons of a question, whose labels are pale green and pale red. */
export const DEEP_GREEN = { light: '#4fa838', base: '#26802b', dark: '#19591f', line: '#103a15' };
export const DEEP_RED = { light: '#d94a44', base: '#b0222e', dark: '#7d1626', line: '#500e1a' };

/** Declares `{ name: svg }` as "ui/name.png", packed with the rest of the interface. */
export function addPictures(pack, pictures, options = { group: 'ui', trim: false }) {
  for (const [name, picture] of Object.entries(pictures)) pack.picture(`ui/${name}.png`, picture, options);
}

/** A picture whose origin is its middle. */
export const centred = (width, height, body) => svg(width, height, body, { left: -width / 2, top: -height / 2 });

/** A picture filled by one of the boxes below: `boxed(glossyButton, 60, 40, paints.green)`. */
export const boxed = (box, width, height, ...rest) => svg(width, height, box(width, height, ...rest));

/** A rounded rectangle `by` inside the box. */
export const inset = (width, height, by, radius, style) =>
  rect(by, by, width - 2 * by, height - 2 * by, style, Math.max(radius - by, 1));

export const white = (opacity) => ({ fill: '#ffffff', opacity });

export const softShadow = (shape, spread = 1.5) => faded(0.35, blurred(spread, group({ fill: INK }, shape)));

/** Gives any drawing a rounded outline and a drop shadow, like a sticker. */
export function outlined(body, width = 1.6, colour = INK) {
  const steps = [
    element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: width * 0.62 }),
    element(
      'feComponentTransfer',
      { result: 'grown' },
      element('feFuncA', { type: 'linear', slope: 12, intercept: -0.5 }),
    ),
    element('feOffset', { dy: width * 0.5, result: 'dropped' }),
    element(
      'feMerge',
      { result: 'edge' },
      ['grown', 'dropped'].map((name) => element('feMergeNode', { in: name })),
    ),
    element('feFlood', { floodColor: colour }),
    element('feComposite', { in2: 'edge', operator: 'in', result: 'line' }),
    element(
      'feMerge',
      {},
      ['line', 'SourceGraphic'].map((name) => element('feMergeNode', { in: name })),
    ),
  ];
  const region = { x: '-30%', y: '-30%', width: '160%', height: '160%', colorInterpolationFilters: 'sRGB' };
  return defined('filter', region, steps, (filter) => group({ filter }, body));
}

/** A raised, matt plate with an outline and a lip below. */
export function plate(width, height, paint, radius = 12, lip = 3) {
  return [
    inset(width, height, 0, radius, paint.line),
    inset(width, height, 1.5, radius, paint.dark),
    inset(width, height - lip, 1.5, radius, paint.light),
    place(0, 1.5, inset(width, height - lip - 1.5, 2, radius, paint.base)),
  ];
}

/** A sunken field, shaded under its upper edge. */
export function well(width, height, paint, radius = 12) {
  return [
    inset(width, height, 0, radius, lighten(paint.light, 0.4)),
    inset(width, height - 1.5, 0, radius, paint.line),
    inset(width, height - 1.5, 1.3, radius, paint.dark),
    place(0, 3, inset(width, height - 4.5, 1.8, radius, paint.base)),
  ];
}

/** A shiny, chunky button. */
export function glossyButton(width, height, paint, radius = Math.min(14, height / 3)) {
  const lip = Math.min(5, height / 11);
  const shine = [
    [0, '#ffffff', 0.5],
    [1, '#ffffff', 0.08],
  ];
  return [
    inset(width, height, 0, radius, paint.line),
    inset(width, height, 1.6, radius, paint.dark),
    linearGradient([paint.light, paint.base, paint.base], (fill) => inset(width, height - lip, 1.6, radius, fill)),
    linearGradient(shine, (fill) => rect(4, 3.4, width - 8, (height - lip) * 0.4, fill, Math.max(radius - 4, 1))),
  ];
}

/** The filling of a bar. */
export function barFill(width, height, paint, radius = Math.min(width, height) / 3) {
  return [
    linearGradient([paint.light, paint.base, paint.dark], (fill) => inset(width, height, 0, radius, fill)),
    rect(radius / 2, height * 0.12, width - radius, height * 0.24, white(0.4), height * 0.12),
  ];
}

/** A shiny disc about the origin. */
export function roundButton(radius, paint) {
  const lip = Math.min(4, radius / 8);
  const face = radius - 1.6;
  return [
    circle(0, 0, radius, paint.line),
    circle(0, 0, face, paint.dark),
    linearGradient([paint.light, paint.base, paint.base], (fill) => ellipse(0, -lip / 2, face, face - lip / 2, fill)),
    linearGradient(
      [
        [0, '#ffffff', 0.55],
        [1, '#ffffff', 0],
      ],
      (fill) => ellipse(0, -radius * 0.42, radius * 0.66, radius * 0.44, fill),
    ),
  ];
}

/** A disc of `paint` in a studded golden ring, about the origin, with room for its shadow 3 below. */
export function medallion(radius, paint, ring = paints.gold) {
  const rim = Math.max(4.5, radius * 0.15);
  const stud = (index) =>
    place(0, 0, circle(0, rim / 2 + 0.9 - radius, rim * 0.17, ring.dark), { rotate: index * 22.5 });
  return [
    softShadow(circle(0, 2, radius - 0.5), 1),
    circle(0, 0, radius, ring.line),
    linearGradient([ring.light, ring.base, ring.dark], (fill) => circle(0, 0, radius - 1.5, fill)),
    radius > 30 && times(16, stud),
    roundButton(radius - rim, paint),
  ];
}

/** The eight-pointed star of Persian tilework. */
export const tileStar = (x, y, radius, style) => star(x, y, radius, radius * 0.765, 8, style);

/** A tile star with a golden heart. */
export const rosette = (x, y, radius, paint = paints.turquoise) => [
  tileStar(x, y, radius, stroke(paint.line, radius / 7, paint.base)),
  tileStar(x, y, radius * 0.66, paint.light),
  circle(x, y, radius * 0.32, stroke(paints.gold.line, radius / 14, paints.gold.base)),
];

export const diamond = (x, y, radius, style) =>
  polygon(
    [
      [x, y - radius],
      [x + radius, y],
      [x, y + radius],
      [x - radius, y],
    ],
    style,
  );

/** Draws `body`, made for the upper left corner of a box, in all four. */
export const inCorners = (width, height, body) =>
  [
    [1, 1],
    [-1, 1],
    [1, -1],
    [-1, -1],
  ].map(([x, y]) =>
    group({ transform: `translate(${x < 0 ? width : 0} ${y < 0 ? height : 0}) scale(${x} ${y})` }, body),
  );

/** `body` and its mirror image about x = 0. */
export const mirrored = (body) => [body, place(0, 0, body, { flip: true })];

/** The wooden back of a menu. */
export function woodFrame(width, height, radius = 20) {
  const { wood } = paints;
  return [
    plate(width, height, wood, radius, 4),
    place(0, 0.5, inset(width, height - 4, 6, radius, { ...stroke(wood.dark, 0.9), opacity: 0.55 })),
    inCorners(width, height - 2, circle(15, 15, 2.8, stroke(wood.line, 0.9, paints.gold.light))),
  ];
}

/** A cream page with a faint arabesque in its corners. */
export function creamPanel(width, height, radius = 13) {
  const ink = mix(paints.cream.dark, paints.cream.line, 0.18);
  const arabesque = [
    diamond(11, 12, 3.2, ink),
    path('M17 10q5-4 9 0q-4 3.5-9 0zM9 18q-4 5 0 9q3.5-4 0-9zM15 16q6 0 6 6q-6 0-6-6z', ink),
  ];
  return [well(width, height, paints.cream, radius), inCorners(width, height, arabesque)];
}

/** A band of turquoise tile with pointed ends, edged with gold, about the origin. */
export function tileBand(width, height, paint = paints.turquoise) {
  const { gold } = paints;
  const outline = (by) => {
    const [x, y] = [width / 2 - by * 1.4, height / 2 - by];
    const end = (side) =>
      `Q${side * (x - y * 0.42)} ${-side * y} ${side * (x - y * 0.42)} ${-side * y * 0.5}` +
      `Q${side * (x - y * 0.3)} ${-side * y * 0.16} ${side * x} 0` +
      `Q${side * (x - y * 0.3)} ${side * y * 0.16} ${side * (x - y * 0.42)} ${side * y * 0.5}` +
      `Q${side * (x - y * 0.42)} ${side * y} ${side * (x - y)} ${side * y}`;
    return `M${y - x} ${-y}H${x - y}${end(1)}H${y - x}${end(-1)}z`;
  };
  return [
    softShadow(place(0, 2, path(outline(1))), 1.2),
    path(outline(0), gold.line),
    linearGradient([gold.light, gold.base, gold.dark], (fill) => path(outline(1.4), fill)),
    path(outline(4.4), paint.line),
    linearGradient([mix(paint.base, paint.light, 0.45), paint.base, paint.dark], (fill) => path(outline(5.4), fill)),
    rect(height * 0.6 - width / 2, 7 - height / 2, width - height * 1.2, height * 0.24, white(0.16), 4),
    mirrored(rosette(width / 2 - height * 0.62, 0, height * 0.19, { ...palette.lapis, line: paints.cream.light })),
  ];
}

/** A bead on a short chain, hanging from (x, y). */
export const pendant = (x, y, length, paint = paints.turquoise) => [
  line(
    [
      [x, y],
      [x, y + length],
    ],
    paints.gold.line,
    2.6,
  ),
  line(
    [
      [x, y],
      [x, y + length],
    ],
    paints.gold.base,
    1.1,
  ),
  place(x, y + length, [
    path('M0-3q7 6 0 12q-7-6 0-12z', stroke(paint.line, 1.1, paint.base)),
    circle(-0.9, 2, 1.1, white(0.8)),
  ]),
];

/** Bold signs for buttons, about 20 across. */
const SIGNS = {
  cross: 'M-7-7L7 7M7-7L-7 7',
  plus: 'M-8 0H8M0-8V8',
  tick: 'M-8 0L-2.5 6L8-6',
  question: 'M-5.5-5Q-5-10.5 0.5-10.5Q6-10 6-5.5Q6-2.5 2.5-0.8Q0 0.5 0 3M0 10v0.1',
  chevron: 'M-3-8L5 0L-3 8',
  back: 'M-2-10L-9-4L-2 2M-8-4H3Q10-4 10 3Q10 9 3 9H-3',
};

/** A white sign, edged to stand out on `paint`, about the origin. */
export function sign(name, paint, scale = 1) {
  return place(
    0,
    0,
    [
      place(0, 0.7, path(SIGNS[name], stroke(darken(paint.dark, 0.25), 7.6))),
      path(SIGNS[name], stroke('#ffffff', 4.8)),
    ],
    { scale },
  );
}

/** A whole picture: a round button with a sign. */
export const signButton = (size, paint, name) =>
  centred(size, size, [medallion(size / 2 - 2, paint), place(0, -0.5, sign(name, paint, size / 54))]);

const TINTED_GLASS = { fill: '#05506b', opacity: 0.36 };

/** The rim of an empty bar. Its `glass` is only tinted by default, for the screens that draw it over the filling. */
export function trough(x, y, width, height, rim, radius = Math.min(width, height) / 2, glass = TINTED_GLASS) {
  const outline = (style) => rect(x, y, width, height, style, radius);
  return [
    outline(glass),
    outline(stroke(paints.wood.line, rim + 2.6)),
    linearGradient([paints.cream.light, paints.sand.base], (fill) => outline(stroke(fill, rim))),
  ];
}

/** White Persian lettering with a thick edge, centred on (x, y). */
export const caption = (x, y, size, words, edge) => [
  lettering(x, y + size * 0.3 + size / 16, size, words, stroke(edge, size / 5, edge)),
  lettering(x, y + size * 0.3, size, words, stroke(edge, size / 5, edge)),
  lettering(x, y + size * 0.3, size, words, '#ffffff'),
];

/** A striped awning with a scalloped edge; its origin is the middle of its upper edge. */
export function awning(width, height, stripes, paint = paints.red) {
  const step = width / stripes;
  return times(stripes, (index) => {
    const [left, tone] = [index * step - width / 2, index % 2 ? paints.cream : paint];
    const slope = [
      [left * 0.88, 0],
      [(left + step) * 0.88, 0],
      [left + step, height],
      [left, height],
    ];
    return [
      path(`M${left} ${height}h${step}v${step * 0.1}a${step / 2} ${step * 0.42} 0 0 1 ${-step} 0z`, tone.dark),
      polygon(slope, index % 2 ? tone.light : tone.base),
    ];
  });
}
