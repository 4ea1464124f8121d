// The tutorial's arrow and its six lessons, each a loop of a hand that drags something over the farm. The lessons use
// the pictures of the real menus. Positions are from the middle of the screen, y up.

import { emoji } from '../art/emoji.js';
import { palette } from '../art/palette.js';
import { circle, clipped, path, place, radialGradient, rect, seededRandom, stroke, svg, times } from '../art/svg.js';
import { portrait } from '../characters/portraits.js';
import { crops } from '../design/index.js';
import { chicken } from '../placeables/animals.js';
import { crop, garden, sownGarden } from '../placeables/crops.js';
import { bakery } from '../placeables/factories/index.js';
import { drawLook } from '../placeables/look.js';
import { bareEarth, paving } from '../placeables/yard.js';
import { addPictures, centred, inCorners, outlined, paints, rosette } from './draw.js';
import { lesson } from './lesson.js';
import { framedPage } from './menu-parts.js';
import { fatArrow } from './symbols.js';

const { grass } = palette;

function tufts(width, height) {
  const random = seededRandom(7);
  return times(46, (n) =>
    place(random() * width, random() * height, n % 5
      ? path('M-5-5L-2 0M0-7V0M5-5L2 0', stroke(grass.dark, 1.6))
      : [circle(0, 0, 3.4, '#ffffff'), circle(0, 0, 1.4, paints.gold.base)]));
}

/** A window on a meadow, above a page for the lesson's text. The game's button straddles its lower edge. */
const board = svg(620, 510, [
  framedPage(620, 510, 11),
  clipped(rect(24, 24, 572, 316, '#000000', 12), [
    radialGradient([grass.light, grass.base], (fill) => rect(0, 0, 620, 360, fill)),
    tufts(620, 340),
  ]),
  rect(24, 24, 572, 316, stroke(paints.wood.dark, 3), 12),
  inCorners(620, 508, rosette(17, 17, 15)),
]);

/** Its tip is at the bottom, 14 per cent in from the left. */
const arrow = place(34, 38, fatArrow(paints.red), { rotate: 130, scale: 0.62 });
const flash = svg(76, 72, outlined(outlined(arrow, 2.6, '#ffffff'), 1.4));

/** The grandmother in a round frame, for the panel that carries her words. */
const guide = centred(96, 96, [
  circle(0, 0, 45, palette.turquoise.light),
  clipped(circle(0, 0, 44, '#000000'), place(-115 * 0.47, -56, portrait('bibi', 'happy'), { scale: 0.47 })),
  circle(0, 0, 45, stroke(paints.gold.base, 4)),
]);

/** A picture of a thing of the farm, whose middle lies `rise` above the thing's origin. */
const farmPicture = (width, height, rise, body) => centred(width, height, place(0, rise, body));
const plotPicture = (look) => farmPicture(150, 170, 32, drawLook(look));

const hen = chicken();
const henPicture = (body) => centred(130, 170, place(0, 44, body, { scale: 2 }));
const [hungerBubble] = hen.parts.slice(-1);

const PICTURES = {
  board,
  guide,
  hand: centred(100, 100, outlined(place(0, 0, emoji('backhand-index-pointing-up-light', 0, 0, 84), { rotate: -18 }), 2)),
  ripple: centred(64, 64, circle(0, 0, 29, stroke('#ffffff', 5))),
  empty_plot: plotPicture(garden()),
  sown_plot: plotPicture(sownGarden()),
  ripe_plot: plotPicture(crop('wheat', 'ripe')),
  bakery: farmPicture(280, 300, 110, [paving([4, 4]), drawLook(bakery())]),
  pen: farmPicture(400, 210, 96, bareEarth([6, 6])),
  hen: henPicture(drawLook(hen)),
  hunger: centred(90, 90, place(0, 24, hungerBubble.art, { scale: 1.6 })),
};

const own = (name) => `ui/tutorial/${name}.png`;
const product = (id) => `files/sprites/product_icons/${id}.png`;
const WHEAT = product('crop_wheat');
const BREAD = product('factory_bakery_product_bread');
const FEED = product('factory_animal_food_product_chicken_feed');

const still = (picture, [x, y], scale = 1) => ({ picture, x, y, scale });
const offered = (picture, at, scale) => [still('ui/crop_menu/icon_bg.png', at, scale), still(picture, at, scale)];
const around = ([x, y], radius, degrees) =>
  [x + radius * Math.cos((degrees * Math.PI) / 180), y + radius * Math.sin((degrees * Math.PI) / 180)];

