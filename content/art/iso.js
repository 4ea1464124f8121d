// The kit of isometric parts from which buildings and scenery are composed. Start with iso/space.js.

export * from './iso/plants.js';
export * from './iso/props.js';
export * from './iso/round.js';
export * from './iso/solids.js';
export * from './iso/space.js';
export * from './iso/surfaces.js';
