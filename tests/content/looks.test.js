// What the game takes for granted of the things it draws on the ground.

import assert from 'node:assert/strict';
import test from 'node:test';
import declareVillage from '../../content/clan-village/clan-village.content.js';
import * as design from '../../content/design/index.js';
import { Pack } from '../../content/pipeline/pack.js';
import declarePlaceables from '../../content/placeables/placeables.content.js';

const pack = new Pack();
declarePlaceables(pack);
declareVillage(pack);

const json = (file) => JSON.parse(pack.files.get(file).data);
const descriptor = async (name) => JSON.parse(await pack.files.get(`files/descriptors/${name}`).make());
const assetsOf = (things) => things.flatMap(({ asset, assets }) => asset ?? Object.values(assets));

function encloses(polygon, [x, y]) {
  const crossings = polygon.filter(([x1, y1], index) => {
    const [x2, y2] = polygon.at(index - 1);
    return y < y1 !== y < y2 && x < ((x2 - x1) * (y - y1)) / (y2 - y1) + x1;
  });
  return crossings.length % 2 === 1;
}

test('every skeleton has the animations that the game plays on it', async () => {
  const played = [
    [
      [...assetsOf([...design.factories, ...design.crops, ...design.fruits]), 'special_mine', 'special_silo'],
      ['working'],
    ],
    [['special_under_construction'], ['working', 'ready']],
    [assetsOf(design.animals), ['starving', 'ready', 'working_1', 'working_2']],
    [['decoration_pool', 'decoration_windmill'], ['animation']],
  ];
  for (const [assets, names] of played) {
    for (const asset of assets) {
      const { animations } = json(`files/${(await descriptor(asset)).target_path}`);
      const missing = ['idle', 'idle_selected', 'working_selected', ...names].filter((name) => !animations[name]);
      assert.deepEqual(missing, [], asset);
    }
  }
});

test('a working factory looks different from an idle one', () => {
  for (const { asset } of design.factories) {
    const { idle, working } = json(`files/animations/${asset}/skeleton.json`).animations;
    const poses = (animation) => JSON.stringify(animation, (key, value) => (key === 'time' ? undefined : value));
    assert.notEqual(poses(working), poses(idle), asset);
  }
});

test('an item is touched on every cell of its footprint and not in front of it', async () => {
  for (const { asset, size } of design.items) {
    const { collision_polygon: polygon } = await descriptor(asset);
    assert.equal(polygon.length, 8, asset);
    for (let u = -1; u < size[0]; u++) {
      for (let v = -1; v < size[1]; v++) {
        assert.equal(encloses(polygon, [32 * (v - u), 16 * (u + v + 1)]), u >= 0 && v >= 0, `${asset} at ${u}, ${v}`);
      }
    }
  }
});

test('tall crops and pens take no touches from the fields behind them, but a tower is touched on its wall', async () => {
  assert.equal(encloses((await descriptor('crop_corn_ripe')).collision_polygon, [0, 70]), false);
  assert.equal(encloses((await descriptor('animal_chicken_coop')).collision_polygon, [160, 208]), false);
  assert.equal(encloses((await descriptor('special_silo')).collision_polygon, [0, 160]), true);
});

test('the clan village has one car', () => {
  const { tileImages, tiles } = json('map/clan/clan_map.zqm');
  const marker = tileImages.find(({ fileName }) => fileName === 'CM_Tree 1.png');
  assert.equal(tiles.filter(({ gid }) => gid === marker.gid).length, 1);
});
