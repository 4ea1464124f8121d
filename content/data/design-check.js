// Finds what would break the game or strand a player in the design tables. Every message names the entry at fault.

import { contains } from '../design/farm.js';

const MAX_STORY_ITEMS = 4;
const GOODS_PER_FACTORY = { min: 2, max: 5 };

const byId = (rows) => new Map(rows.map((row) => [row.id, row]));

function* duplicates(rows, field) {
  const seen = new Set();
  for (const row of rows) {
    if (seen.has(row[field])) yield `${row.id}: its ${field} ${row[field]} is used twice`;
    if (row[field] !== undefined) seen.add(row[field]);
  }
}

/** The products that can be made from crops, directly or through other products. */
function makeableProducts(products) {
  const makeable = new Set();
  const canStart = ({ id, needs = {} }) => !makeable.has(id) && Object.keys(needs).every((need) => makeable.has(need));
  for (let next = products.find(canStart); next; next = products.find(canStart)) makeable.add(next.id);
  return makeable;
}

function* recipeProblems({ items, products }) {
  const [makers, known, makeable] = [byId(items), byId(products), makeableProducts(products)];
  for (const { id, maker, level, needs } of products.filter((product) => product.maker)) {
    if (!makers.has(maker)) yield `${id}: its maker ${maker} does not exist`;
    else if (makers.get(maker).level > level) yield `${id}: unlocks before its maker ${maker}`;
    for (const need of Object.keys(needs)) {
      if (!known.has(need)) yield `${id}: needs ${need}, which does not exist`;
      else if (known.get(need).level > level) yield `${id}: unlocks before its ingredient ${need}`;
      else if (!makeable.has(need)) yield `${id}: needs ${need}, which can never be made`;
    }
  }
}

function* makerProblems({ items, products, goods }) {
  const isGood = (id) => goods.some((good) => good.id === id);
  for (const { id, type, level } of items) {
    const made = products.filter(({ maker }) => maker === id);
    const { min, max } = GOODS_PER_FACTORY;
    if (made.length > 0 && !made.some((product) => product.level === level)) yield `${id}: is idle when it unlocks`;
    if (type === 'FACTORY' && (made.length < min || made.length > max)) yield `${id}: must make ${min} to ${max} goods`;
    if (type === 'TREE' && made.length !== 1) yield `${id}: must bear exactly one fruit`;
    if (type !== 'ANIMAL') continue;
    if (made.length !== 2 || made[0].level === made[1].level) yield `${id}: must have two products of different levels`;
    for (const product of made) {
      if (!isGood(Object.keys(product.needs)[0])) yield `${product.id}: its feed must come from a factory`;
    }
  }
}

function* amountProblems({ items, products }) {
  for (const product of products) {
    for (const field of ['time', 'xp', 'price']) {
      if (!Number.isInteger(product[field]) || product[field] <= 0) yield `${product.id}: its ${field} must be above 0`;
    }
  }
  for (const { id, type, buildTime } of items) {
    if (buildTime > 0 && type !== 'FACTORY') yield `${id}: only factories may take time to build`;
  }
}

function* levelProblems({ levels, items, products }) {
  for (const { level } of levels) {
    if (![...items, ...products].some((entry) => entry.level === level)) yield `level ${level}: unlocks nothing`;
  }
}

function* storyProblems({ storyQuests, products }) {
  const known = byId(products);
  for (const { id, needs, dialogue } of storyQuests) {
    const asked = Object.keys(needs);
    for (const need of asked) if (!known.has(need)) yield `story quest ${id}: needs ${need}, which does not exist`;
    if (asked.length > MAX_STORY_ITEMS) yield `story quest ${id}: asks for more than ${MAX_STORY_ITEMS} products`;
    if (dialogue.length === 0) yield `story quest ${id}: has no dialogue`;
  }
}

function* referenceProblems({ items, animals, achievements, avatarParts }) {
  for (const { id, shelter } of animals) {
    if (!byId(items).has(shelter)) yield `${id}: its shelter ${shelter} does not exist`;
  }
  const parts = byId(avatarParts);
  for (const { name, levels } of achievements) {
    for (const { avatarPart } of levels.filter((level) => level.avatarPart !== null)) {
      if (!parts.has(avatarPart)) yield `achievement ${name}: gives avatar part ${avatarPart}, which does not exist`;
    }
  }
}

function* startingFarmProblems({ items, products, startingFarm, startingLand }) {
  for (const id of Object.keys(startingFarm.stock)) {
    if (!byId(products).has(id)) yield `starting farm: holds ${id}, which does not exist`;
  }
  const taken = new Set();
  for (const { id, x, y } of startingFarm.buildings) {
    const size = byId(items).get(id)?.size;
    if (!size) {
      yield `starting farm: holds ${id}, which does not exist`;
      continue;
    }
    const cells = Array.from({ length: size[0] * size[1] }, (_, n) => [x + (n % size[0]), y + Math.floor(n / size[0])]);
    if (cells.some((cell) => taken.has(String(cell)) || !contains(startingLand, ...cell))) {
      yield `starting farm: ${id} at ${x}, ${y} does not stand on free land`;
    }
    for (const cell of cells) taken.add(String(cell));
  }
}

export function designProblems(design) {
  const { items, products, clanProducts } = design;
  return [
    ...duplicates([...items, ...products, ...clanProducts], 'id'),
    ...duplicates(items, 'serverId'),
    ...duplicates([...products, ...clanProducts], 'serverId'),
    ...recipeProblems(design),
    ...makerProblems(design),
    ...amountProblems(design),
    ...levelProblems(design),
    ...storyProblems(design),
    ...referenceProblems(design),
    ...startingFarmProblems(design),
  ];
}
