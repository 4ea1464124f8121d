// The 2:1 isometric space. A point is [u, v, z]: u runs up-left, v up-right and z straight up. The origin is the
// bottom vertex of a footprint, and a farm cell is CELL by CELL. Parts are painted in the order given: far ones first.

import { SHADOW } from '../palette.js';
import { blurred, ellipse, faded, group, line, place, polygon, round } from '../svg.js';

export const CELL = 32;

/** The two visible sides of a box. The value is also the side's direction on the screen. */
export const LEFT = -1;
export const RIGHT = 1;

export const project = ([u, v, z = 0]) => [v - u, -(u + v) / 2 - z];

/** Stands an upright drawing, whose origin is its foot, on a point; options as for `place`. */
export const at = (point, body, options) => place(...project(point), body, options);

/** Paints a drawing on a wall that faces `side`, its origin at `point`. */
export function onWall(side, point, body) {
  return group({ transform: `matrix(1 ${-side / 2} 0 1 ${project(point).map(round).join(' ')})` }, body);
}

/** Paints a drawing on a level surface: x runs along u and y along v from `point`. */
export function onGround(point, body) {
  return group({ transform: `matrix(-1 -0.5 1 -0.5 ${project(point).map(round).join(' ')})` }, body);
}

export const facet = (points, style) => polygon(points.map(project), style);
export const edge = (points, colour, width) => line(points.map(project), colour, width);
export const between = (from, to, amount) => from.map((value, axis) => value + (to[axis] - value) * amount);

/** Softens solid shapes into one shadow. */
export const softShadow = (shapes) => faded(0.3, blurred(2.2, group({ fill: SHADOW }, shapes)));

/** The shadow of something round; its origin is the thing's foot. */
export const roundShadow = (radius) => softShadow(ellipse(radius * 0.22, radius * 0.06, radius * 1.1, radius * 0.52));

/** The shadow that a box throws to the right. */
export function boxShadow([u, v], [du, dv, height]) {
  const reach = Math.min(height * 0.26, 20);
  const [far, end] = [u + du + 2, v + dv + 2];
  return softShadow(
    facet([
      [far, v - 3],
      [u - 2, v - 3],
      [u - 2 - reach, v + reach * 0.4],
      [u - 2 - reach, end + reach * 0.4],
      [far, end],
    ]),
  );
}
