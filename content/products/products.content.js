// Product icons. A thin dark rim keeps pale things legible on cream panels and green ones on grass.

import { INK } from '../art/palette.js';
import { defined, element, group, place, svg } from '../art/svg.js';
import { clanProducts, products } from '../design/index.js';
import { ICON_SIDE, productDrawing } from './icons.js';

const SIDE = 56;
const RIM = 2;

function rimmed(body) {
  const steps = [
    element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: RIM / 2.5 }),
    element(
      'feComponentTransfer',
      { result: 'rim' },
      element('feFuncA', { type: 'linear', slope: 7, intercept: -0.3 }),
    ),
    element('feFlood', { floodColor: INK }),
    element('feComposite', { in2: 'rim', operator: 'in' }),
    element('feComposite', { in: 'SourceGraphic' }),
  ];
  const region = { filterUnits: 'userSpaceOnUse', x: 0, y: 0, width: SIDE, height: SIDE };
  return defined('filter', region, steps, (filter) => group({ filter }, body));
}

export default function (pack) {
  for (const { id, icon } of [...products, ...clanProducts]) {
    const file = `files/sprites/product_icons/${icon}`;
    const drawing = productDrawing(id);
    pack.requirePictures(id, [file]);
    if (!drawing) continue;
    const body = place(SIDE / 2, SIDE / 2, drawing, { scale: (SIDE - 2 * RIM) / ICON_SIDE });
    pack.picture(file, svg(SIDE, SIDE, rimmed(body)), { group: 'products' });
  }
}
