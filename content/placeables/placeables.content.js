// Gives everything of the design tables that can stand on a farm its look. A look is the export named after the end of
// the id, in camel case: "item_factory_fast_food" is drawn by `fastFood`.

import { CELL } from '../art/iso.js';
import { svg } from '../art/svg.js';
import * as design from '../design/index.js';
import * as animals from './animals.js';
import { constructionSite } from './construction-site.js';
import { crop, garden, sownGarden } from './crops.js';
import * as decorations from './decorations.js';
import * as factories from './factories/index.js';
import { harvestEffect } from './harvest-effect.js';
import { declareLook, declareShopIcon, drawLook } from './look.js';
import { WORKSHOP_STATES } from './motions.js';
import { declareRig } from './rig.js';
import * as shelters from './shelters.js';
import * as specials from './specials.js';
import { tree } from './trees.js';
import { paving } from './yard.js';

const FACTORY_SIZE = [4, 4];
const ANIMAL_SIZE = [1, 1];

const keyOf = (id) => id.replace(/^(item_)?(special|factory|decoration|tree|crop|animal_shelter|animal)_/, '');

function lookOf(id, looks) {
  const name = keyOf(id).replace(/_(.)/g, (_, letter) => letter.toUpperCase());
  if (!looks[name]) throw new Error(`${id} has no look: nothing exports ${name}`);
  return looks[name]();
}

const LOOK_BY_TYPE = {
  SPECIAL: (id) => lookOf(id, { ...specials, garden }),
  FACTORY: (id) => ({ states: WORKSHOP_STATES, ...lookOf(id, factories) }),
  ANIMAL: (id) => lookOf(id, shelters),
  PROP: (id) => lookOf(id, decorations),
  TREE: (id) => tree(keyOf(id)),
};

function declareItem(pack, { id, type, asset, icon, size }) {
  const look = LOOK_BY_TYPE[type](id);
  declareLook(pack, asset, size, look);

  // The game lays the carpet under every skeleton of a factory's size; the icon has to bring its own.
  const carpet = look.states && String(size) === String(FACTORY_SIZE) && paving(size);
  declareShopIcon(pack, icon, size, look.icon ?? [carpet, drawLook(type === 'TREE' ? tree(keyOf(id), 'ripe') : look)]);
}

export default function (pack) {
  for (const item of design.items) declareItem(pack, item);
  for (const { id, asset, icon } of design.animals) {
    const look = lookOf(id, animals);
    declareLook(pack, asset, ANIMAL_SIZE, look);
    declareShopIcon(pack, icon, ANIMAL_SIZE, drawLook(look));
  }
  for (const { id, assets } of design.crops) {
    for (const [stage, asset] of Object.entries(assets))
      declareLook(pack, asset, design.garden.size, crop(keyOf(id), stage));
  }
  for (const { maker, assets } of design.fruits) {
    const { size } = design.trees.find(({ id }) => id === maker);
    for (const [stage, asset] of Object.entries(assets)) declareLook(pack, asset, size, tree(keyOf(maker), stage));
  }
  declareLook(pack, 'special_garden_rised', design.garden.size, sownGarden());
  declareLook(pack, 'special_under_construction', FACTORY_SIZE, constructionSite());
  declareRig(pack, 'misc/crop_harvest/skeleton.json', { ...harvestEffect(), group: 'farm' });

  const side = FACTORY_SIZE[0] * CELL;
  pack.picture('map/carpet.png', svg(2 * side, side, paving(FACTORY_SIZE), { left: -side, top: -side }), {
    group: 'farm',
  });
}
