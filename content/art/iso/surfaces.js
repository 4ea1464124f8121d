// Textures and ornaments for walls. All are drawn flat, with the origin at the middle of the wall's foot and y
// negative upwards, and are given to a box as its `left` or `right`.

import { INK, palette } from '../palette.js';
import {
  circle, clipped, faded, group, line, linearGradient, path, place, polygon, rect, round, seededRandom, star, stroke,
  times,
} from '../svg.js';

const { gold, lapis, leaf, plaster, pomegranate, turquoise, walnut, white, wood } = palette;

function masonry(width, height, material, [blockWidth, blockHeight], seed) {
  const random = seededRandom(seed);
  const shapes = { joints: '', light: '', dark: '' };
  for (let row = 0; row * blockHeight < height; row++) {
    const y = -row * blockHeight;
    const rise = round(Math.min(blockHeight, height + y));
    shapes.joints += `M${-width / 2} ${y}h${width}`;
    for (let x = -width / 2 + (row % 2 ? blockWidth / 2 : 0); x < width / 2; x += blockWidth) {
      shapes.joints += `M${x} ${y}v${-rise}`;
      const run = round(Math.min(blockWidth, width / 2 - x));
      const luck = random();
      if (luck < 0.34) shapes[luck < 0.2 ? 'light' : 'dark'] += `M${x} ${y}h${run}v${-rise}h${-run}z`;
    }
  }
  return [
    path(shapes.light, { fill: material.light, opacity: 0.4 }),
    path(shapes.dark, { fill: material.line, opacity: 0.16 }),
    path(shapes.joints, { fill: 'none', stroke: material.line, strokeWidth: 0.6, opacity: 0.3 }),
  ];
}

// Textures are `(width, height, material) => drawing`.
export const bricks = (width, height, material) => masonry(width, height, material, [10, 5], width + height);
export const blocks = (width, height, material) => masonry(width, height, material, [15, 8], width + height);

export function planks(width, height, material) {
  const count = Math.max(2, Math.round(width / 7));
  return times(count, (index) =>
    rect((index / count - 0.5) * width, -height, width / count, height, {
      ...stroke(material.line, 0.6, material.light),
      strokeOpacity: 0.45,
      fillOpacity: ((index * 5) % 3) * 0.12,
    }),
  );
}

/** Mud plaster with a few bricks showing through. */
export function daub(width, height, material) {
  const random = seededRandom(width * 7 + height);
  const patch = [
    [0, 0],
    [8, 0],
    [4, 4],
  ].map(([x, y]) => rect(x, y, 7, 3, material.line, 1));
  return faded(
    0.2,
    times(Math.floor((width * height) / 800), () =>
      place((random() - 0.5) * (width - 18) - 7, -10 - random() * (height - 16), patch),
    ),
  );
}

/** A strip of glazed tiles whose top is at `y`. */
export function tileBand(width, y, height = 8, ground = turquoise) {
  const count = Math.max(1, Math.round(width / height));
  const half = height * 0.34;
  const diamonds = (parity) =>
    times(count, (index) => {
      const x = round(((index + 0.5) / count - 0.5) * width);
      return index % 2 === parity
        ? `M${x} ${y + height / 2 - half}l${half} ${half} ${-half} ${half} ${-half} ${-half}z`
        : '';
    }).join('');
  return [
    rect(-width / 2, y, width, height, { fill: ground.base, stroke: ground.line, strokeWidth: 0.6 }),
    path(diamonds(0), white.light),
    path(diamonds(1), gold.light),
  ];
}

/** The outline of a pointed Persian arch standing on (x, y). */
export function archPath(x, y, width, height) {
  const [half, rise] = [width / 2, Math.min(width * 0.62, height * 0.7)];
  const [spring, top] = [y - height + rise, y - height];
  return (
    `M${x - half} ${y}V${spring}C${x - half} ${top + rise * 0.36} ${x - half * 0.35} ${top + rise * 0.3} ${x} ${top}` +
    `C${x + half * 0.35} ${top + rise * 0.3} ${x + half} ${top + rise * 0.36} ${x + half} ${spring}V${y}z`
  );
}

/** An arched opening with `inside` seen through it. */
export function arch(x, y, width, height, { frame = plaster, fill = INK, inside } = {}) {
  const opening = archPath(x, y, width, height);
  return [
    frame && path(archPath(x, y, width + 5, height + 3.5), stroke(frame.line, 0.5, frame.base)),
    clipped(path(opening), [
      path(opening, fill),
      inside,
      path(opening.slice(0, -1), { ...stroke(INK, 3.5), opacity: 0.35 }),
    ]),
  ];
}

/** A studded double door with its two knockers. */
export function door(x, width, height, { leaves = wood, frame = plaster } = {}) {
  const studs = [0.2, 0.62].map((level) =>
    times(6, (index) => circle(((index - 2.5) * width) / 7, -height * level, 0.7, gold.light)),
  );
  const knockers = [-1, 1].map((half) => circle(half * width * 0.16, -height * 0.42, 1.6, stroke(gold.base, 0.9)));
  const inside = place(x, 0, [
    planks(width, height, leaves),
    line(
      [
        [0, 0],
        [0, -height],
      ],
      leaves.line,
      1,
    ),
    studs,
    knockers,
  ]);
  return arch(x, 0, width, height, { frame, fill: leaves.base, inside });
}

