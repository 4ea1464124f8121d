// The shop, and the small pictures of buildings that its tabs and the store gauge wear.

import { palette } from '../art/palette.js';
import { clipped, ellipse, linearGradient, place, rect, star, stroke, svg } from '../art/svg.js';
import { chicken } from '../placeables/animals.js';
import { flowerPot } from '../placeables/decorations.js';
import { bakery } from '../placeables/factories/index.js';
import { drawLook } from '../placeables/look.js';
import { clanOffice, silo, storage } from '../placeables/specials.js';
import {
  addPictures,
  awning,
  boxed,
  caption,
  centred,
  creamPanel,
  glossyButton,
  mirrored,
  outlined,
  paints,
  plate,
  rosette,
  softShadow,
  tileBand,
  white,
  woodFrame,
} from './draw.js';
import { fatArrow, icon } from './symbols.js';

const { cream, gold, red, sand, turquoise, wood } = paints;
const { grass, sky } = palette;

const back = svg(354, 640, [woodFrame(354, 640), place(13, 16, creamPanel(328, 506))]);

const header = svg(
  354,
  66,
  place(177, 0, [
    outlined(place(0, 2, awning(348, 36, 13)), 1.3),
    place(0, 26, [tileBand(200, 46), caption(0, -2, 23, 'فروشگاه', turquoise.line)]),
  ]),
);

/** A window on a sunny meadow, in which the item stands. */
function tile() {
  const view = (style) => rect(-101, -88, 202, 174, style, 12);
  return centred(224, 198, [
    softShadow(rect(-107, -91, 214, 187, {}, 18), 1.2),
    place(-108, -95, plate(216, 190, wood, 18)),
    linearGradient([sky.base, sky.light, sky.light], view),
    clipped(view(), [
      [
        [-70, -52],
        [64, -34],
      ].map(([x, y]) => [ellipse(x, y, 24, 7, white(0.85)), ellipse(x - 4, y - 6, 12, 8, white(0.85))]),
      ellipse(-70, 50, 110, 52, grass.light),
      ellipse(60, 66, 150, 58, grass.base),
    ]),
    view(stroke(wood.dark, 1.5)),
  ]);
}

const nameBack = svg(232, 44, [
  plate(232, 44, { ...cream, dark: sand.dark, line: wood.line }, 14),
  place(116, 20.5, mirrored(rosette(102, 0, 6.5))),
]);

const newBadge = centred(62, 62, [
  outlined(
    linearGradient([red.light, red.base], (fill) => star(0, 0, 27, 22, 12, stroke(fill, 2, fill))),
    1.4,
  ),
  caption(0, -1, 15, 'جدید', red.line),
]);

/** A thing of the farm, shrunk to an icon `side` across; `edge` is the width of an added outline before shrinking. */
function addMiniature(pack, name, look, side, edge) {
  const picture = svg(520, 520, edge ? outlined(drawLook(look), edge) : drawLook(look), { left: -260, top: -460 });
  addPictures(pack, { [name]: picture }, { group: 'ui', fit: side });
}

export default function (pack) {
  addPictures(pack, {
    shop_back: back,
    shop_menu_header: header,
    category_icon_disable: boxed(glossyButton, 90, 88, { ...sand, line: wood.line }, 18),
    category_icon_enable: boxed(glossyButton, 90, 88, { ...turquoise, line: gold.light }, 18),
    shop_item_unlocked_back: tile(),
    shop_item_name_back: nameBack,
    shop_item_new: newBadge,
    shop_menu_arrow: icon(fatArrow(gold), 44),
  });
  addMiniature(pack, 'props_icon', flowerPot(), 70);
  addMiniature(pack, 'buildings_icon', bakery(), 74, 3);
  addMiniature(pack, 'animals_icon', chicken(), 70);
  addMiniature(pack, 'icon_storage', storage(), 44, 4);
  addMiniature(pack, 'silo_icon', silo(), 44, 4);
  addMiniature(pack, 'icon_clan_office', clanOffice(), 44, 4);
}
