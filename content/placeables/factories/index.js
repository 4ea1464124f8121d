// The factories. Each stands in a yard of 128 by 128, which the game paves with the carpet.

export * from './coffee.js';
export * from './crafts.js';
export * from './kitchens.js';
export * from './staples.js';
export * from './sweets.js';
