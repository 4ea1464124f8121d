// The game's design: one set of tables for the packaged data, the art and the development server.

export * from './items.js';
export * from './products.js';
export * from './progression.js';
export * from './rewards.js';
export * from './shop.js';
export * from './clans.js';
export * from './story.js';
export * from './farm.js';
export * from './operations.js';
export * from './catalogue.js';
