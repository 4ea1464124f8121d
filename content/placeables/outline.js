// Finds the touch polygon and the hotspot of a look from its picture, so that they follow the art when it is redrawn.

import { CELL } from '../art/iso.js';
import { render } from '../pipeline/raster.js';

const OPAQUE = 200;
const HOTSPOT_MAX_RISE = 125;
const FENCE_HEIGHT = 14;
const SHED_MIN_RISE = 45;

/** The topmost solid pixel of each column as [x, y] about the origin, y up. */
function skylineOf({ width, height, pixels }, canvas) {
  return Array.from({ length: width }, (_, x) => {
    let y = 0;
    while (y < height && pixels[(y * width + x) * 4 + 3] <= OPAQUE) y++;
    return [x + canvas.left, -(y + canvas.top)];
  });
}

/** Five points, from right to left, around the shed that stands over a pen's back fences. */
function aroundShed(skyline, backEdgeAt) {
  const shed = skyline.filter(([x, y]) => y - backEdgeAt(x) > SHED_MIN_RISE);
  const peak = shed.reduce((highest, point) => (point[1] > highest[1] ? point : highest));
  const onFence = ([x]) => [x, backEdgeAt(x) + FENCE_HEIGHT];
  const eave = ([x], inward) => [x, skyline.find(([column]) => column === x + inward)[1]];
  const [left, right] = [shed[0], shed.at(-1)];
  return [onFence(right), eave(right, -12), peak, eave(left, 12), onFence(left)];
}

/**
 * `document` shows the look on `canvas`. The polygon has the three near corners of the footprint and five points along
 * the top. A `flat` look is touched on its footprint only, and a pen, which has a `roof`, on its footprint and
 * its shed, so that they hide no neighbour.
 */
export async function measure(document, canvas, [cellsU, cellsV], { flat, roof }) {
  const [du, dv] = [cellsU * CELL, cellsV * CELL];
  const farX = dv - du;
  const backEdgeAt = (x) => (du + dv - Math.abs(x - farX)) / 2;
  const skyline = skylineOf(await render(document, 1), canvas);

  // How far the picture commonly rises above the footprint near x. Not the most: a thin spire should not count.
  const topAt = (x) => {
    const near = skyline.filter(([column]) => Math.abs(column - x) <= (du + dv) / 7 && column > -du && column < dv);
    const rises = near.map(([column, y]) => y - backEdgeAt(column)).sort((a, b) => a - b);
    return backEdgeAt(x) + Math.max(1, rises[Math.floor(rises.length * 0.6)]);
  };
  const top = roof
    ? aroundShed(skyline, backEdgeAt)
    : [dv, (dv + farX) / 2, farX, (farX - du) / 2, -du].map((x) => [x, flat ? backEdgeAt(x) + 1 : topAt(x)]);
  return {
    collision_polygon: [[-du, du / 2], [0, 0], [dv, dv / 2], ...top].map((point) => point.map(Math.round)),
    hotspot: [farX / 2, Math.round(Math.min(topAt(farX / 2), (du + dv) / 4 + HOTSPOT_MAX_RISE))],
  };
}
