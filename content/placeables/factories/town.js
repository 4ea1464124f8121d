// The shops and finer workshops. Each stands in a yard of 128 by 128.

import { emoji } from '../../art/emoji.js';
import {
  arch, at, awning, barrel, blocks, box, boxShadow, bricks, chimney, cone, crate, cylinder, diamondRow, dome, door, edge,
  finial, flowerPot, gableRoof, heap, hoop, house, jar, lantern, lathe, latticeWindow, LEFT, mouth, onGround, onWall,
  planks, post, pot, pyramidRoof, RIGHT, roundShadow, rug, sack, shiny, sign, stainedWindow, table, tileBand, tray, vault,
  wheel,
} from '../../art/iso.js';
import { INK, palette, tones } from '../../art/palette.js';
import { circle, ellipse, line, path, place, polygon, rect, stroke, times } from '../../art/svg.js';
import { bounce, fire, hop, part, smoke, sparkles, spin, swing, wave } from '../motions.js';
import { GROUND } from '../rig.js';

const {
  adobe, brick, charcoal, copper, cream, gold, iron, lapis, leaf, plaster, plum, pomegranate, rose, saffron, stone, terracotta,
  turquoise, walnut, white, wood,
} = palette;
const CHOCOLATE = tones('#74412b', '#9a6040', '#522b1f');
const plain = () => '';

/** For `paint`: something thick that runs down from the top. */
const drips = (colour, width) => (surface) => [
  hoop(surface, 0.95, colour, width),
  times(11, (index) => line([1, 0.86 - (index * 7 % 3) * 0.07].map((level) => surface(level, (index - 5) * 0.28)), colour, width)),
];

function cakeTier(radius, height, sponge) {
  const berries = times(9, (index) => {
    const angle = (index - 4) * 0.5;
    return shiny(Math.sin(angle) * (radius - 5), (Math.cos(angle) * (radius - 5)) / 2 - height - 2, 3.4, index % 2 ? pomegranate : white);
  });
  return [cylinder(radius, height, sponge, drips(white.light, radius / 6.5)), ellipse(0, -height, radius, radius / 2, white.light), berries];
}

export const cakery = () => ({
  body: [
    at([70, 70], [
      roundShadow(60), cylinder(66, 5, turquoise),
      place(0, -5, cakeTier(60, 50, rose)),
      place(0, -55, cakeTier(40, 32, tones('#f3cf8c'))),
      place(0, -87, cakeTier(22, 22, rose)),
      [-22, 0, 22].map((x) => latticeWindow(x, -40 - Math.abs(x) / 6, 8, 13, rose)),
    ]),
    onWall(LEFT, [68, 28, 4], [door(0, 20, 32, { leaves: turquoise })]),
    onWall(RIGHT, [28, 68, 4], [stainedWindow(0, -8, 24, 20), awning(RIGHT, 0, -34, 36, turquoise, 10)]),
    at([96, 14], flowerPot()),
    at([14, 22, 30], [line([[0, 0], [0, 30]], walnut.base, 3), sign('shortcake', 17, rose)]),
  ],
  parts: [
    part([70, 70, 109], [path('M0 -16Q2 -28 10 -31', stroke(leaf.dark, 2)), shiny(0, -9, 10, pomegranate)], { working: hop(9, 4) }),
    ...sparkles([[104, 54, 88], [50, 96, 100], [50, 44, 76]]),
  ],
});

const spool = (radius, height, thread) => [
  cylinder(radius * 1.3, 4, wood),
  place(0, -4, cylinder(radius, height, thread, (surface) => times(9, (turn) => hoop(surface, turn / 9, thread.dark, 0.6)))),
  place(0, -height - 4, [cylinder(radius * 1.3, 4, wood), ellipse(0, -4, radius * 0.3, radius * 0.15, INK)]),
];

const shirt = (cloth) => polygon(
  [[-4, 0], [4, 0], [11, 5], [8, 9], [6, 7], [7, 20], [-7, 20], [-6, 7], [-8, 9], [-11, 5]].map(([x, y]) => [x, y + x / 2]),
  stroke(cloth.line, 0.7, cloth.base),
);