const GLASS = [pomegranate.light, gold.light, turquoise.light, lapis.light, leaf.light];

/** A sash window of coloured panes on a sill. */
export function stainedWindow(x, y, width = 14, height = 22, frame = plaster) {
  const columns = Math.max(2, Math.round(width / 6));
  const pane = width / columns;
  const inside = times(Math.ceil(height / pane), (row) =>
    times(columns, (column) =>
      rect(
        x - width / 2 + column * pane,
        y - (row + 1) * pane,
        pane,
        pane,
        stroke(walnut.base, 0.9, GLASS[(row * 2 + Math.min(column, columns - 1 - column)) % GLASS.length]),
      ),
    ),
  );
  return [arch(x, y, width, height, { frame, inside }), rect(x - width / 2 - 4, y, width + 8, 2.5, walnut.light, 1)];
}

/** A small window with a wooden lattice. */
export function latticeWindow(x, y, width = 12, height = 18, bars = turquoise) {
  const slats = times(10, (index) => `M${x - 30 + index * 5} ${y}l30 -30M${x + 30 - index * 5} ${y}l-30 -30`).join('');
  return arch(x, y, width, height, { inside: path(slats, stroke(bars.light, 1.1)) });
}

/** A tiled frame around a tall arch: the front of an iwan. */
export function portal(x, width, height, inside, ground = lapis) {
  const rosettes = [-1, 1].map((half) => star(x + half * width * 0.29, -height + 19, 4.2, 2.2, 8, gold.light));
  return [
    rect(x - width / 2, -height, width, height, stroke(gold.base, 1, ground.base)),
    rect(x - width / 2 + 2.5, -height + 12, width - 5, height - 13, {
      ...stroke(white.light, 1.3),
      strokeDasharray: '0.1 3',
    }),
    place(x, 0, tileBand(width - 3, -height + 1.5, 8)),
    rosettes,
    arch(x, 0, width * 0.62, height - 18, { frame: turquoise, fill: palette.adobe.dark, inside }),
  ];
}

/** A Persian rug, centred on the origin. */
export function rug(width, height, field = pomegranate, border = lapis) {
  const inset = (by, style) => rect(-width / 2 + by, -height / 2 + by, width - 2 * by, height - 2 * by, style);
  const lozenge = (size, fill) =>
    polygon(
      [
        [-width * size, 0],
        [0, -height * size],
        [width * size, 0],
        [0, height * size],
      ],
      fill,
    );
  const margin = Math.min(width, height) * 0.14;
  const corners = [
    [-1, -1],
    [1, -1],
    [1, 1],
    [-1, 1],
  ].map(([x, y]) =>
    star(x * (width / 2 - margin * 1.8), y * (height / 2 - margin * 1.8), margin * 0.55, margin * 0.3, 4, gold.light),
  );
  return [
    inset(0, stroke(field.dark, 1, border.base)),
    inset(margin / 2, { ...stroke(plaster.base, margin * 0.45), strokeDasharray: `0.1 ${round(margin * 0.8)}` }),
    inset(margin, stroke(gold.base, 0.8, field.base)),
    lozenge(0.27, plaster.base),
    lozenge(0.21, border.base),
    lozenge(0.11, gold.base),
    corners,
  ];
}

/** A striped awning fixed at height `y` of a wall that faces `side`. */
export function awning(side, x, y, width, cloth = pomegranate, depth = 15) {
  const count = Math.round(width / 16) * 2 + 1;
  const stripe = width / count;
  const [outX, outY] = [side * depth, depth + 7];
  const stripes = times(count, (index) => {
    const [left, tone] = [round(x - width / 2 + index * stripe), index % 2 ? plaster : cloth];
    return [
      path(`M${left} ${y}h${stripe}l${outX} ${outY}h${-stripe}z`, index % 2 ? tone.light : tone.base),
      path(`M${left + outX} ${y + outY}v2.5a${stripe / 2} ${stripe / 2.4} 0 0 0 ${stripe} 0v-2.5z`, tone.dark),
    ];
  });
  return [
    linearGradient(
      [
        [0, INK, 0.45],
        [1, INK, 0],
      ],
      (fill) => rect(x - width / 2, y, width, outY + 8, fill),
    ),
    group({ stroke: cloth.line, strokeWidth: 0.35, strokeLinejoin: 'round' }, stripes),
    line(
      [
        [x - width / 2, y],
        [x + width / 2, y],
      ],
      walnut.base,
      1.6,
    ),
  ];
}

/** The ends of the roof beams, sticking out of a wall that faces `side`. */
export function beamEnds(side, width, y) {
  const count = Math.round(width / 13);
  return times(count, (index) => {
    const x = ((index + 0.5) / count - 0.5) * width;
    return [
      line(
        [
          [x, y],
          [x + side * 3, y + 3],
        ],
        walnut.base,
        3.4,
      ),
      circle(x + side * 3, y + 3, 1.4, wood.light),
    ];
  });
}
