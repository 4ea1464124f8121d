// Trees and animals are named by their slot. A factory is named by its own id; its slots are its orders, oldest
// first, each stored with the time at which its production starts.
import { catalogue, priceAfter } from '../catalogue.js';
import { check } from '../input.js';
import { collect, endOf, kindOf, newSlot, owned } from '../rules/farm.js';
import { addXp, earn, pay, payForSkip, requireLevel } from '../rules/resources.js';
import { BASE_OUTCOME_XP, consume } from '../rules/stock.js';
import { actionTime, isOver, requireOver } from '../rules/time.js';

function ownedSlot(player, slotId) {
  const producer = player.producers.find(({ slots }) => slots.some(({ id }) => id === slotId));
  check(producer && kindOf(producer) !== 'factory', 'slot_not_found');
  return { producer, slot: owned(producer.slots, slotId) };
}

function ownedFactory(player, id) {
  const factory = owned(player.producers, id);
  check(kindOf(factory) === 'factory', 'item_not_found');
  check(factory.buildStart === null, 'building_is_not_finished');
  return factory;
}

/** Uses up the ingredients of the product that the body names. */
function beginJob(player, body, producer, start) {
  const product = catalogue.product(body.int('productId'));
  check(product.factoryId === producer.itemId, 'invalid_productId');
  requireLevel(player, product.level);
  return { productId: product.id, start, outcomeXp: BASE_OUTCOME_XP + consume(player, body, product.needs) };
}

/** Charges for the rest of the job and moves it back so that it ended a second ago. */
function hurry(player, job, time) {
  const { buildTimeSecond, rainbowNeededForSkip } = catalogue.product(job.productId);
  payForSkip(player, endOf(job) - time, buildTimeSecond, rainbowNeededForSkip);
  job.start = Math.min(job.start, time - buildTimeSecond - 1);
}

function order({ store, player }, body, time) {
  const factory = ownedFactory(player, body.int('playerFactoryId'));
  const ends = factory.slots.map(({ job }) => endOf(job));
  check(ends.filter((end) => !isOver(end, time)).length < factory.slotCount, 'factory_is_busy');
  factory.slots.push(newSlot(store, beginJob(player, body, factory, Math.max(time, ...ends))));
}

/** The client's queue can run a little ahead of ours, and it never pays to skip the last seconds of an order. */
function hurryFactory(player, factory, time) {
  const [current, ...queued] = factory.slots.map(({ job }) => job).filter((job) => !isOver(endOf(job), time));
  if (!current) return;
  hurry(player, current, time);
  let previous = current;
  for (const job of queued) {
    job.start = endOf(previous);
    previous = job;
  }
}

function buyAnimal({ store, player }, coop) {
  const item = catalogue.item(coop.itemId);
  check(coop.slots.length < catalogue.animalsPerCoop, 'coop_is_full');
  const herd = player.producers.filter(({ itemId }) => itemId === item.id).flatMap(({ slots }) => slots);
  pay(player, { coin: item.slotCostByCoin ? priceAfter(item.slotInflatedPrice, herd.length) : 0 });
  addXp(player, item.slotXp);
  const slot = newSlot(store);
  coop.slots.push(slot);
  return { playerFactorySlotView: { id: slot.id, productId: 0, isSetable: true } };
}

export const producers = {
  buy_factory_slot(context, body) {
    const { player } = context;
    const producer = owned(player.producers, body.int('playerFactoryId'));
    if (kindOf(producer) === 'coop') return buyAnimal(context, producer);

    const { factoryMaxSlotCount, factorySlotDefaultCount, factorySlotsPrice } = catalogue.rules;
    const factory = ownedFactory(player, producer.id);
    check(factory.slotCount < factoryMaxSlotCount, 'slot_count_is_max');
    pay(player, { rainbow: factorySlotsPrice[factory.slotCount - factorySlotDefaultCount] });
    factory.slotCount += 1;
    return {};
  },

  set_factory_slot(context, body) {
    const time = actionTime(context, body.int('clientTime'));
    if (body.has('slotId')) {
      const { producer, slot } = ownedSlot(context.player, body.int('slotId'));
      check(!slot.job, 'slot_is_busy');
      slot.job = beginJob(context.player, body, producer, time);
    } else {
      order(context, body, time);
    }
  },

  claim_slot(context, body) {
    const { player } = context;
    const factory = body.has('slotId') ? null : ownedFactory(player, body.int('PlayerFactoryId'));
    const { producer, slot } = factory
      ? { producer: factory, slot: factory.slots.shift() }
      : ownedSlot(player, body.int('slotId'));
    const job = check(slot?.job, 'slot_is_empty');
    requireOver(endOf(job), actionTime(context, body.int('clientTime')));
    collect(player, kindOf(producer), job);
    slot.job = null;
  },

  skip_slot_production_time(context, body) {
    const { player } = context;
    const time = actionTime(context, body.int('clientTime'));
    if (body.has('slotId')) hurry(player, check(ownedSlot(player, body.int('slotId')).slot.job, 'slot_is_empty'), time);
    else hurryFactory(player, ownedFactory(player, body.int('PlayerFactoryId')), time);
  },

  sale_animal({ player }, body) {
    const { producer, slot } = ownedSlot(player, body.int('animalId'));
    check(kindOf(producer) === 'coop', 'slot_not_found');
    producer.slots.splice(producer.slots.indexOf(slot), 1);
    earn(player, { coin: catalogue.item(producer.itemId).slotSalePrice });
  },
};