export const sewing = () => ({
  body: [
    boxShadow([56, 52], [58, 60, 90]),
    box([56, 52], [58, 60, 48], adobe, { texture: bricks, left: [door(12, 18, 34, { leaves: plum }), latticeWindow(-15, -14)] }),
    box([52, 48, 48], [66, 68, 4], walnut),
    box([54, 50, 52], [62, 64, 38], plaster, {
      left: [-18, 0, 18].map((x) => stainedWindow(x, -7, 11, 22, wood)),
      right: [-14, 14].map((x) => stainedWindow(x, -7, 11, 22, wood)),
    }),
    pyramidRoof([47, 43, 90], [76, 78, 42], plum),
    at([85, 82, 131], finial()),
    at([52, 48, 98], sign('dress', 19, plum)),
    at([26, 102], [roundShadow(20), spool(15, 34, pomegranate), line([[12, -66], [-3, -42]], iron.light, 2.5)]),
    post([114, 16], 42), post([44, 16], 42),
    edge([[114, 16, 39], [79, 16, 36], [44, 16, 39]], INK, 0.8),
    table([14, 26], [20, 34], wood, 15),
    onWall(RIGHT, [24, 43, 15], [
      path('M-13 0V-3H6V-13H-7V-8H-13V-20H13V0z', stroke(charcoal.dark, 1.5, charcoal.base)),
      line([[-8, -17], [8, -17]], gold.base, 1),
    ]),
  ],
  parts: [
    ...[[100, turquoise], [79, gold], [58, rose]].map(([u, cloth], index) => part([u, 16, 37], shirt(cloth), { motion: swing(5, 1, index / 4) })),
    part([19, 55, 26], wheel(8, gold, 6), { plane: RIGHT, working: spin(1080) }),
    part([24, 33, 21], line([[0, -14], [0, 3]], white.light, 1.4), { working: hop(4, 12) }),
  ],
});

const sausages = (count) => times(count, (index) => [0, 7].map((y) => (
  ellipse((index - (count - 1) / 2) * 8, y, 2.4, 4, stroke(pomegranate.line, 0.5, index % 2 ? rose.dark : terracotta.base))
)));

export const butchery = () => ({
  body: [
    boxShadow([46, 40], [68, 74, 60]),
    box([46, 40], [68, 74, 56], white, {
      texture: blocks,
      left: [tileBand(68, -9, 9, pomegranate), door(14, 18, 36, { frame: pomegranate }), latticeWindow(-16, -18, 14, 20, white)],
      right: [
        tileBand(74, -9, 9, pomegranate),
        rect(-27, -44, 54, 30, stroke(walnut.base, 2, INK)),
        place(0, -28, sausages(6)),
        awning(RIGHT, 0, -54, 66, pomegranate, 11),
      ],
    }),
    gableRoof(RIGHT, [46, 40, 56], [68, 74, 34], pomegranate, { gable: wood }),
    at([42, 78, 76], sign('cut-of-meat', 20, charcoal)),
    at([20, 108], barrel(24, white.light)),
    at([100, 20], flowerPot(pomegranate.light)),
    at([26, 28], [roundShadow(16), cylinder(16, 16, wood), ellipse(0, -16, 11, 5.5, stroke(wood.base, 0.8)), emoji('meat-on-bone', -2, -21, 20)]),
  ],
  parts: [
    part([14, 42, 26], [line([[0, 0], [-10, 0]], walnut.base, 3.4), path('M-9 -2H-29V10H-9z', stroke(iron.dark, 0.8, iron.light)), line([[-28, 9], [-10, 9]], white.light, 1.4)], {
      rest: { angle: 10 },
      working: (t) => ({ angle: 55 * bounce(t, 4) }),
    }),
  ],
});

function jamJar(height, jam) {
  return place(0, 0, [
    roundShadow(26),
    lathe([[24, 0], [28, 10], [28, 48], [21, 62]], jam, (surface) => [
      hoop(surface, 0.5, cream.base, 22), line([surface(0.2, -0.9), surface(0.75, -0.9)], '#ffffff88', 3),
    ]),
    place(0, -58, lathe([[27, 0], [22, 9], [22, 13]], white, (surface) => [diamondRow(surface, 0.2, 0.2, 7, pomegranate.light), hoop(surface, 0.55, gold.dark, 2)])),
    ellipse(0, -71, 22, 11, stroke(white.dark, 0.6, white.light)),
    [[-10, -72], [0, -76], [10, -71], [0, -67]].map(([x, y]) => ellipse(x, y, 3.4, 1.7, pomegranate.light)),
  ], { scale: height / 80 });
}

export const conserve = () => ({
  body: [
    boxShadow([62, 36], [54, 80, 56]),
    box([62, 36], [54, 80, 44], plaster, { texture: bricks, left: door(0, 22, 36, { leaves: leaf, frame: brick }), right: latticeWindow(-24, -14) }),
    vault(LEFT, [60, 34, 44], [58, 84, 30], leaf, { end: brick }),
    at([90, 32, 66], sign('tomato', 19, leaf)),
    at([32, 94], [jamJar(96, pomegranate), emoji('cherries', -2, -20, 24)]),
    crate([96, 10], 18, pomegranate),
    at([68, 16], jamJar(22, saffron)),
    at([26, 36], [roundShadow(18), cylinder(16, 8, stone), place(0, -8, pot(19, 17, copper, pomegranate.dark))]),
  ],
  parts: [
    part([26, 36, 24], [line([[0, 0], [7, -28]], walnut.base, 3.4), line([[0, 0], [7, -28]], wood.light, 1.8), ellipse(0, 0, 5, 2, pomegranate.light)], {
      working: (t) => ({ x: 8 * wave(t, 2), y: 3 * wave(t, 2, 0.25), angle: -12 * wave(t, 2) }),
    }),
    ...smoke([30, 32, 28], { size: 0.6 }),
  ],
});

