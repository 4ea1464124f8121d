// Solids with flat faces. Each takes its nearest bottom corner [u, v, z], its size [du, dv, height] and a material of
// the palette.

import { INK, mix, palette } from '../palette.js';
import { faded, linearGradient, path, rect, stroke, times } from '../svg.js';
import { between, edge, facet, LEFT, onGround, onWall, RIGHT } from './space.js';
import { archPath, beamEnds, blocks, bricks, daub, tileBand } from './surfaces.js';

const outlined = (material, fill) => ({ ...stroke(material.line, 0.7, fill), strokeOpacity: 0.7 });

function wall(side, foot, [width, height], material, texture, ornament) {
  const area = (style) => rect(-width / 2, -height, width, height, style);
  return onWall(side, foot, [
    area(outlined(material, side === LEFT ? material.base : material.dark)),
    texture?.(width, height, material),
    height > 14 &&
      linearGradient(
        [
          [0.4, material.line, 0],
          [1, material.line, 0.25],
        ],
        area,
      ),
    ornament,
  ]);
}

/** `left` and `right` are drawn on the walls (see surfaces.js), `top` on the top about its centre. */
export function box([u, v, z = 0], [du, dv, height], material, { texture, left, right, top } = {}) {
  const roof = z + height;
  return [
    facet(
      [
        [u, v, roof],
        [u + du, v, roof],
        [u + du, v + dv, roof],
        [u, v + dv, roof],
      ],
      outlined(material, material.light),
    ),
    wall(LEFT, [u + du / 2, v, z], [du, height], material, texture, left),
    wall(RIGHT, [u, v + dv / 2, z], [dv, height], material, texture, right),
    faded(
      0.45,
      edge(
        [
          [u + du - 1, v, roof],
          [u, v, roof],
          [u, v + dv - 1, roof],
        ],
        '#ffffff',
        0.9,
      ),
    ),
    top && onGround([u + du / 2, v + dv / 2, roof], top),
  ];
}

/** A slab with a sunken middle: a roof behind its parapet, a basin, a trough. */
export function tray([u, v, z = 0], [du, dv, height], material, floor, { rim = 4, depth = 4, ...options } = {}) {
  const [width, length] = [du - 2 * rim, dv - 2 * rim];
  const top = [
    rect(-width / 2, -length / 2, width, length, outlined(material, material.base)),
    path(`M${width / 2} ${-length / 2}v${length}l${-depth} ${-depth}v${depth - length}z`, material.dark),
    rect(-width / 2, -length / 2, width - depth, length - depth, floor),
  ];
  return box([u, v, z], [du, dv, height], material, { ...options, top });
}

/** A flat-roofed house on a stone footing, with a `band` of tiles or else beam ends under its parapet. */
export function house([u, v, z = 0], [du, dv, height], material, { texture = daub, band, left, right, cap } = {}) {
  const dress = (side, width, ornament) => [
    z === 0 && [
      rect(-width / 2, -8, width, 8, side === LEFT ? palette.stone.base : palette.stone.dark),
      blocks(width, 8, palette.stone),
    ],
    band ? tileBand(width, -height + 8, 8, band) : beamEnds(side, width, -height + 10),
    side === RIGHT && band && rect(-width / 2, -height + 8, width, 8, { fill: INK, opacity: 0.18 }),
    rect(-width / 2, -height + 4, width, 3, { fill: INK, opacity: 0.18 }),
    ornament,
  ];
  const floor = mix(palette.adobe.light, palette.adobe.base, 0.55);
  return [
    box([u, v, z], [du, dv, height - 4], material, {
      texture,
      left: dress(LEFT, du, left),
      right: dress(RIGHT, dv, right),
    }),
    tray([u - 2, v - 2, z + height - 4], [du + 4, dv + 4, 4], cap ?? material, floor, { rim: 5 }),
  ];
}

/** Maps (across, along, up) to a point for a roof whose end faces `side`, and gives its span and length. */
function roofFrame(side, [u, v, z = 0], [du, dv]) {
  return side === LEFT
    ? { span: du, length: dv, point: (across, along, up) => [u + across, v + along, z + up] }
    : { span: dv, length: du, point: (across, along, up) => [u + along, v + across, z + up] };
}

/** A roof slope from the eave a-b up to the ridge d-c, covered with rows of tiles. */
function slope([a, b, c, d], material, fill) {
  const distance = (from, to) => Math.hypot(...from.map((value, axis) => value - to[axis]));
  const [rows, columns] = [Math.round(distance(a, d) / 9), Math.round(distance(a, b) / 7)];
  const spot = (column, row) => between(between(a, b, column / columns), between(d, c, column / columns), row / rows);
  const tiles = times(rows, (row) =>
    times(
      columns,
      (column) =>
        (row * 3 + column * 7) % 5 === 0 &&
        facet(
          [spot(column, row), spot(column + 1, row), spot(column + 1, row + 1), spot(column, row + 1)],
          material.light,
        ),
    ),
  );
  return [
    facet([a, b, c, d], outlined(material, fill)),
    faded(0.3, [tiles, times(columns, (column) => edge([spot(column, 0), spot(column, rows)], material.line, 0.7))]),
    faded(
      0.45,
      times(rows, (row) => edge([spot(0, row), spot(columns, row)], material.line, 1)),
    ),
    edge([a, b], material.line, 2),
  ];
}

