// Finds the touch polygon and the hotspot of a look from its picture, so that they follow the art when it is redrawn.

import { CELL } from '../art/iso.js';
import { render } from '../pipeline/raster.js';

const OPAQUE = 200;
const HOTSPOT_MAX_RISE = 125;

/** The height above the origin of the topmost solid pixel of each column. */
function skylineOf({ width, height, pixels }, canvas) {
  return Array.from({ length: width }, (_, x) => {
    for (let y = 0; y < height; y++) if (pixels[(y * width + x) * 4 + 3] > OPAQUE) return -(y + canvas.top);
    return 0;
  });
}

/** Eight points, y up: the three near corners of the footprint, and five along the top from right to left. */
function polygonOf([cellsU, cellsV], heightAt) {
  const [du, dv] = [cellsU * CELL, cellsV * CELL];
  const farX = dv - du;
  const backEdge = [
    [dv, dv / 2],
    [(dv + farX) / 2, dv / 2 + du / 4],
    [farX, (du + dv) / 2],
    [(farX - du) / 2, du / 2 + dv / 4],
    [-du, du / 2],
  ];
  const top = backEdge.map(([x, y]) => [x, Math.max(y + 1, heightAt(x))]);
  return [[-du, du / 2], [0, 0], [dv, dv / 2], ...top].map((point) => point.map(Math.round));
}

/** `document` shows the look on `canvas`. A `flat` look is touched on its footprint only, so it hides no neighbour. */
export async function measure(document, canvas, size, flat) {
  const skyline = skylineOf(await render(document, 1), canvas);
  const band = ((size[0] + size[1]) * CELL) / 7;
  const heightAt = (x) => {
    const heights = skyline.filter((_, column) => Math.abs(column + canvas.left - x) <= band).sort((a, b) => a - b);
    return heights[Math.floor(heights.length * 0.75)]; // Not the highest: a thin spire should not count.
  };
  const [centreX, centreY] = [((size[1] - size[0]) * CELL) / 2, ((size[0] + size[1]) * CELL) / 4];
  return {
    collision_polygon: polygonOf(size, flat ? () => 0 : heightAt),
    hotspot: [centreX, Math.round(Math.min(heightAt(centreX), centreY + HOTSPOT_MAX_RISE))],
  };
}