const BUN = tones('#e9a24e');

export const fastFood = () => ({
  body: [
    boxShadow([46, 46], [68, 68, 60]),
    house([46, 46], [68, 68, 56], tones('#fbd560'), {
      texture: bricks,
      cap: pomegranate,
      band: pomegranate,
      left: [rect(-25, -36, 50, 22, stroke(white.base, 2, INK)), emoji('french-fries', -11, -20, 13), emoji('cup-with-straw', 8, -20, 13), rect(-28, -14, 56, 4, pomegranate.base, 1), awning(LEFT, 0, -46, 60, pomegranate, 9)],
      right: [door(-14, 18, 34, { leaves: pomegranate }), place(17, -24, sign('pizza', 12, pomegranate))],
    }),
    at([80, 80, 54], [
      cylinder(34, 9, BUN),
      place(0, -9, cylinder(37, 8, CHOCOLATE)),
      polygon([[-40, -19], [-8, -36], [40, -20], [10, 6]], stroke(gold.dark, 1, gold.base)),
      place(0, -20, cylinder(33, 4, pomegranate)),
      times(11, (index) => ellipse(Math.sin((index - 5) * 0.33) * 32, Math.cos((index - 5) * 0.33) * 15 - 27, 7, 4.5, stroke(leaf.dark, 0.6, leaf.light))),
    ]),
    table([14, 78], [16, 34], iron, 14),
    tray([14, 78, 14], [16, 34, 5], iron, saffron.dark, { rim: 2, depth: 1 }),
    [106, 99, 92, 85].map((v) => [edge([[34, v, 20], [8, v, 20]], iron.light, 0.9), edge([[28, v, 20], [16, v, 20]], CHOCOLATE.light, 3.6)]),
    at([24, 24], [
      roundShadow(16), line([[0, 0], [0, -44]], walnut.base, 2.4), place(0, -12, cylinder(12, 2, white)),
      place(0, -38, cone(23, 16, turquoise, (surface) => [-1.2, -0.2, 0.8].map((angle) => polygon([surface(0, angle), surface(0, angle + 0.25), surface(0, angle + 0.5), surface(1, 0)], white.light)))),
    ]),
  ],
  parts: [
    part([80, 80, 84], dome(35, 27, BUN, (surface) => times(14, (seed) => ellipse(...surface(0.2 + (seed % 4) * 0.16, (seed * 0.77) % 2.4 - 1.2), 2, 1, cream.light))), {
      working: hop(8, 4),
    }),
    ...smoke([22, 96, 22], { size: 0.7 }),
  ],
});

const BEANS = tones('#6a3a22', '#a06a42');

/** The roastery is built like a coffee mill. */
export const coffeeMaker = () => ({
  body: [
    boxShadow([44, 44], [68, 68, 70]),
    box([40, 40], [76, 76, 7], walnut),
    box([44, 44, 7], [68, 68, 54], wood, {
      texture: planks,
      left: [door(0, 22, 34, { leaves: turquoise, frame: gold }), tileBand(68, -51, 8)],
      right: [tileBand(68, -51, 8), place(0, -30, sign('beans', 14, walnut))],
    }),
    box([39, 39, 61], [78, 78, 6], walnut),
    at([78, 78, 67], [
      lathe([[20, 0], [17, 7], [32, 18], [39, 34]], copper, (surface) => diamondRow(surface, 0.8, 0.1, 9, gold.light)),
      mouth(40, 34, copper, BEANS.dark), place(0, -33, heap(29, BEANS, 3.6)), line([[0, -40], [0, -60]], iron.dark, 4),
    ]),
    tray([22, 58, 0], [22, 40, 17], wood, BEANS.base, { rim: 3, depth: 2, right: shiny(0, -8, 3.4, gold) }),
    at([104, 22], sack(BEANS)),
    at([46, 20], sack(leaf)),
    at([24, 28], sack(BEANS), { scale: 1.15 }),
  ],
  parts: [
    part([78, 78, 127], [line([[0, 0], [34, 0]], iron.dark, 6), circle(0, 0, 7, iron.base)], { plane: GROUND, working: spin() }),
    part([61, 95, 127], [line([[0, 0], [0, -8]], iron.dark, 3), shiny(0, -12, 6, pomegranate)], {
      working: (t) => ({ x: 34 * (wave(t, 1, 0.25) - 1), y: 17 * wave(t) }),
    }),
    ...smoke([32, 78, 18], { size: 0.55 }),
  ],
});