const ONE_PLOT = [[0, 92]];
/** Two rows of three, in the order of one sweep. */
const SIX_PLOTS = [[-96, 84], [-32, 116], [32, 148], [96, 116], [32, 84], [-32, 52]];

function sowing(plots) {
  const scale = 0.86;
  const spots = times(6, (n) => around(plots[0], 120 * scale, 45 + 45 * n));
  return {
    menu: [
      still('ui/crop_menu/crop_list_back.png', plots[0], scale),
      ...spots.flatMap((at, n) => offered(product(crops[n].id), at, scale)),
    ],
    tool: still(WHEAT, spots[0]),
    targets: plots.map((at) => ({ at, before: still(own('empty_plot'), at), after: still(own('sown_plot'), at) })),
  };
}

function reaping(plots) {
  const bubble = [plots[0][0] - 92, plots[0][1] + 82];
  return {
    menu: [still('ui/harvest_back.png', bubble, 0.86)],
    tool: still('ui/sickle.png', bubble),
    targets: plots.map((at) => ({
      at,
      before: still(own('ripe_plot'), at),
      after: still(own('empty_plot'), at),
      reward: WHEAT,
    })),
  };
}

function baking() {
  const [centre, slot] = [[0, 116], [-70, -14]];
  const loaf = around(centre, 98, 135);
  return {
    scenery: [
      still(own('bakery'), [0, 100], 0.72),
      still('ui/factory_back.png', [0, 172], 0.8),
      ...[0, 70].map((x) => still('ui/factory_empty_slot.png', [x, slot[1]], 0.9)),
      ...offered(product('factory_bakery_product_corn_bread'), around(centre, 98, 90), 0.8),
      ...offered(product('factory_bakery_product_sangak'), around(centre, 98, 45), 0.8),
      ...offered(BREAD, loaf, 0.8),
    ],
    tool: still(BREAD, loaf),
    targets: [
      { at: slot, before: still('ui/factory_empty_slot.png', slot, 0.9), after: still('ui/crop_menu/icon_bg_blue.png', slot, 0.9) },
    ],
    toolStays: true,
  };
}

function feeding() {
  const [feed, bird] = [[-210, 176], [70, 58]];
  return {
    scenery: [still(own('pen'), [60, 50]), still(own('hen'), bird)],
    menu: [still('ui/animal_mebu_back.png', [-136, 188], 0.86), ...offered(FEED, feed, 0.86), still('ui/basket.png', [-68, 176], 0.8)],
    tool: still(FEED, feed),
    targets: [
      { at: bird, before: still(own('hunger'), [bird[0] + 44, bird[1] + 62]), reward: product('animal_shelter_chicken_coop_product_egg') },
    ],
  };
}

const LESSONS = [
  // skeleton, atlas, animation, scene
  ['drag-plant-1/skeleton.json', 'drag-plant-1/skeletonatlas.txt', 'drag', sowing(ONE_PLOT)],
  ['drag-plant-6/skeleton.json', 'drag-plant-6/skeletontxt.atlas', 'plant_6', sowing(SIX_PLOTS)],
  ['drag-pick-1/skeleton.json', 'drag-pick-1/skeletontxt.atlas', 'pick_1', reaping([[40, 62]])],
  ['drag-pick-6/skeleton.json', 'drag-pick-6/skeletontxt.atlas', 'pick_6', reaping(SIX_PLOTS)],
  [
    'bakery_tutorial/Factory Menu_Selected_Oskelund.json',
    'bakery_tutorial/Factory Menu_Selected_Oskelundtxt.atlas',
    'animation',
    baking(),
  ],
  ['hen_tutorial/animal_menu_back.json', 'hen_tutorial/animal_menu_backtxt.atlas', 'animation', feeding()],
];

export default function (pack) {
  const named = Object.entries(PICTURES).map(([name, picture]) => [`tutorial/${name}`, picture]);
  addPictures(pack, { flash, ...Object.fromEntries(named) }, { group: 'tutorial' });
  for (const [skeleton, atlas, animation, scene] of LESSONS)
    pack.skeleton(`ui/tutorial/${skeleton}`, lesson(animation, scene), `ui/tutorial/${atlas}`);
}
