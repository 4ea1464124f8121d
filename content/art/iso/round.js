// Round solids. They are upright drawings with the origin at the centre of their base; stand them with `at`.

import { INK, palette } from '../palette.js';
import { circle, clipped, ellipse, faded, line, place, polygon, stroke, times } from '../svg.js';

const { gold, lapis, turquoise, white } = palette;
const QUARTER = Math.PI / 2;

/** A smooth curve through [radius, height] points. */
function smoothed(points) {
  const pointAt = (index) => points[Math.min(Math.max(index, 0), points.length - 1)];
  const spans = times(points.length - 1, (span) =>
    times(5, (step) =>
      [0, 1].map((axis) => {
        const [a, b, c, d] = [-1, 0, 1, 2].map((offset) => pointAt(span + offset)[axis]);
        const t = step / 5;
        return b + (t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))) / 2;
      }),
    ),
  );
  return [...spans.flat(), points.at(-1)];
}

/** The screen point of a ring [radius, height] at an angle from the front, positive to the right. */
const onRing = ([radius, height], angle) => [radius * Math.sin(angle), (radius * Math.cos(angle)) / 2 - height];
const ringArc = (ring, from, to) => times(13, (step) => onRing(ring, from + ((to - from) * step) / 12));

function silhouette(rings) {
  const grazing = rings.map((_, index) => {
    const [below, above] = [rings[Math.max(index - 1, 0)], rings[Math.min(index + 1, rings.length - 1)]];
    return Math.acos(Math.max(-1, Math.min(1, (above[0] - below[0]) / (above[1] - below[1]) / 2)));
  });
  const seen = rings.map((ring, index) => [ring, grazing[index]]).filter(([, angle]) => angle > 0 && angle < Math.PI);
  const right = [
    ...ringArc(seen[0][0], 0, seen[0][1]),
    ...seen.map(([ring, angle]) => onRing(ring, angle)),
    ...ringArc(...seen.at(-1), Math.PI),
  ];
  return [...right, ...right.map(([x, y]) => [-x, y]).reverse()];
}

/**
 * The solid made by turning a profile of [radius, height] points, foot first. `paint(surface)` may decorate it, where
 * `surface(level, angle)` is the screen point at a level from 0 to 1 along the profile.
 */
export function lathe(profile, material, paint) {
  const rings = smoothed(profile);
  const surface = (level, angle) => {
    const position = Math.min(Math.max(level, 0), 1) * (rings.length - 1);
    const [below, above] = [rings[Math.floor(position)], rings[Math.ceil(position)]];
    return onRing(
      below.map((value, axis) => value + (above[axis] - value) * (position % 1)),
      angle,
    );
  };
  const meridian = (angle) => rings.map((ring) => onRing(ring, angle));
  const outline = silhouette(rings);
  const [right, bottom] = [0, 1].map((axis) => Math.max(...outline.map((point) => point[axis])) + 1);
  const top = Math.min(...outline.map(([, y]) => y)) - 1;
  const shade = (angle, opacity) => {
    const border = meridian(angle);
    const beyond = [
      [border.at(-1)[0], top],
      [right, top],
      [right, bottom],
      [border[0][0], bottom],
    ];
    return polygon([...border, ...beyond], { fill: material.line, opacity });
  };
  return [
    clipped(polygon(outline), [
      polygon(outline, material.base),
      polygon([...meridian(-1.05), ...meridian(-0.35).reverse()], { fill: material.light, opacity: 0.75 }),
      paint?.(surface),
      shade(0.3, 0.2),
      shade(0.75, 0.22),
    ]),
    polygon(outline, { ...stroke(material.line, 0.7), strokeOpacity: 0.75 }),
  ];
}

/** For `paint`: a line around the solid. */
export function hoop(surface, level, colour, width) {
  const ring = times(15, (step) => surface(level, (step / 7 - 1) * QUARTER));
  const reaching = [[ring[0][0] - width / 4, ring[0][1]], ...ring, [ring[14][0] + width / 4, ring[14][1]]];
  const shifted = (by) => reaching.map(([x, y]) => [x, y + by]);
  return polygon([...shifted(-width / 2), ...shifted(width / 2).reverse()], colour);
}

/** For `paint`: a row of `count` diamonds, reaching `reach` levels up and down. */
export function diamondRow(surface, level, reach, count, colour, shift = 0) {
  const pitch = Math.PI / count;
  return times(count + 3, (index) => {
    const angle = (index - 1 + shift) * pitch - QUARTER;
    const corners = [
      [0, -0.36],
      [reach, 0],
      [0, 0.36],
      [-reach, 0],
    ];
    return polygon(
      corners.map(([up, aside]) => surface(level + up, angle + aside * pitch)),
      colour,
    );
  });
}

/** For `paint`: courses of bricks. */
export const courses = (count, material) => (surface) =>
  faded(
    0.28,
    times(count, (row) => [
      hoop(surface, row / count, material.line, 0.7),
      times(9, (index) => {
        const angle = (index - 4 + (row % 2) / 2) * 0.38;
        return line([surface(row / count, angle), surface((row + 1) / count, angle)], material.line, 0.6);
      }),
    ]),
  );

