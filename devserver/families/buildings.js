import { catalogue, priceAfter } from '../catalogue.js';
import { check } from '../input.js';
import { FLIPPED, kindOf, listOf, owned, place } from '../rules/farm.js';
import { addXp, earn, pay, payForSkip, requireLevel } from '../rules/resources.js';
import { requireOver } from '../rules/time.js';

const LIST_OF_BUILDING_TYPE = { 1: 'plots', 2: 'producers', 3: 'decorations' };
const LIST_OF_SKIPPABLE_TYPE = { 1: 'producers', 2: 'decorations' };

const readPosition = (body, name) => body.int(name, 0, 2 * FLIPPED - 1);
const listOfType = (player, body, name) => player[LIST_OF_BUILDING_TYPE[body.int(name, 1, 3)]];

function requireRoomFor(player, item) {
  const { gardenCap, factoryCap } = catalogue.level(player.level);
  const isCapped = (kind) => kind === 'factory' || kind === 'coop';
  if (item.kind === 'garden') check(player.plots.length < gardenCap, 'garden_cap_reached');
  const factories = player.producers.map(kindOf).filter(isCapped);
  if (isCapped(item.kind)) check(factories.length < factoryCap, 'factory_cap_reached');
}

function construction(building) {
  check(building.buildStart !== null, 'building_is_finished');
  const item = catalogue.item(building.itemId);
  return { item, end: building.buildStart + item.buildTimeSecond };
}

export const buildings = {
  buy_building({ store, player, now }, body) {
    const item = catalogue.item(body.int('BuildingId'));
    const list = listOfType(player, body, 'BuildingType');
    check(list === listOf(player, item), 'invalid_BuildingType');
    requireLevel(player, item.level);
    requireRoomFor(player, item);
    const alreadyOwned = list.filter(({ itemId }) => itemId === item.id).length;
    pay(player, { coin: item.coin ? priceAfter(item.inflatedPrice, alreadyOwned) : 0, rainbow: item.rainbow });

    const building = place(store, player, item, readPosition(body, 'Position'));
    if (item.buildTimeSecond > 0) building.buildStart = now;
    else addXp(player, item.xp);
    return { id: building.id, slotsId: building.slots?.map(({ id }) => id) ?? [] };
  },

  modify_position({ player }, body) {
    owned(listOfType(player, body, 'buildingType'), body.int('buildingId')).position = readPosition(body, 'position');
  },

  special_building_position({ player }, body) {
    player.specialPositions[body.int('type', 1, player.specialPositions.length) - 1] = readPosition(body, 'position');
  },

  sale_item({ player }, body) {
    const list = listOfType(player, body, 'type');
    const building = owned(list, body.int('playerItemId'));
    const item = catalogue.item(building.itemId);
    check(item.isSalable, 'item_is_not_salable');
    check(item.kind !== 'factory' || building.buildStart === null, 'building_is_not_finished');
    list.splice(list.indexOf(building), 1);
    earn(player, { coin: item.sellPrice });
  },

  claim_building({ player, now }, body) {
    const building = owned(listOfType(player, body, 'BuildingType'), body.int('PlayerItemId'));
    const { item, end } = construction(building);
    requireOver(end, now);
    building.buildStart = null;
    addXp(player, item.xp);
  },

  skip_build_time({ player, now }, body) {
    const list = player[LIST_OF_SKIPPABLE_TYPE[body.int('SkipableItemType', 1, 2)]];
    const building = owned(list, body.int('PlayerItemId'));
    const { item, end } = construction(building);
    payForSkip(player, end - now, item.buildTimeSecond, item.rainbowNeededForSkip);
    building.buildStart = now - item.buildTimeSecond - 1;
  },

  buy_field_extention({ player }, body) {
    // A single set bit is exact in a double, however high it is.
    const field = body.number('Field');
    const extension = catalogue.extensionPrices.findIndex((_, bit) => 2 ** bit === field) + 1;
    check(extension > 0 && !player.extensions.includes(extension), 'invalid_Field');
    pay(player, catalogue.extensionPrices[player.extensions.length]);
    player.extensions.push(extension);
  },
};
