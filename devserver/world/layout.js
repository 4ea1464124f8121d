// The plan of a well-kept farm. The low things (fields and pens) lie in front, the tall ones behind them, and the
// heart of it fills the view in which the game opens.
import { factories, farmArea, startingFarm } from '../../content/design/index.js';
import { catalogue } from '../catalogue.js';
import { cellsOf, isSpecial } from './estate.js';

const GARDEN = 'item_special_garden';
const CENTRE = { x: -3, y: 189 };

const FACTORY_SPOTS = [
  [3, 194], [-2, 179], [-16, 193], [2, 200], [-4, 200], [-10, 200], [10, 188], [10, 194],
  [8, 200], [10, 182], [-16, 200], [2, 206], [-4, 206], [-10, 206], [8, 206], [-16, 206],
];
const FACTORY_STAGES = [[], ['ready', 'growing'], ['growing']];

const SHELTERS = {
  item_animal_chicken_coop: [[-11, 175]],
  item_animal_shelter_cowshed: [[-18, 184]],
  item_animal_shelter_sheepshed: [[-20, 175]],
};
const ANIMAL_STAGES = ['empty', 'growing', 'ready'];

const TREES = {
  item_tree_apple: [[-9, 190], [3, 181], [3, 178], [0, 175], [3, 175], [6, 175]],
  item_tree_pomegranate: [[-6, 190], [6, 181], [6, 178], [9, 178], [9, 175]],
  item_tree_cherry: [[0, 172], [3, 172], [6, 172], [9, 172]],
  item_tree_orange: [[0, 169], [3, 169], [6, 169], [9, 169]],
};
const TREE_STAGES = ['ready', 'growing', 'empty', 'ready', 'ready'];

const DECORATIONS = {
  fence: [[-9, 184], [-9, 186], [-9, 188], [-12, 167], [-12, 169], [-12, 171]],
  flower_pot: [[-4, 193], [2, 193], [-4, 190], [-11, 193]],
  hay_bale: [[-10, 183], [-3, 179], [-3, 180], [-12, 182]],
  cypress: [[-5, 198], [2, 198], [7, 198], [-11, 198], [8, 193], [8, 188], [8, 183], [7, 204], [1, 204], [-5, 204]],
  scarecrow: [[2, 187], [-3, 170]],
  jars: [[7, 194], [-12, 194]],
  lantern: [[-3, 191], [1, 191], [-10, 192]],
  well: [[2, 188]],
  cart: [[2, 184]],
  daybed: [[-6, 195]],
  pool: [[-2, 190]],
  rose_arch: [[2, 195]],
  dovecote: [[-21, 194]],
  windmill: [[-17, 170]],
  pavilion: [[-21, 200]],
};

/** A row of a field: its x, the y of its plots, its crop and the stage of each plot. */
const FIELD_ROWS = [
  [0, [184, 186, 188], 'wheat', ['ready', 'ready', 'ready']],
  [-2, [184, 186, 188], 'corn', ['ready', 'ready', 'ready']],
  [-4, [184, 186, 188], 'rice', ['growing', 'growing', 'growing']],
  [-6, [184, 186, 188], 'tomato', ['withered', 'ready', 'ready']],
  [-8, [184, 186, 188], 'wheat', ['empty', 'empty', 'empty']],
  [-5, [167, 169, 171], 'cotton', ['ready', 'ready', 'ready']],
  [-7, [167, 169, 171], 'rose', ['ready', 'ready', 'ready']],
  [-9, [167, 169, 171], 'saffron', ['growing', 'ready', 'ready']],
  [-11, [167, 169, 171], 'sugarcane', ['ready', 'ready', 'withered']],
];

const inTurn = (list, index) => list[index % list.length];
const spotsOf = (table, prefix = '') =>
  Object.entries(table).flatMap(([id, cells]) => cells.map(([x, y]) => ({ id: prefix + id, x, y })));

function fields(level) {
  const unlocked = catalogue.crops.filter((crop) => crop.level <= level).map(({ clientId }) => clientId);
  const plots = FIELD_ROWS.flatMap(([x, ys, crop, stages], row) => {
    const product = unlocked.includes(`crop_${crop}`) ? `crop_${crop}` : inTurn(unlocked, row);
    return ys.map((y, index) => ({ id: GARDEN, x, y, product, stages: [stages[index]] }));
  });
  return plots.slice(0, catalogue.level(level).gardenCap);
}

/** The spots of everything that a farmer of this level may own. */
export function farmPlan(level) {
  const workshops = FACTORY_SPOTS.map(([x, y], n) => ({
    id: factories[n].id,
    x,
    y,
    stages: inTurn(FACTORY_STAGES, n),
  }));
  const bought = [
    ...workshops,
    ...spotsOf(SHELTERS).map((spot) => ({ ...spot, stages: ANIMAL_STAGES })),
    ...spotsOf(TREES).map((spot, index) => ({ ...spot, stages: [inTurn(TREE_STAGES, index)] })),
    ...spotsOf(DECORATIONS, 'item_decoration_'),
  ];
  return [
    ...startingFarm.buildings.filter(({ id }) => isSpecial(id)),
    ...fields(level),
    ...bought.filter(({ id }) => catalogue.itemNamed(id).level <= level),
  ];
}

/** The same farm with left and right exchanged. */
export const mirrored = (spots) =>
  spots.map((spot) => ({ ...spot, x: CENTRE.x + spot.y - CENTRE.y, y: CENTRE.y + spot.x - CENTRE.x, flipped: true }));

/** Adds plots, trees and decorations around the plan, from the centre outward, until `total` things are bought. */
export function crowded(spots, level, total) {
  const taken = new Set(spots.flatMap(cellsOf).map(String));
  const distance = ({ x, y }) => Math.hypot(x - CENTRE.x, y - CENTRE.y);
  const free = [];
  for (let x = farmArea.x; x + 1 < farmArea.x + farmArea.width; x += 3) {
    for (let y = farmArea.y; y + 1 < farmArea.y + farmArea.height; y += 2) {
      if (cellsOf({ id: GARDEN, x, y }).every((cell) => !taken.has(String(cell)))) free.push({ x, y });
    }
  }

  const plotsLeft = catalogue.level(level).gardenCap - spots.filter(({ id }) => id === GARDEN).length;
  const fillers = [...Object.keys(TREES), ...['cypress', 'well', 'lantern'].map((name) => `item_decoration_${name}`)];
  const fill = (cell, index) =>
    index < plotsLeft
      ? { ...cell, id: GARDEN, product: inTurn(catalogue.crops, index).clientId, stages: ['ready'] }
      : { ...cell, id: inTurn(fillers, index) };
  const missing = total - spots.filter(({ id }) => !isSpecial(id)).length;
  const nearest = free.sort((a, b) => distance(a) - distance(b)).slice(0, missing);
  return [...spots, ...nearest.map(fill)];
}
