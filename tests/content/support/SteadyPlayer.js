// A model of a player who never spends rainbow, for trying the design tables. Orders come from the development server.

import * as design from '../../../content/design/index.js';
import { Random } from '../../../devserver/random.js';
import { QuestSize, generateQuest } from '../../../devserver/rules/quests.js';

const CURRENCIES = ['coin', 'reputation', 'stone', 'iron', 'gold'];
const USABLE_SHARE_OF_LAND = 0.7;
const CROP_RESERVE = 3;

const byId = new Map(design.products.map((product) => [product.id, product]));
const makers = [...design.factories, ...design.shelters, ...design.trees].sort((a, b) => a.level - b.level);
const sum = (values) => values.reduce((total, value) => total + value, 0);
const cellsOf = ({ size }) => size[0] * size[1];
const storeOf = ({ id }) => (/^(crop|fruit)_/.test(id) ? 'silo' : 'storage');
const STORE_LEVELS = { silo: design.siloLevels, storage: design.storageLevels };

export class SteadyPlayer {
  level = 1;
  story = [...design.storyQuests];
  wallet = { ...design.startingFarm.resources };
  owned = design.startingFarm.buildings.map(({ id }) => design.items.find((item) => item.id === id));
  lands = 0;
  #stock = new Map(design.products.map(({ id }) => [id, design.startingFarm.stock[id] ?? 0]));
  #storeLevels = { silo: 1, storage: 1 };
  #animals = [];
  #jobs = [];
  #orders = [];
  #digs = new Map();
  #readyAt = new Map();
  #random;
  #now;

  constructor(seed) {
    this.#random = new Random(seed);
  }

  /** One look at the farm, at a time in seconds. */
  play(now) {
    this.#now = now;
    this.#collect();
    this.#handIn();
    this.#build();
    this.#dig();
    const spare = this.#produce();
    for (const store of Object.keys(STORE_LEVELS)) this.#makeRoom(store, spare);
  }