/** A pitched roof whose gable, of the material `gable` and with `ornament` on it, faces `side`. */
export function gableRoof(side, corner, size, material, { gable = palette.plaster, ornament, eaves = 6 } = {}) {
  const { span, length, point } = roofFrame(side, corner, size);
  const rise = size[2];
  const drop = (-eaves * rise) / (span / 2);
  const [front, back] = [-eaves, length + eaves];
  const ridge = [point(span / 2, back, rise), point(span / 2, front, rise)];
  const half = (across, up) => [point(across, front, up), point(across, back, up), ...ridge];
  const verge = [point(-eaves, front, drop), ridge[1], point(span, front, 0)];
  return [
    slope(half(span, 0), material, side === LEFT ? material.light : material.dark),
    facet([point(0, 0, 0), point(span, 0, 0), point(span / 2, 0, rise)], side === LEFT ? gable.base : gable.dark),
    faded(0.2, edge([point(2, 0, -2), point(span / 2, 0, rise - 5), point(span - 3, 0, -2)], INK, 5)),
    onWall(side, point(span / 2, 0, 0), ornament),
    slope(half(-eaves, drop), material, side === LEFT ? mix(material.base, material.dark, 0.45) : material.base),
    edge(ridge, material.light, 3),
    edge(verge, palette.walnut.base, 3.4),
    edge(verge, palette.wood.light, 1.6),
  ];
}

/** A roof that rises from four sides to a point. */
export function pyramidRoof([u, v, z = 0], [du, dv, rise], material) {
  const apex = [u + du / 2, v + dv / 2, z + rise];
  const [near, left, right, far] = [
    [u, v, z],
    [u + du, v, z],
    [u, v + dv, z],
    [u + du, v + dv, z],
  ];
  return [
    facet([left, far, right, near], material.light),
    slope([near, left, apex, apex], material, material.base),
    slope([near, right, apex, apex], material, material.dark),
    edge([near, apex], material.light, 2),
  ];
}

/** A barrel vault whose end, with `ornament` on it, faces `side`. */
export function vault(side, corner, size, material, { end = material, ornament } = {}) {
  const STEPS = 14;
  const { span, length, point } = roofFrame(side, corner, size);
  const rib = (step, along) => {
    const angle = (Math.PI * step) / STEPS;
    return point((span / 2) * (1 - Math.cos(angle)), along, size[2] * Math.sin(angle));
  };
  const arc = (along, steps = STEPS) => times(steps + 1, (step) => rib(step, along));
  const strips = times(STEPS, (index) => {
    const step = STEPS - 1 - index;
    const fill = mix(side === LEFT ? material.dark : material.base, material.light, Math.min(1, step / 7));
    return facet([rib(step, 0), rib(step + 1, 0), rib(step + 1, length), rib(step, length)], stroke(fill, 0.5, fill));
  });
  const ribs = Math.round(length / 14);
  return [
    edge([rib(9, 0), ...arc(length, 9).reverse(), rib(0, 0)], material.line, 1.8),
    strips,
    faded(
      0.35,
      times(ribs, (index) => edge(arc(((index + 1) * length) / ribs, 9), material.line, 0.9)),
    ),
    facet(arc(0), outlined(end, side === LEFT ? end.base : end.dark)),
    edge(arc(0), material.line, 3.6),
    edge(arc(0), material.light, 2.4),
    onWall(side, point(span / 2, 0, 0), ornament),
  ];
}

/** A wind tower: a shaft with tall vents and poles through its head. */
export function windTower([u, v, z = 0], side, height, material = palette.adobe) {
  const count = Math.max(2, Math.round(side / 8));
  const ventHeight = Math.min(26, height * 0.5);
  const head = (facing) => [
    times(count, (index) =>
      path(archPath(((index + 0.5) / count - 0.5) * (side - 3), -height + ventHeight + 4, 4, ventHeight), INK),
    ),
    tileBand(side, -height + ventHeight + 7, 5),
    beamEnds(facing, side, -height + ventHeight * 0.6),
  ];
  return [
    box([u, v, z], [side, side, height], material, { texture: daub, left: head(LEFT), right: head(RIGHT) }),
    tray([u - 2, v - 2, z + height], [side + 4, side + 4, 4], material, material.dark, { rim: 3, depth: 2 }),
  ];
}

export function chimney([u, v, z = 0], side, height, material = palette.brick) {
  return [
    box([u, v, z], [side, side, height], material, { texture: bricks }),
    tray([u - 2, v - 2, z + height], [side + 4, side + 4, 4], palette.plaster, INK, { rim: 3, depth: 2 }),
  ];
}

/** Steps that climb away from the viewer towards a wall facing `side`. */
export function steps(side, [u, v, z = 0], [du, dv, height], material = palette.stone, count = 3) {
  return times(count, (step) => {
    const [backU, backV] = side === LEFT ? [0, (dv * step) / count] : [(du * step) / count, 0];
    return box([u + backU, v + backV, z + (height * step) / count], [du - backU, dv - backV, height / count], material);
  });
}

export const post = ([u, v, z = 0], height, material = palette.wood, side = 4) =>
  box([u - side / 2, v - side / 2, z], [side, side, height], material);

/** A rail fence between two points of the ground; give the far one first. */
export function fence(from, to, { height = 20, material = palette.wood, spacing = 28 } = {}) {
  const count = Math.max(1, Math.round(Math.hypot(to[0] - from[0], to[1] - from[1]) / spacing));
  const rails = [0.35, 0.75].map((level) => {
    const rail = [
      [from[0], from[1], height * level],
      [to[0], to[1], height * level],
    ];
    return [edge(rail, material.line, 3.8), edge(rail, material.light, 2.4)];
  });
  return [
    faded(
      0.16,
      edge(
        [
          [from[0] - 3, from[1] - 1],
          [to[0] - 3, to[1] - 1],
        ],
        INK,
        4,
      ),
    ),
    rails,
    times(count + 1, (index) => post(between(from, to, index / count), height, material)),
  ];
}
