import { circle, clipped, group, rect } from '../art/svg.js';

const PUFFS = [
  [-104, 22, 36],
  [-56, -4, 50],
  [8, -22, 60],
  [68, 4, 46],
  [110, 26, 32],
  [-30, 30, 38],
  [40, 32, 36],
];
const puffs = (lift) => [
  PUFFS.map(([x, y, radius]) => circle(x - lift / 3, y - lift, radius)),
  rect(-104, -lift, 214, 56),
];

/** A summer cloud about the origin, 290 by 170. */
export const cloud = [group({ fill: '#d3ebfa' }, puffs(0)), clipped(puffs(0), group({ fill: '#ffffff' }, puffs(13)))];
