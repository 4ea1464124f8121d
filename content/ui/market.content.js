// The market, the rainbow and coin shops and the special offer.

import { circle, clipped, faded, path, place, radialGradient, rect, stroke, svg } from '../art/svg.js';
import {
  addPictures, boxed, centred, diamond, glossyButton, inset, medallion, mirrored, paints, plate, signButton, softShadow, well,
} from './draw.js';
import { addFamily, DEEP_TILE, LIME, PARCHMENT } from './menu-parts.js';
import { turningArrows } from './objects.js';
import { packages } from './packages.js';
import { coin, emblem, padlock, rainbow } from './symbols.js';

const { blue, cream, gold, orange, red, sand, turquoise, wood } = paints;
/** Deep enough for the white labels of the big buttons. */
const AMBER = { ...orange, light: '#ffb43c', base: '#f28618', dark: '#c25c12' };
const CARD = [213, 250];

const packageCard = svg(...CARD, [
  plate(...CARD, wood, 16, 2),
  inset(...CARD, 4, 16, stroke(wood.dark, 1, cream.base)),
  clipped(inset(...CARD, 4.5, 16), [
    radialGradient(['#ffffff', '#a9e6e4'], (fill) => rect(-30, 20, 273, 170, fill)),
    rect(0, 0, 213, 45, sand.light),
    rect(0, 167, 213, 90, sand.light),
    [45, 167].map((y) => rect(0, y - 1, 213, 2, gold.dark)),
    place(106.5, 45, mirrored(diamond(92, 0, 5, stroke(turquoise.line, 1, turquoise.base)))),
  ]),
]);

const RIBBON = 'M54 0H130L0 130V54z';
const saleRibbon = svg(134, 134, [
  softShadow(place(1, 2, path(RIBBON))),
  path(RIBBON, stroke(red.line, 1.5, red.base)),
  clipped(path(RIBBON), path('M70-10L-10 70M134-10L-10 134', stroke(gold.base, 2.5))),
]);

const shopPictures = (name, piece, glow) =>
  Object.fromEntries(packages(piece, glow).map((body, index) => [`${name}_${index + 1}`, centred(176, 122, body)]));

export default function (pack) {
  addFamily(pack, 'ui-signs', {
    big_orange_btn: boxed(glossyButton, 54, 54, AMBER),
    big_orange_btn_2: boxed(glossyButton, 54, 64, AMBER),
    market_back_btn: signButton(52, blue, 'back'),
    rec1: boxed(well, 30, 30, DEEP_TILE, 9),
  });
  addFamily(pack, 'ui-market', {
    market_slot_locked: centred(56, 56, [circle(0, 0, 27, PARCHMENT.dark), faded(0.85, emblem(padlock, 0, -1, 34))]),
    refresh_button_disabled: centred(56, 56, [medallion(26, blue), emblem(turningArrows, 0, -1, 30)]),
    specialOffer_buy_button: boxed(glossyButton, 150, 46, LIME),
    specialOffer_icon_bg: svg(63, 71, place(2, 4, plate(59, 63, PARCHMENT))),
    specialOffer_saleBack: saleRibbon,
  });
  addPictures(pack, {
    rainbow_shop_item_back: packageCard,
    rainbow_shop_item_text_back: boxed(well, 184, 32, DEEP_TILE, 13),
    ...shopPictures('rainbow_shop_item', rainbow, '#ffffff'),
    ...shopPictures('coin_shop_item', coin, gold.light),
  }, { group: 'ui-packages' });
}
