// The land for sale and the wild things on it, which vanish when it is bought.

import { times } from '../art/svg.js';
import { contains, landRegions, startingLand } from '../design/index.js';
import { isOffTheWays, scattered } from './layout.js';

const WILD_GROWTH = [
  'Big tree4.png',
  'Big tree4.png',
  'dark tree.png',
  'almond tree.png',
  'cypresses.png',
  'shrub.png',
  'shrub.png',
  'rose bush.png',
  'rocks.png',
  'logs.png',
];

const LOW_GROWTH = ['shrub.png', 'rose bush.png', 'rocks.png', 'logs.png'];

/** A tree hides about this many cells behind it, and none may hide the land that the player starts with. */
const TREE_COVER = 5;

/** Steps of opacity. Neighbouring regions alternate, so that each shows its extent. */
const SHADES = [3, 4];

/** A wild picture hangs by its lower left corner, which lies this many cells from its foot. */
const CORNER_FROM_FOOT = [1, -2];

const rank = (value, field) => new Set(landRegions.map((region) => region[field]).filter((at) => at < value)).size;

function growthAt(name, x, y) {
  const wouldHideFarm = contains(startingLand, x + TREE_COVER, y + TREE_COVER);
  return wouldHideFarm && !LOW_GROWTH.includes(name) ? LOW_GROWTH[Math.abs(x + y) % LOW_GROWTH.length] : name;
}

/** map/ext.json, whose [a, b] is the cell (30 - b, 209 - a). */
export function regionFile() {
  const regions = landRegions.map(({ id, x, y, width, height }) => ({
    id,
    color: SHADES[(rank(x, 'x') + rank(y, 'y')) % SHADES.length],
    tiles: times(width * height, (n) => [209 - (y + Math.floor(n / width)), 30 - (x + (n % width))]),
  }));
  return { regions };
}

/** map/ext_stuff.json, whose [a, b] is the cell (81 - b, 249 - a). Foot and corner both lie in the owning region. */
export function growthFile() {
  const file = {};
  for (const region of landRegions) {
    const inner = { x: region.x + 1, y: region.y + 2, width: region.width - 2, height: region.height - 2 };
    for (const spot of scattered(inner, 3.6, WILD_GROWTH, region.id)) {
      const [x, y] = [Math.floor(spot.x), Math.floor(spot.y)];
      if (!contains(inner, x, y) || !isOffTheWays({ x, y })) continue;
      const name = growthAt(spot.name, x, y);
      (file[name] ??= []).push([249 - (y + CORNER_FROM_FOOT[1]), 81 - (x + CORNER_FROM_FOOT[0])]);
    }
  }
  return file;
}
