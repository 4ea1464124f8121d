// The mine, the stores, rainbow conversions, the specialty and the avatar.
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { Perk, perkOf } from '../rules/clan.js';
import { codeOf, currencyOf, earn, pay, payForSkip, requireLevel } from '../rules/resources.js';
import { requireOver } from '../rules/time.js';

const AvatarObtainType = { bought: 1, free: 3 };
const AVATAR_LAYER_OF_TYPE = { 1: 'background', 2: 'foreground', 3: 'color' };
const MAX_BUNDLES = 100_000;

const withId = (records, id, message) =>
  check(
    records.find((record) => record.id === id),
    message,
  );
const readMinePlan = (body) => withId(catalogue.minePlans, body.int('InputNo'), 'invalid_InputNo');
const readAvatarPart = (body) => withId(catalogue.rules.avatarParts, body.int('AvatarPartId'), 'invalid_AvatarPartId');
const mineEnd = (player, plan) => check(player.mineEnds[plan.id], 'mine_is_idle');

/** One material, drawn by the plan's percentages; a longer run digs up more of it. */
function dig(random, { stone, iron, hours }) {
  const roll = random.between(1, 100);
  const material = roll <= stone ? 'stone' : roll <= stone + iron ? 'iron' : 'gold';
  return { material, amount: random.between(1, 3) + Math.floor(hours / 2) };
}

function upgrade(player, store) {
  const next = check(catalogue.storeLevels[store].get(player.storeLevels[store] + 1), 'level_is_max');
  pay(player, next.price);
  player.storeLevels[store] += 1;
}

export const economy = {
  set_mine_input({ player, now }, body) {
    const plan = readMinePlan(body);
    requireLevel(player, plan.level);
    check(!player.mineEnds[plan.id], 'mine_is_busy');
    pay(player, { coin: plan.coin });
    player.mineEnds[plan.id] = now + plan.duration;
  },

  skip_mine_time({ player, now }, body) {
    const plan = readMinePlan(body);
    payForSkip(player, mineEnd(player, plan) - now, plan.duration, plan.skip);
    player.mineEnds[plan.id] = now - 1;
  },

  claim_mine_input(context, body) {
    const { player, now, random } = context;
    const plan = readMinePlan(body);
    requireOver(mineEnd(player, plan), now);
    delete player.mineEnds[plan.id];
    const { material, amount } = dig(random, plan);
    const giftValue = amount + perkOf(context, Perk.mineOutput);
    earn(player, { [material]: giftValue });
    return { giftValue, giftType: codeOf(material) };
  },

  upgrade_stock: ({ player }) => upgrade(player, 'storage'),
  upgrade_silo: ({ player }) => upgrade(player, 'silo'),

  buy_slot_for_secondary_stock({ player }) {
    const { maxSecondaryStockSlots, secondaryStockDefaultCapacity, secondaryStockSlotInflatedCost } = catalogue.rules;
    check(player.receivedCapacity < maxSecondaryStockSlots, 'slot_count_is_max');
    pay(player, { rainbow: secondaryStockSlotInflatedCost[player.receivedCapacity - secondaryStockDefaultCapacity] });
    player.receivedCapacity += 1;
  },

  buy_resource({ player }, body) {
    const offer = withId(catalogue.rules.resources, body.int('ResourceId'), 'invalid_ResourceId');
    const bundles = body.int('time', 1, MAX_BUNDLES);
    pay(player, { rainbow: offer.rainbow * bundles });
    earn(player, { [currencyOf(offer.currencyType)]: offer.quantity * bundles });
  },

  set_special_product({ player }, body) {
    const product = catalogue.product(body.int('ProductId'));
    check(product.store, 'invalid_ProductId');
    player.specialty = product.id;
  },

  buy_avatar_part({ player }, body) {
    const part = readAvatarPart(body);
    check(part.obtainType === AvatarObtainType.bought && !player.avatarParts.includes(part.id), 'part_is_not_for_sale');
    pay(player, { rainbow: part.price });
    player.avatarParts.push(part.id);
  },

  set_avatar_part({ player }, body) {
    const part = readAvatarPart(body);
    check(part.obtainType === AvatarObtainType.free || player.avatarParts.includes(part.id), 'part_is_locked');
    player.avatar[AVATAR_LAYER_OF_TYPE[part.avatarPartType]] = part.id;
  },
};
