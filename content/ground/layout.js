// Where everything lies around the farm: the road, gate and market to the lower left, the village to the upper left,
// the mine's hills to the upper right and the river to the lower right. Positions are farm cells, fractions allowed.

import { seededRandom, times } from '../art/svg.js';
import { contains, farmArea } from '../design/index.js';
import { BOUNDARY_CELLS, crags, homes } from './scenery.js';
import { fields, footpath, meadows, river, road } from './terrain.js';

const area = (x, y, width, height) => ({ x, y, width, height });

/** As far as the camera can see when zoomed out. */
const COUNTRY = area(-120, 102, 200, 160);

const ROAD_Y = 138.5;
const LANE_X = 31.5;
const RIVER_X = -79;
const PATH_X = 2;
const GATE = { x: 0, cells: 6 };
const MINE_YARD = area(0, 210, 18, 10);
const MARKET_SQUARE = area(-13, 142, 10, 6);
const BILLBOARD = area(36, 183, 7, 10);
const VILLAGE = area(36, 144, 24, 72);
const HILLS = area(-66, 216, 88, 24);
const FIELDS = area(-62, 115, 91, 22);

const put = (name, x, y, flip = false) => ({ name, x, y, flip });
const steps = (from, to, step) => times(Math.ceil((to - from) / step), (index) => from + index * step);
const grown = ({ x, y, width, height }, by) => area(x - by, y - by, width + 2 * by, height + 2 * by);
const farToNear = (a, b) => b.x + b.y - (a.x + a.y);

/** Strips are drawn along x; mirrored, they run along y. */
const alongX = (name, strip, y, from, to) => steps(from, to, strip.length).map((x) => put(name, x, y));
const alongY = (name, strip, x, from, to) => steps(from, to, strip.length).map((y) => put(name, x, y, true));

/** The points of a loosened grid over `where`, each with a name picked from `names`. */
export function scattered(where, spacing, names, seed) {
  const random = seededRandom(seed);
  return steps(where.x, where.x + where.width, spacing).flatMap((x) =>
    steps(where.y, where.y + where.height, spacing).map((y) => {
      const name = names[Math.floor(random() * names.length)];
      return put(name, x + random() * spacing * 0.75, y + random() * spacing * 0.75);
    }),
  );
}

const WAYS = [
  area(COUNTRY.x, ROAD_Y, COUNTRY.width, road.breadth),
  area(LANE_X, ROAD_Y, road.breadth, COUNTRY.height),
  area(RIVER_X, COUNTRY.y, river.breadth, COUNTRY.height),
  area(PATH_X, ROAD_Y, footpath.breadth, 74),
  area(-10, 190.5, 12, footpath.breadth),
];

const outside = (areas, margin) => (spot) => !areas.some((zone) => contains(grown(zone, margin), spot.x, spot.y));
export const isOffTheWays = outside(WAYS, 1.2);

function flatThings() {
  const plots = steps(FIELDS.x, FIELDS.x + FIELDS.width, 7).flatMap((x, column) =>
    steps(FIELDS.y + 1, FIELDS.y + FIELDS.height - 1, 7).map((y, row) => {
      const kind = (2 * column + 3 * row + (column >> 2)) % 5;
      const name = Object.keys(fields)[kind % 3];
      return kind === 4 ? put('haystack.png', x + 3, y + 3) : put(name, x, y, kind === 3);
    }),
  );
  return [
    ...scattered(grown(farmArea, 8), 5.5, Object.keys(meadows), 5).filter(isOffTheWays),
    ...plots.sort(farToNear),
    ...alongY('river.png', river, RIVER_X, COUNTRY.y, COUNTRY.y + COUNTRY.height),
    ...alongX('footpath.png', footpath, 190.5, -9.4, PATH_X),
    ...alongY('footpath.png', footpath, PATH_X, ROAD_Y + 1, 211),
    ...alongX('footpath.png', footpath, 210.4, PATH_X + 1, 15),
    ...alongY('road.png', road, LANE_X, ROAD_Y + 3, COUNTRY.y + COUNTRY.height),
    ...alongX('road.png', road, ROAD_Y, RIVER_X + 8, COUNTRY.x + COUNTRY.width),
    ...alongX('road.png', road, ROAD_Y, RIVER_X - 40, RIVER_X),
    put('roundel.png', -9.4, 191.5),
    put('roundel.png', 15, 211.4),
    put('roundel.png', PATH_X + 1, 191.5),
    put('roundel.png', PATH_X + 1, 211.4),
    put('square.png', MARKET_SQUARE.x, MARKET_SQUARE.y),
    put('bridge.png', RIVER_X, ROAD_Y),
  ];
}

