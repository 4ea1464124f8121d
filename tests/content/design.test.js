import assert from 'node:assert/strict';
import test from 'node:test';
import { designProblems } from '../../content/data/design-check.js';
import { textProblems } from '../../content/data/strings.content.js';
import * as design from '../../content/design/index.js';
import { growthFile, regionFile } from '../../content/ground/locked-land.js';

const BREAD = 'factory_bakery_product_bread';
const FEED = 'factory_animal_food_product_chicken_feed';

const find = (tables, id) => [...tables.items, ...tables.products].find((entry) => entry.id === id);

function problemsAfter(change) {
  const tables = structuredClone(Object.fromEntries(Object.entries(design).filter(([, t]) => typeof t === 'object')));
  change(tables, (id) => find(tables, id));
  return designProblems(tables);
}

test('the design check names the entry at fault', () => {
  assert.deepEqual(designProblems(design), []);
  const cases = [
    [(_, entry) => (entry(BREAD).needs = { crop_rye: 1 }), `${BREAD}: needs crop_rye, which does not exist`],
    [(_, entry) => (entry(BREAD).needs = { crop_rice: 1 }), `${BREAD}: unlocks before its ingredient crop_rice`],
    [(_, entry) => (entry(BREAD).needs = { [BREAD]: 1 }), `${BREAD}: needs ${BREAD}, which can never be made`],
    [(_, entry) => (entry(BREAD).maker = 'item_mill'), `${BREAD}: its maker item_mill does not exist`],
    [(_, entry) => (entry('crop_corn').serverId = 1001), 'crop_corn: its serverId 1001 is used twice'],
    [(_, entry) => (entry('item_tree_apple').buildTime = 5), 'item_tree_apple: only factories may take time to build'],
    [(_, entry) => (entry('item_decoration_pavilion').level = 44), 'level 45: unlocks nothing'],
    [(tables) => (tables.storyQuests[4].needs = { gem: 1 }), 'story quest 5: needs gem, which does not exist'],
    [
      (tables) => tables.startingFarm.buildings.push({ id: 'item_special_garden', x: -3, y: 187 }),
      'starting farm: item_special_garden at -3, 187 does not stand on free land',
    ],
  ];
  for (const [change, expected] of cases) assert.ok(problemsAfter(change).includes(expected), expected);
});

test('a text defined twice, or one that would be drawn backwards, is refused', () => {
  const texts = Object.entries({ fine: 'از %s به %02d', latin: 'کد QR', digits: 'سطح ۱۲', brackets: '(نو)', quotes: '«نو»' });
  const refused = [...textProblems([...texts, ['fine', 'باز']])].map((problem) => problem.split(' ')[1]);
  assert.deepEqual(refused, ['latin', 'digits', 'brackets', 'quotes', 'fine']);
});

test('the starting farm pays for the tutorial, which levels up at its two story quests only', () => {
  const ids = ['item_factory_bakery', 'item_animal_chicken_coop', 'item_factory_animal_food', BREAD, FEED];
  const [bakery, coop, mill, bread, feed] = ids.map((id) => find(design, id));
  const [wheat, chicken, [first, second]] = [design.crops[0], design.animals[0], design.storyQuests];
  const sow = (plots) => ({ wheat: -plots });
  const reap = (plots) => ({ wheat: 2 * plots, xp: plots * wheat.xp });
  const submit = (quest) => ({ wheat: -quest.needs.crop_wheat, xp: quest.xp, coin: quest.coin, levelsUp: true });
  const buy = (item) => ({ coin: -item.coin, xp: item.xp, rainbow: -(item.skip ?? 0) });
  const make = (good) => ({ wheat: -good.needs.crop_wheat, xp: good.xp, rainbow: -good.skip, keepsSeed: true });
  const steps = [
    ...[sow(1), { rainbow: -wheat.skip }, reap(1), submit(first)],
    ...[sow(6), buy(bakery), make(bread), reap(6), submit(second)],
    ...[buy(coop), buy(chicken), buy(mill), make(feed)],
  ];

  const held = { ...design.startingFarm.resources, wheat: design.startingFarm.stock.crop_wheat };
  const level = () => design.levels.findLast((_, n) => sum(design.levels.slice(0, n + 1)) <= held.xp).level;
  const sum = (levels) => levels.reduce((total, { xp }) => total + xp, 0);
  for (const [number, step] of steps.entries()) {
    const before = level();
    for (const what of ['wheat', 'xp', 'coin', 'rainbow']) held[what] += step[what] ?? 0;
    assert.ok(held.coin >= 0 && held.rainbow >= 0 && held.wheat >= (step.keepsSeed ? 1 : 0), `step ${number}`);
    assert.equal(level() - before, step.levelsUp ? 1 : 0, `step ${number}`);
  }
  assert.ok(design.levels[level() - 1].factoryCap >= 3);
});

test('the land for sale and the starting land cover the farm once, and all wild growth leaves with its land', () => {
  const owners = new Map();
  for (const { id, tiles } of regionFile().regions) {
    for (const [a, b] of tiles) {
      const cell = [30 - b, 209 - a];
      assert.ok(design.contains(design.farmArea, ...cell) && !design.contains(design.startingLand, ...cell));
      assert.ok(!owners.has(String(cell)), `${cell} is sold twice`);
      owners.set(String(cell), id);
    }
  }
  const cells = ({ width, height }) => width * height;
  assert.equal(owners.size + cells(design.startingLand), cells(design.farmArea));
  assert.equal(new Set(owners.values()).size, design.landPrices.length);

  // The game attaches a big tree by its foot and anything else by its corner.
  for (const [a, b] of Object.values(growthFile()).flat()) {
    const [corner, foot] = [String([81 - b, 249 - a]), String([80 - b, 251 - a])];
    assert.ok(owners.has(foot) && owners.get(corner) === owners.get(foot), `growth at ${foot}`);
  }
});
