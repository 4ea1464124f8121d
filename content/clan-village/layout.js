// Where the scenery of the clan's village stands, as [picture, x, y] of its foot on the map (y up). The screen shows
// x from 1000 to 2410 and y from 250 upwards.

import { times } from '../art/svg.js';

const onCell = (name, u, v) => [name, 32 * (v - u) + 32, 16 * (u + v) + 16];
const grid = (name, [u, v], [columns, rows], step) =>
  times(columns, (column) => times(rows, (row) => onCell(name, u + column * step, v + row * step))).flat();
const each = (name, ...points) => points.map(([x, y]) => [name, x, y]);

const GROUND = [...grid('square.png', [-22, 32], [4, 4], 4), ...grid('road.png', [-26, 53.4], [15, 1], 4)];

// The car is drawn just before "CM_Tree 1.png": over all that stands beyond the road and under all on this side.
const BEYOND_THE_ROAD = [
  ...[
    [-15, 57],
    [2, 57],
    [16, 57],
  ].map(([u, v]) => onCell('domed_house.png', u, v)),
  ...[
    [-4, 58],
    [9, 58],
    [2, 65],
  ].map(([u, v]) => onCell('wind_tower_house.png', u, v)),
  ...[
    [-9, 63],
    [9, 65],
  ].map(([u, v]) => onCell('vaulted_house.png', u, v)),
  ...[-17, -10.5, -5.5, 0.5, 6.5, 13.5, 20.5].map((u) => onCell('cypress.png', u, 56.6)),
  ...grid('saffron.png', [-9.5, 57.5], [2, 2], 2),
  onCell('dovecote.png', -3, 66),
  ...each(
    'tree.png',
    [2400, 780],
    [2390, 1000],
    [2290, 1130],
    [2110, 1210],
    [1900, 1130],
    [1700, 1240],
    [1500, 1200],
    [2420, 1220],
  ),
  ...each('pomegranate_tree.png', [2150, 890], [1800, 1060], [2000, 1180]),
];

const THIS_SIDE = [
  ['CM_Tree 1.png', 1400, 850],
  ...grid('wheat.png', [2, 33], [3, 3], 2),
  ...[
    [3, 43],
    [14, 47],
  ].map(([u, v]) => onCell('vaulted_house.png', u, v)),
  onCell('wind_tower_house.png', 10, 41),
  ...[
    [-5, 49],
    [-2, 50],
    [-5, 52],
    [-21, 49],
    [-23, 49],
  ].map(([u, v]) => onCell('cypress.png', u, v)),
  ...each('pomegranate_tree.png', [1590, 820], [1120, 800], [1070, 330], [2350, 350]),
  ...each('tree.png', [1020, 930], [1030, 1090], [1180, 1060], [1010, 440], [2400, 460]),
  ...each('roses.png', [1300, 370], [1420, 310], [1540, 255], [2290, 410], [1700, 850], [1150, 420]),
  ...each('jasmine.png', [1360, 340], [1480, 280], [2230, 370], [1500, 930], [2260, 280]),
  ...each('rock.png', [1140, 280], [2330, 270], [1290, 1010]),
  ['well.png', 1210, 270],
  ['daybed.png', 1340, 235],
  ...[
    [-8, 32.4],
    [-7.4, 46.6],
    [-13, 32.4],
    [-18, 32.4],
  ].map(([u, v]) => onCell('lamp.png', u, v)),
  ['SCULPT.png', 1720, 440],
];

const farFirst = (tiles) => tiles.toSorted((a, b) => b[2] - a[2]);
const [carMarker, ...others] = THIS_SIDE;

/** In drawing order. */
export const TILES = [...GROUND, ...farFirst(BEYOND_THE_ROAD), carMarker, ...farFirst(others)];
