// Finds the touch polygon and the hotspot of a look from its picture, so that they follow the art when it is redrawn.

import { CELL } from '../art/iso.js';
import { render } from '../pipeline/raster.js';

const OPAQUE = 200;
const HOTSPOT_MAX_RISE = 125;

/** The topmost solid pixel of each column as [x, y] about the origin, y up. */
function skylineOf({ width, height, pixels }, canvas) {
  return Array.from({ length: width }, (_, x) => {
    let y = 0;
    while (y < height && pixels[(y * width + x) * 4 + 3] <= OPAQUE) y++;
    return [x + canvas.left, -(y + canvas.top)];
  });
}

/**
 * `document` shows the look on `canvas`. The polygon has the three near corners of the footprint and five points along
 * the top. A `flat` look is touched on its footprint only, so that it hides no neighbour.
 */
export async function measure(document, canvas, [cellsU, cellsV], flat) {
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
  const top = [dv, (dv + farX) / 2, farX, (farX - du) / 2, -du].map((x) => [x, flat ? backEdgeAt(x) + 1 : topAt(x)]);
  return {
    collision_polygon: [[-du, du / 2], [0, 0], [dv, dv / 2], ...top].map((point) => point.map(Math.round)),
    hotspot: [farX / 2, Math.round(Math.min(topAt(farX / 2), (du + dv) / 4 + HOTSPOT_MAX_RISE))],
  };
}