const samovar = () => [
  [-1, 1].map((side) => path(`M${side * 19} -44q${side * 15} 2 ${side * 2} 18`, stroke(gold.dark, 3))),
  lathe([[15, 0], [8, 8], [20, 22], [23, 40], [13, 52], [10, 60]], gold, (surface) => [diamondRow(surface, 0.55, 0.07, 7, gold.dark), hoop(surface, 0.68, gold.dark, 1)]),
  mouth(12, 60, gold),
  path('M-8 -14l-9 5v5', stroke(gold.dark, 3.4)),
];

const teapot = [
  path('M-10 -6Q-18 -8 -20 -17', stroke(white.dark, 3.6)), path('M10 -15q11 0 2 11', stroke(white.dark, 2.4)),
  lathe([[8, 0], [13, 8], [9, 17], [1, 21]], white, (surface) => diamondRow(surface, 0.35, 0.16, 4, pomegranate.base)),
  shiny(0, -22, 2.4, gold),
];

export const coffeeShop = () => ({
  body: [
    boxShadow([58, 30], [58, 86, 62]),
    box([30, 28], [88, 90, 6], stone, { texture: blocks }),
    box([60, 32, 6], [54, 82, 52], brick, {
      texture: bricks,
      left: stainedWindow(0, -10, 32, 32),
      right: [door(-18, 20, 34, { leaves: turquoise }), stainedWindow(18, -8, 18, 24)],
    }),
    onGround([45, 72, 6], rug(22, 60)),
    [112, 73, 34].map((v) => [post([35, v, 6], 52, turquoise, 4), box([31, v - 4, 52], [8, 8, 5], wood)]),
    tray([28, 26, 57], [92, 94, 10], wood, adobe.light, { left: tileBand(92, -9, 8), right: tileBand(94, -9, 8) }),
    at([29, 92, 56], lantern()),
    at([80, 80, 64], samovar()),
    at([30, 28, 76], sign('hot-beverage', 19)),
    at([100, 14], flowerPot(pomegranate.light)),
    at([60, 14], flowerPot()),
    at([14, 104], jar(22, turquoise)),
  ],
  parts: [
    part([80, 80, 123], teapot, { working: (t) => ({ angle: 7 * wave(t, 4), y: -2 * bounce(t, 8) }) }),
    ...smoke([90, 70, 142], { size: 0.65 }),
  ],
});

const swirl = (colour) => (surface) => times(8, (band) => line(
  times(13, (step) => surface(step / 12, Math.max(-1.7, Math.min(1.7, band * 0.7 - 3.6 + step * 0.18)))), colour, 2.6,
));

export const chocolateMaker = () => ({
  body: [
    boxShadow([50, 48], [66, 68, 62]),
    box([50, 48], [66, 68, 52], cream, { texture: blocks, left: [door(12, 20, 36, { leaves: CHOCOLATE, frame: rose }), stainedWindow(-17, -14, 12, 20, rose)] }),
    box([45, 43, 52], [76, 78, 6], CHOCOLATE),
    times(4, (row) => times(4, (column) => box([103 - row * 18.5, 103 - column * 19, 58], [15, 15, 4], CHOCOLATE))),
    at([92, 92, 62], [
      cylinder(21, 24, cream, drips(CHOCOLATE.base, 4)),
      place(0, -24, lathe([[21, 0], [27, 12], [19, 29], [6, 41], [0.3, 52]], CHOCOLATE, swirl(cream.base))),
      shiny(0, -77, 4, pomegranate),
    ]),
    at([54, 50, 78], sign('chocolate-bar', 20, rose)),
    edge([[50, 92, 42], [28, 92, 42], [28, 92, 34]], copper.line, 8),
    edge([[50, 92, 42], [28, 92, 42], [28, 92, 34]], copper.light, 6),
    at([28, 92], [roundShadow(21), pot(22, 19, copper, CHOCOLATE.base), ellipse(0, -19, 9, 4, stroke(CHOCOLATE.light, 1.2))]),
    at([102, 22], sack(BEANS)),
    table([16, 16], [28, 24], rose),
    [[36, 32], [24, 32], [36, 22], [24, 22]].map(([u, v], index) => at([u, v, 13], dome(5, 7, index % 3 ? CHOCOLATE : cream, plain))),
  ],
  parts: [
    part([28, 92, 32], line([[0, 0], [0, 13]], CHOCOLATE.light, 4.5), { rest: { alpha: 0 }, working: (t) => ({ scaleX: 1 + 0.25 * wave(t, 6) }) }),
    part([47, 66, 28], wheel(11, gold, 6), { plane: RIGHT, working: spin() }),
    ...sparkles([[30, 26, 30], [110, 70, 104], [70, 110, 96]]),
  ],
});
