// The land and what a new player finds on it. A cell is [x, y]: x runs up-left on the screen, y up-right.

/** Fence lines that cut the farm into a grid of plots of land. */
const X_LINES = [-68, -59, -50, -41, -32, -23, -14, 0, 14, 22, 30];
const Y_LINES = [149, 159, 169, 179, 189, 199, 210];

const spans = (lines) => lines.slice(1).map((end, index) => [lines[index], end - lines[index]]);

export const farmArea = { x: -68, y: 149, width: 98, height: 61 };
export const startingLand = { x: -14, y: 179, width: 28, height: 31 };

export const contains = (area, x, y) =>
  x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;

/** The land that is for sale, numbered from 1. */
export const landRegions = spans(X_LINES)
  .flatMap(([x, width]) => spans(Y_LINES).map(([y, height]) => ({ x, y, width, height })))
  .filter(({ x, y }) => !contains(startingLand, x, y))
  .map((area, index) => ({ id: index + 1, ...area }));

/** The two buildings that stand outside the farm and cannot be moved. */
export const fixedBuildings = [
  { id: 'item_special_mine', x: 8, y: 212 },
  { id: 'item_special_market', x: -11, y: 143 },
];

const place = (id, ...cells) => cells.map(([x, y]) => ({ id, x, y }));

// The stock and purse are just what the tutorial needs; it also wants the first garden to be the nearest one.
export const startingFarm = {
  resources: { xp: 0, coin: 200, rainbow: 10, reputation: 0, gold: 0, stone: 0, iron: 0 },
  siloLevel: 1,
  storageLevel: 1,
  specialty: 'crop_wheat',
  storyQuest: 1,
  avatar: { pattern: 101, sticker: 201, colour: 301 },
  stock: { crop_wheat: 11 },
  buildings: [
    ...place('item_special_garden', [-4, 186], [-2, 186], [0, 186], [-4, 188], [-2, 188], [0, 188]),
    ...place('item_special_town_hall', [-3, 193]),
    ...place('item_special_silo', [4, 190]),
    ...place('item_special_storage', [4, 184]),
    ...place('item_special_clan_office', [-10, 193]),
    ...place('item_decoration_cypress', [5, 195], [5, 198], [-5, 198]),
    ...place('item_decoration_flower_pot', [-5, 193]),
    ...place('item_decoration_hay_bale', [4, 182]),
    ...place('item_decoration_scarecrow', [0, 183]),
  ],
};
