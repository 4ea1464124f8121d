// The ground of the farm: grass, the map of scenery around it, and the locked land.

import { svg } from '../art/svg.js';
import { mapLayout } from './layout.js';
import { growthFile, regionFile } from './locked-land.js';
import { crags, homes, structures, wildThings } from './scenery.js';
import { fields, footpath, grassTexture, lockedTile, meadows, river, road, roundel, square } from './terrain.js';

const WORLD_HEIGHT = 5280;

const PICTURES = {
  'road.png': road,
  'footpath.png': footpath,
  'roundel.png': roundel,
  'river.png': river,
  'square.png': square,
  ...fields,
  ...meadows,
  ...wildThings,
  ...homes,
  ...crags,
  ...structures,
};
const NAMES = Object.keys(PICTURES);

/** The map gives the upper left corner of each picture, y down. */
function mapTile({ name, x, y, flip }) {
  const { left, top, width } = PICTURES[name];
  const [footX, footY] = [32 * (y - x) + 32, WORLD_HEIGHT - (16 * (x + y) + 16)];
  return {
    gid: NAMES.indexOf(name) + 1,
    hf: flip ? 1 : 0,
    x: Math.round(footX + (flip ? -left - width : left)),
    y: Math.round(footY + top),
  };
}

export default function (pack) {
  pack.picture('grass.png', grassTexture());
  pack.picture('tile.png', lockedTile());
  for (const [name, { left, top, width, height, body }] of Object.entries(PICTURES)) {
    pack.picture(`map/${name}`, svg(width, height, body, { left, top }), { group: 'map' });
  }
  pack.frameSheet('map/map.plist', Object.fromEntries(NAMES.map((name) => [name, `map/${name}`])));
  pack.json('map/map.zqm', {
    tileImages: NAMES.map((fileName, index) => ({ fileName, gid: index + 1 })),
    tiles: mapLayout().map(mapTile),
  });

  const growth = growthFile();
  pack.json('map/ext.json', regionFile());
  pack.json('map/ext_stuff.json', growth);
  pack.requirePictures('map/ext_stuff.json', Object.keys(growth).map((name) => `map/${name}`));
}