/** An open top filled with `fill`. */
export const mouth = (radius, height, material, fill = INK) => [
  ellipse(0, -height, radius, radius / 2, stroke(material.line, 0.6, material.light)),
  ellipse(0, -height, radius * 0.8, radius * 0.38, fill),
];

export const cylinder = (radius, height, material, paint) => [
  lathe(
    [
      [radius, 0],
      [radius, height],
    ],
    material,
    paint,
  ),
  ellipse(0, -height, radius, radius / 2, stroke(material.line, 0.5, material.light)),
];

export const cone = (radius, height, material, paint) =>
  lathe(
    [
      [radius, 0],
      [0.4, height],
    ],
    material,
    paint,
  );

const scaled = (profile, radius, height) => profile.map(([r, h]) => [r * radius, h * height]);

export const finial = (size = 1) =>
  place(
    0,
    0,
    [
      line(
        [
          [0, 1],
          [0, -15],
        ],
        gold.dark,
        1.5,
      ),
      [
        [-3, 3.2],
        [-8.5, 2.1],
      ].map(([y, r]) => [
        circle(0, y, r, stroke(gold.dark, 0.6, gold.base)),
        circle(-r / 3, y - r / 3, r / 3, gold.light),
      ]),
    ],
    { scale: size },
  );

/** A plain dome of mud or brick. */
export function dome(radius, height, material = palette.adobe, paint = courses(7, material)) {
  return lathe(
    scaled(
      [
        [1, 0],
        [0.94, 0.32],
        [0.72, 0.68],
        [0.38, 0.92],
        [0.01, 1],
      ],
      radius,
      height,
    ),
    material,
    paint,
  );
}

/** A swelling dome of glazed tiles on a drum, with a gilt finial. It is about 2.2 times `radius` high. */
export function tiledDome(radius, material = turquoise, drum = radius * 0.4) {
  const height = radius * 1.65;
  const profile = scaled(
    [
      [0.88, 0],
      [1, 0.22],
      [0.9, 0.48],
      [0.56, 0.73],
      [0.2, 0.89],
      [0.01, 1],
    ],
    radius,
    height,
  );
  const pattern = (surface) => [
    hoop(surface, 0.02, gold.base, 2.4),
    diamondRow(surface, 0.16, 0.08, 8, white.light),
    diamondRow(surface, 0.28, 0.06, 8, lapis.base, 0.5),
    diamondRow(surface, 0.39, 0.06, 8, gold.light),
    diamondRow(surface, 0.52, 0.06, 8, white.light, 0.5),
    hoop(surface, 0.66, lapis.base, 1.4),
  ];
  return [
    cylinder(radius * 0.86, drum, lapis, (surface) => diamondRow(surface, 0.45, 0.22, 9, white.base)),
    place(0, -drum, lathe(profile, material, pattern)),
    place(0, -drum - height, finial(Math.max(0.6, radius / 32))),
  ];
}

/** A slim brick tower with a balcony and a tiled cap. */
export function turret(radius, height, material = palette.adobe, cap = turquoise) {
  const bands = (surface) =>
    [0.3, 0.6, 0.85].map((level) => [
      hoop(surface, level, cap.base, 5),
      diamondRow(surface, level, 2 / height, 4, white.light),
    ]);
  return [
    lathe(
      [
        [radius, 0],
        [radius * 0.8, height],
      ],
      material,
      bands,
    ),
    place(0, -height, cylinder(radius * 1.25, 5, palette.wood)),
    place(0, -height - 5, tiledDome(radius * 0.95, cap, radius)),
  ];
}

/** A pot-bellied jar. */
export function jar(height, material = palette.terracotta, fill = INK) {
  const profile = scaled(
    [
      [0.22, 0],
      [0.38, 0.3],
      [0.39, 0.55],
      [0.2, 0.84],
      [0.22, 1],
    ],
    height,
    height,
  );
  const pattern = (surface) => diamondRow(surface, 0.42, 0.08, 5, palette.plaster.base);
  return [lathe(profile, material, pattern), mouth(height * 0.25, height, material, fill)];
}

/** A wide pot, tub or cauldron full of `fill`. */
export function pot(radius, height, material, fill) {
  const profile = scaled(
    [
      [0.72, 0],
      [0.98, 0.45],
      [0.95, 1],
    ],
    radius,
    height,
  );
  return [
    lathe(profile, material, (surface) => hoop(surface, 0.6, material.dark, 1)),
    mouth(radius, height, material, fill),
  ];
}

export function barrel(height = 20, fill = palette.wood.base) {
  const hoops = (surface) => [0.25, 0.72].map((level) => hoop(surface, level, palette.iron.dark, 1.6));
  const profile = scaled(
    [
      [0.38, 0],
      [0.46, 0.5],
      [0.38, 1],
    ],
    height,
    height,
  );
  return [lathe(profile, palette.wood, hoops), mouth(height * 0.38, height, palette.wood, fill)];
}