function boundary() {
  const { x, y, width, height } = farmArea;
  const [xs, ys] = [steps(x, x + width, BOUNDARY_CELLS), steps(y - 0.5, y + height - 1, BOUNDARY_CELLS)];
  const besideGate = (at) => at < GATE.x || at >= GATE.x + GATE.cells;
  const besideMine = (at) => at < PATH_X || at >= MINE_YARD.x + MINE_YARD.width - 2;
  return [
    ...xs.filter(besideGate).map((at) => put('Parchin 1.png', at, y - 0.5)),
    ...xs.filter(besideMine).map((at) => put('far fence.png', at, y + height + 0.3)),
    ...ys.map((at) => put('PArchin-pain2.png', x - 0.3, at)),
    ...ys.map((at) => put('far wall.png', x + width + 0.2, at)),
    put('Gate.png', GATE.x, y - 0.9),
  ];
}

function village() {
  const random = seededRandom(3);
  const styles = Object.keys(homes);
  const lots = steps(VILLAGE.x + 1, VILLAGE.x + VILLAGE.width, 8).flatMap((x, row) =>
    steps(VILLAGE.y + 3 * (row % 2), VILLAGE.y + VILLAGE.height, 7.5).flatMap((y, lot) => [
      put(row === 0 && lot === 3 ? 'shrine.png' : styles[(lot + 2 * row) % styles.length], x + random(), y),
      put(['cypresses.png', 'pomegranate tree.png', 'almond tree.png'][Math.floor(random() * 3)], x + 1.5, y + 5.8),
    ]),
  );
  const clearOfBillboard = outside([area(BILLBOARD.x, BILLBOARD.y - 3, BILLBOARD.width, BILLBOARD.height + 1)], 0);
  return [...lots.filter(clearOfBillboard), put('bealboard.png', BILLBOARD.x + 2, BILLBOARD.y + 1)];
}

function hills() {
  const [high, low] = Object.keys(crags);
  const range = (y, spacing, names, seed) => {
    const keptInLine = (spot) => ({ ...spot, y: y + (spot.y - y) / 3 });
    return scattered(area(HILLS.x, y, HILLS.width, 1), spacing, names, seed).map(keptInLine);
  };
  const scrub = ['cypresses.png', 'rocks.png', 'shrub.png', 'cypress.png'];
  const foothills = scattered(area(HILLS.x, 212, 94, 4), 3.5, scrub, 8);
  return [
    ...range(221, 11, [low, low, high], 1),
    ...range(229, 11, [high, high, low], 2),
    ...range(237, 12, [high], 3),
    put(high, 13, 222),
    ...foothills.filter(outside([MINE_YARD], 0)),
  ];
}

/** Scenery is drawn under the farm, so only low things may stand just in front of it. */
function verges() {
  const low = ['rose bush.png', 'shrub.png', 'rose bush.png', 'rocks.png'];
  const roadside = steps(-66, 30, 4).map((x, index) => put(index % 3 === 1 ? 'Big tree4.png' : low[index % 4], x, 145));
  const avenue = steps(-68, 32, 5).map((x) => put('cypress.png', x, ROAD_Y - 1.2));
  const clearOfMarket = (spot) => spot.x < MARKET_SQUARE.x - 6 || spot.x > GATE.x + GATE.cells + 2;
  return [...roadside.filter(clearOfMarket), ...avenue.filter(clearOfMarket)];
}

function woods() {
  const kinds = ['tree.png', 'tree.png', 'dark tree.png', 'dark tree.png', 'golden tree.png', 'cypresses.png'];
  const open = [area(-82, 134, 118, 82), VILLAGE, grown(HILLS, 2), grown(FIELDS, 2)];
  return scattered(COUNTRY, 4.4, kinds, 11).filter(outside([...open, ...WAYS], 1.5)).filter(isInSight);
}

/** The camera keeps to the farm's diamond, and never shows what lies beyond its left and right corners. */
function isInSight({ x, y }) {
  return y - x > 104 && y - x < 292 && x + y > 40 && x + y < 284;
}

/** Every picture of the map in drawing order, as `{ name, x, y, flip }`. */
export function mapLayout() {
  const standing = [...boundary(), ...village(), ...hills(), ...verges(), ...woods()];
  return [...flatThings(), ...standing.sort(farToNear)];
}