  #pay(price) {
    if (CURRENCIES.some((currency) => (price[currency] ?? 0) > this.wallet[currency])) return false;
    for (const currency of CURRENCIES) this.wallet[currency] -= price[currency] ?? 0;
    return true;
  }

  #add(id, count) {
    this.#stock.set(id, this.#stock.get(id) + count);
  }

  #gainXp(xp) {
    this.wallet.xp += xp;
    for (let next; (next = design.levels[this.level]) && this.wallet.xp >= next.xp; ) {
      this.wallet.xp -= next.xp;
      this.wallet.reputation += next.reputation;
      this.level = next.level;
      for (const crop of design.crops) if (crop.level === this.level) this.#add(crop.id, 1);
    }
  }

  #room(store) {
    const kept = design.products.filter((product) => storeOf(product) === store);
    return STORE_LEVELS[store][this.#storeLevels[store] - 1].capacity - sum(kept.map(({ id }) => this.#stock.get(id)));
  }

  #collect() {
    this.#jobs = this.#jobs.filter(({ product, count, end }) => {
      if (end > this.#now || this.#room(storeOf(product)) < count) return true;
      this.#add(product.id, count);
      this.#gainXp(product.xp);
      return false;
    });
  }

  /** Takes the goods if they are there, but never a crop's last seed. */
  #use(needs) {
    const wanted = Object.entries(needs);
    if (wanted.some(([id, count]) => this.#stock.get(id) < count + (byId.get(id).maker ? 0 : 1))) return false;
    for (const [id, count] of wanted) this.#add(id, -count);
    return true;
  }

  #canMake(needs = {}) {
    const hasMaker = ({ maker }) => !maker || this.owned.some(({ id }) => id === maker);
    const products = Object.keys(needs).map((id) => byId.get(id));
    return products.every((each) => each.level <= this.level && hasMaker(each) && this.#canMake(each.needs));
  }

  /** Fills what orders it can, and discards those that the farm cannot make. */
  #handIn() {
    const fulfil = (quest) => {
      if (!this.#use(quest.needs)) return false;
      this.wallet.coin += quest.coin;
      this.#gainXp(quest.xp);
      return true;
    };
    if (this.story.length > 0 && fulfil(this.story[0])) this.story.shift();
    this.#orders = this.#orders.filter((order) => !fulfil(order) && this.#canMake(order.needs));

    const slots = this.level < design.questRules.currentMinLevel ? 0 : design.levels[this.level - 1].questSlots;
    while (this.#orders.length < slots) {
      const player = { level: this.level, producers: this.owned.map(({ serverId }) => ({ itemId: serverId })) };
      const { items, ...reward } = generateQuest(this.#random, player, QuestSize.current);
      const idOf = (number) => design.products.find(({ serverId }) => serverId === number).id;
      const needs = Object.fromEntries(items.map(([number, count]) => [idOf(number), count]));
      this.#orders.push({ ...reward, needs });
    }
  }

  /** Buys one of each maker in the order they unlock, then gardens, and then more animals. */
  #build() {
    const { gardenCap, factoryCap } = design.levels[this.level - 1];
    const next = makers.find((maker) => !this.owned.includes(maker) && maker.level <= this.level);
    const capped = this.owned.filter(({ type }) => type === 'FACTORY' || type === 'ANIMAL').length >= factoryCap;
    const animal = design.animals.find((each) => this.#count(each) < design.ANIMALS_PER_SHELTER && this.#houses(each));
    if (animal && this.#count(animal) === 0) this.#buyAnimal(animal);
    else if (next && (next.type === 'TREE' || !capped)) this.#buy(next);
    else if (this.#count(design.garden) < gardenCap) this.#buy(design.garden);
    else if (animal) this.#buyAnimal(animal);
  }

  #houses(animal) {
    return this.owned.some(({ id }) => id === animal.shelter);
  }

  #buyAnimal(animal) {
    if (this.#pay({ coin: animal.prices[this.#count(animal)] })) this.#animals.push(animal);
  }

  #count(item) {
    return [...this.owned, ...this.#animals].filter((each) => each === item).length;
  }

  #buy(item) {
    const land = [design.startingLand, ...design.landRegions.slice(0, this.lands)];
    const usable = USABLE_SHARE_OF_LAND * sum(land.map(({ width, height }) => width * height));
    if (sum([...this.owned, item].map(cellsOf)) > usable) {
      if (this.#pay(design.landPrices[this.lands])) this.lands++;
    } else if (this.#pay({ coin: item.coin })) {
      this.owned.push(item);
      this.#readyAt.set(item, this.#now + item.buildTime);
      this.#gainXp(item.xp);
    }
  }

  /** Digs while materials are few and coins are not, and finds the least that the server gives. */
  #dig() {
    for (const plan of design.minePlans.filter(({ level }) => level <= this.level)) {
      if (this.#digs.get(plan) > this.#now) continue;
      if (this.#digs.delete(plan)) {
        const roll = this.#random.between(1, 100);
        const find = roll <= plan.stone ? 'stone' : roll <= plan.stone + plan.iron ? 'iron' : 'gold';
        this.wallet[find] += 1 + Math.floor(plan.hours / 2);
      }
      const { coin, stone, iron, gold } = this.wallet;
      if (Math.min(stone, iron, 3 * gold) > 2 * this.level || coin < 4 * plan.coin) continue;
      this.#pay({ coin: plan.coin });
      this.#digs.set(plan, this.#now + plan.hours * 3600);
    }
  }

  /** Starts what the story and the orders lack, ingredients first. Gives the stock that none of them needs. */
  #produce() {
    const spare = new Map(this.#stock);
    for (const { product, count } of this.#jobs) spare.set(product.id, spare.get(product.id) + count);
    const need = (id, count) => {
      const product = byId.get(id);
      const lacking = count - Math.max(0, spare.get(id));
      spare.set(id, spare.get(id) - count);
      for (let n = 0; n < lacking; n++) {
        if (product.maker) needAll(product.needs);
        this.#start(product);
      }
    };
    const needAll = (needs) => Object.entries(needs).forEach(([id, count]) => need(id, count));

    for (const { id, level } of design.crops) if (level <= this.level) need(id, CROP_RESERVE);
    for (const { needs } of [...this.story.slice(0, 1), ...this.#orders]) {
      if (this.#canMake(needs)) needAll(needs);
    }
    return spare;
  }

  #start(product) {
    const maker = makers.find(({ id }) => id === product.maker) ?? design.garden;
    const herd = this.#animals.filter(({ shelter }) => shelter === maker.id).length;
    const places = { SPECIAL: 1, TREE: 1, ANIMAL: herd, FACTORY: design.factorySlots.initial };
    const busy = this.#jobs.filter((job) => job.maker === maker);
    if (busy.length >= this.#count(maker) * places[maker.type] || this.#readyAt.get(maker) > this.#now) return;
    if (product.maker ? !this.#use(product.needs) : this.#stock.get(product.id) === 0) return;
    if (!product.maker) this.#add(product.id, -1);
    const start = Math.max(this.#now, ...(maker.type === 'FACTORY' ? busy.map(({ end }) => end) : []));
    this.#jobs.push({ maker, product, count: product.maker ? 1 : 2, end: start + product.time });
  }

  /** A store that is nearly full is enlarged, or else rid at the market of what can best be spared. */
  #makeRoom(store, spare) {
    if (this.#room(store) >= 5) return;
    const upgrade = STORE_LEVELS[store][this.#storeLevels[store]];
    if (upgrade && this.#pay(upgrade)) {
      this.#storeLevels[store]++;
    } else if (this.level >= design.marketRules.minLevel) {
      const held = design.products.filter((each) => storeOf(each) === store && this.#stock.get(each.id) > 1);
      const [{ id, price }] = held.sort((a, b) => spare.get(b.id) - spare.get(a.id));
      const count = Math.min(10, this.#stock.get(id) - 1);
      this.#add(id, -count);
      this.wallet.coin += count * price;
    }
  }
}
