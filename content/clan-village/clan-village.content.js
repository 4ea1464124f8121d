import { place, svg } from '../art/svg.js';
import { clanBuildings } from '../design/index.js';
import { declareLook, declareShopIcon } from '../placeables/look.js';
import { bounce } from '../placeables/motions.js';
import { declareRig } from '../placeables/rig.js';
import { BUILDINGS, drawBuilding } from './buildings.js';
import { TILES } from './layout.js';
import { pickup, SCENERY } from './scenery.js';

const GROUP = 'clan_village';

/** The map file counts x from this far left of the village, and y down from this far up. */
const FILE_ORIGIN = { x: 5415, y: 2556 };

/** The car's trip along the road, measured to the right of where the game puts it. */
const TRIP = { from: -1150, to: 650, seconds: 22 };

function declareMap(pack) {
  const names = Object.keys(SCENERY);
  for (const [name, { art, canvas }] of Object.entries(SCENERY)) {
    pack.picture(`map/clan/${name}`, svg(canvas.width, canvas.height, art, canvas), { group: GROUP });
  }
  pack.json('map/clan/clan_map.zqm', {
    tileImages: names.map((fileName, index) => ({ gid: index + 1, fileName })),
    tiles: TILES.map(([name, x, y]) => ({
      gid: names.indexOf(name) + 1,
      hf: 0,
      x: Math.round(FILE_ORIGIN.x + x + SCENERY[name].canvas.left),
      y: Math.round(FILE_ORIGIN.y - y + SCENERY[name].canvas.top),
    })),
  });
}

/** The game mirrors the car, so both it and its trip are mirrored here. */
function declareCar(pack) {
  const drive = (t) => {
    const along = TRIP.from + (TRIP.to - TRIP.from) * t;
    return { x: -along, y: along / 2 - 2 * bounce(t, 12) };
  };
  declareRig(pack, 'map/clan/car/CM_Car 1.json', {
    states: { animation: TRIP.seconds },
    parts: [{ at: [0, -8], art: place(0, 0, pickup(), { flip: true }), reach: 90, motion: drive }],
    atlas: 'map/clan/car/CM_Car 1.atlas.txt',
    group: GROUP,
  });
}

export default function (pack) {
  for (const { id, assets, icon } of clanBuildings) {
    const building = BUILDINGS[id];
    const bodies = assets.map((_, level) => drawBuilding(building, level));
    assets.forEach((asset, level) => declareLook(pack, asset, building.size, { body: bodies[level] }, GROUP));
    declareShopIcon(pack, icon, building.size, bodies.at(-1), GROUP);
  }
  declareMap(pack);
  declareCar(pack);
}
