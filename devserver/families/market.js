import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { SlotState, emptyMarketSlot, highestPrice, isOnSale, markSold, putOnSale } from '../rules/market.js';
import { Feed, addToFeed, avatarView, otherPlayer } from '../rules/player.js';
import { Counter, Mission, advanceMission, count } from '../rules/progress.js';
import { earn, pay, payForSkip, requireLevel, sawAdvert } from '../rules/resources.js';
import { addReceived, productLevel, requireReceivedSpace, takeReceived, takeStock } from '../rules/stock.js';
import { MINUTE, dayOf, isOver, requireOver } from '../rules/time.js';
import { restockNeighbours } from '../world/neighbours.js';

const { rules } = catalogue;
const NEWSPAPER_LENGTH = 30;
const NEWSPAPER_LIFE = rules.marketCachingMinutes * MINUTE;

function ownSlot(player, slotId) {
  requireLevel(player, rules.marketMinLevel);
  const slot = player.marketSlots.find((candidate) => candidate.slotId === slotId);
  return check(slot, 'slot_not_found');
}

const isFilled = (slot) => slot.state !== SlotState.empty;

function othersOffers({ store, player }) {
  const sellers = store.players.all().filter((seller) => seller !== player);
  return sellers.flatMap((seller) => seller.marketSlots.filter(isFilled).map((slot) => ({ seller, slot })));
}

/** To buyers an offer that has run out looks sold. */
const shopWindowView = (slot, now) => ({ ...slot, state: isOnSale(slot, now) ? SlotState.onSale : SlotState.sold });

function printNewspaper(context) {
  const { player, now, random } = context;
  restockNeighbours(context);
  const offers = othersOffers(context).filter(({ slot }) => isOnSale(slot, now));
  // Players' offers come first, so that the neighbours never crowd them out.
  const from = (neighbours) => offers.filter(({ seller }) => seller.isNeighbour === neighbours);
  const chosen = [false, true].flatMap((neighbours) => random.sample(from(neighbours), NEWSPAPER_LENGTH));
  player.newspaper = {
    expireTime: now + NEWSPAPER_LIFE,
    slotIds: chosen.slice(0, NEWSPAPER_LENGTH).map(({ slot }) => slot.slotId),
  };
}

/** Takes the goods of an offer out of the stores and returns their level and count. */
function takeGoods(player, body, productId) {
  const fromStock = body.int('FromPrimaryStorageCount');
  const fromReceived = body.int('fromSecondaryStorageCount');
  check(fromStock === 0 || fromReceived === 0, 'invalid_count');
  const level = fromReceived ? body.int('Level', 1) : productLevel(player, productId);
  if (fromReceived) takeReceived(player, productId, level, fromReceived);
  else takeStock(player, productId, fromStock);
  return { level, count: fromStock + fromReceived };
}

export const market = {
  get_player_market: ({ player }) => player.marketSlots,

  get_other_player_market(context, body) {
    const seller = otherPlayer(context, body.int('TargetPlayerId'));
    return seller.marketSlots.filter(isFilled).map((slot) => shopWindowView(slot, context.now));
  },

  get_market_newspaper(context, body) {
    const { player, now } = context;
    const { expireTime } = player.newspaper;
    const refresh = body.flag('refresh');
    if (refresh && !sawAdvert(body)) payForSkip(player, expireTime - now, NEWSPAPER_LIFE, rules.marketForceRefreshCost);
    if (refresh || isOver(expireTime, now)) printNewspaper(context);

    const offers = new Map(othersOffers(context).map((offer) => [offer.slot.slotId, offer]));
    const listed = player.newspaper.slotIds.flatMap((slotId) => offers.get(slotId) ?? []);
    return {
      expireTime: player.newspaper.expireTime,
      marketNewspaperViews: listed.map(({ seller, slot }) => ({
        playerId: seller.id,
        nickName: seller.name,
        playerLevel: seller.level,
        ...avatarView(seller),
        ...shopWindowView(slot, now),
      })),
    };
  },

  set_product_in_market({ player, now }, body) {
    const slot = ownSlot(player, body.int('MarketSlotId'));
    check(!isFilled(slot), 'slot_is_busy');
    requireOver(slot.readyForPutTime, now);
    const productId = catalogue.product(body.int('ProductId')).id;
    const goods = takeGoods(player, body, productId);
    const price = body.int('Price', 1, highestPrice(productId, goods.level, goods.count));
    putOnSale(slot, { productId, price, ...goods }, now);
  },

  buy_product_in_market(context, body) {
    const { player, now } = context;
    requireLevel(player, rules.marketMinLevel);
    const offer = othersOffers(context).find(({ slot }) => slot.slotId === body.int('MarketSlotId'));
    check(offer && isOnSale(offer.slot, now), 'offer_not_found');
    const { seller, slot } = offer;
    requireReceivedSpace(player, slot.count);
    pay(player, { coin: slot.price });
    addReceived(player, slot.productId, slot.level, slot.count);
    markSold(slot, now);
    advanceMission(player, Mission.marketPurchase);
    addToFeed(context, seller, Feed.bought);
  },

  /** An offer that nobody bought in time is paid all the same. */
  market_claim_slot({ player, now }, body) {
    const slot = ownSlot(player, body.int('SlotId'));
    check(isFilled(slot), 'slot_is_empty');
    if (slot.state === SlotState.onSale) requireOver(slot.expireTime, now);
    earn(player, { coin: slot.price });
    Object.assign(slot, emptyMarketSlot(slot.slotId, slot.readyForPutTime));

    if (player.days.marketSale !== dayOf(now)) delete player.counters[Counter.marketSalesToday];
    player.days.marketSale = dayOf(now);
    count(player, Counter.marketSales);
    count(player, Counter.marketSalesToday);
    return { marketSalesInOneDay: player.counters[Counter.marketSalesToday] };
  },

  market_slot_skip_cooldown({ player, now }, body) {
    const slot = ownSlot(player, body.int('SlotId'));
    check(!isFilled(slot), 'slot_is_busy');
    payForSkip(player, slot.readyForPutTime - now, rules.marketCoolDownTime, rules.marketSkipCost);
    slot.readyForPutTime = 0;
  },

  market_buy_slot({ store, player }) {
    requireLevel(player, rules.marketMinLevel);
    const held = player.marketSlots.length;
    check(held < rules.marketMaxSlotsCount, 'slot_count_is_max');
    pay(player, { rainbow: rules.marketSlotInflatedCost[held - rules.marketDefaultSlotsCount] });
    const slotId = store.nextId();
    player.marketSlots.push(emptyMarketSlot(slotId));
    return { slotId };
  },
};
