// Purchases for real money. There is no app store to ask, so any token counts as paid, once.
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { CURRENCIES, earn } from '../rules/resources.js';
import { endOfDay } from '../rules/time.js';

const SPECIAL_OFFER_LEVEL = 5;

const contentsOf = (pack) => Object.fromEntries(CURRENCIES.map((currency) => [currency, pack[`${currency}Count`]]));
const isSpecial = (pack) => CURRENCIES.some((currency) => currency !== 'rainbow' && contentsOf(pack)[currency] > 0);

/** The seconds left and the id of the first special package that the player may buy and has not bought. */
export function specialOffer({ player, now }) {
  const bought = player.boughtPackages;
  const offer = catalogue.packages.find(
    (pack) => isSpecial(pack) && !bought.includes(pack.id) && bought.length >= pack.minimumPurchaseCountRequired,
  );
  return offer && player.level >= SPECIAL_OFFER_LEVEL ? [endOfDay(now) - now, offer.id] : [0, null];
}

export const shop = {
  get_shop_packages: () => catalogue.packages,

  buy_package({ store, player }, body) {
    const pack = catalogue.packages.find(({ id, sku }) => id === body.int('PackageId') && sku === body.text('Sku'));
    check(pack?.realMoneyPrice === body.int('Amount'), 'package_not_found');
    if (!store.addPurchase(check(body.text('Token', 4096), 'invalid_Token'))) return { isUsed: true };
    player.boughtPackages.push(pack.id);
    earn(player, contentsOf(pack));
    return { isUsed: false };
  },
};
