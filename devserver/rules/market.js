import { catalogue } from '../catalogue.js';
import { HOUR } from './time.js';

export const SlotState = { empty: 1, onSale: 2, sold: 3 };

/** Slots are stored in the form in which the client reads them. */
export const emptyMarketSlot = (slotId, readyForPutTime = 0) => ({
  slotId,
  productId: null,
  level: 0,
  price: 0,
  count: 0,
  expireTime: 0,
  readyForPutTime,
  state: SlotState.empty,
});

export const isOnSale = (slot, now) => slot.state === SlotState.onSale && now < slot.expireTime;

/**
 * The cool-down runs from the end of the offer, not from the claim: the client learns it together with that end, and
 * reads nothing about it from a claim.
 */
export function putOnSale(slot, offer, now) {
  const expireTime = now + catalogue.rules.marketExpireTime * HOUR;
  const readyForPutTime = expireTime + catalogue.rules.marketCoolDownTime;
  Object.assign(slot, offer, { state: SlotState.onSale, expireTime, readyForPutTime });
}

export function markSold(slot, now) {
  Object.assign(slot, { state: SlotState.sold, readyForPutTime: now + catalogue.rules.marketCoolDownTime });
}

export function highestPrice(productId, level, count) {
  const single = Math.fround;
  const mean = catalogue.product(productId).sellPrice;
  const coefficient = single(catalogue.rules.marketSlotPriceCoefficient);
  if (level === 1) return Math.trunc(single(single(mean * coefficient) * count));
  return Math.floor(single(single(single((level * 10 * mean) / 100) + mean) * coefficient)) * count;
}
