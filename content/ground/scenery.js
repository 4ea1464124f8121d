// What stands around the farm. Each picture is a drawing and its frame about the point on which it stands.

import { emoji } from '../art/emoji.js';
import * as iso from '../art/iso.js';
import { mix, palette, tones } from '../art/palette.js';
import { circle, clipped, ellipse, faded, lettering, line, path, place, polygon } from '../art/svg.js';
import { rect, stroke, times } from '../art/svg.js';

const { CELL, LEFT, RIGHT, at, box, boxShadow, house } = iso;
const { adobe, brick, cream, gold, grass, leaf, plaster, pomegranate, rose, sand, sky, stone, straw } = palette;
const { saffron, terracotta, turquoise, walnut, white, wood } = palette;

const framed = (left, top, right, bottom, body) => ({ left, top, width: right - left, height: bottom - top, body });

// The game sorts these pictures among the buildings by a foot that it assumes this far below their top edge.
const FOOT_DEPTH = { wall: 92, fence: 93, tree: 216, gate: 420, billboard: 420 };

/** All wild things share the big tree's frame, so that one rule places them on locked land. */
const WILD_FRAME = { left: -96, top: -FOOT_DEPTH.tree, width: 192, height: FOOT_DEPTH.tree + 16 };
const wild = (body) => ({ ...WILD_FRAME, body: place(0, -12, body) });

function fruitTree(height, material, fruit, seed) {
  const crop = iso.strewn(13, height * 0.34, height * 0.27, seed).map(([x, y]) => fruit(x, y - height * 0.64));
  return [iso.leafyTree(height, material, seed), crop];
}

const stump = [
  iso.roundShadow(14),
  path('M-12 -13Q-12 -3 -16 2Q0 10 16 2Q12 -3 12 -13Z', stroke(walnut.line, 0.8, walnut.base)),
  ellipse(0, -13, 12, 6, wood.base),
  ellipse(0, -13, 10, 5, straw.light),
  ellipse(0, -13, 5, 2.5, stroke(wood.base, 1)),
];

const haystack = [
  iso.roundShadow(30),
  iso.dome(30, 52, straw, (surface) => [0.2, 0.45, 0.7].map((level) => iso.hoop(surface, level, straw.dark, 1.5))),
  line([[0, -52], [0, -64]], walnut.base, 3),
];

export const wildThings = {
  'Big tree4.png': wild(iso.leafyTree(165, leaf, 4)),
  'tree.png': wild(iso.leafyTree(150, leaf, 7)),
  'dark tree.png': wild(iso.leafyTree(140, tones(mix(leaf.base, palette.cypress.base, 0.65)), 9)),
  'golden tree.png': wild(iso.leafyTree(130, tones(gold.base, gold.light, saffron.dark), 2)),
  'almond tree.png': wild(fruitTree(115, rose, (x, y) => iso.blossom(x, y, 4, white.light), 6)),
  'pomegranate tree.png': wild(fruitTree(105, leaf, (x, y) => iso.shiny(x, y, 4.5, pomegranate), 3)),
  'cypress.png': wild(iso.cypress(150)),
  'cypresses.png': wild([place(-20, -8, iso.cypress(135)), place(18, 2, iso.cypress(100))]),
  'shrub.png': wild([place(-12, -4, iso.bush(24, undefined, 2)), place(16, 4, iso.bush(16, undefined, 5))]),
  'rose bush.png': wild(iso.bush(22, rose.light, 3)),
  'rocks.png': wild([iso.roundShadow(32), place(-6, -2, iso.rock(28)), place(22, 8, iso.rock(13)), iso.grassTuft(12)]),
  'logs.png': wild([place(-24, -4, stump), place(12, 4, iso.logs(), { scale: 1.5 })]),
  'haystack.png': wild(haystack),
};

export const BOUNDARY_CELLS = 2;

/** A length of mud wall with a coping of tiles, running along x or along y. */
function wall(du, dv) {
  return framed(-80, -FOOT_DEPTH.wall, 88, 16, [
    box([0, 0], [du, dv, 22], adobe, { texture: iso.daub }),
    box([-1, -1, 22], [du + 2, dv + 2, 3], terracotta),
    box([-2, -2], [12, 12, 30], brick, { texture: iso.bricks }),
    box([-3, -3, 30], [14, 14, 3], turquoise),
  ]);
}

const fence = (far) => framed(-80, -FOOT_DEPTH.fence, 88, 16, iso.fence(far, [0, 0], { height: 26, spacing: CELL }));
const RUN = BOUNDARY_CELLS * CELL;

const gateTower = (u) => at([u, 12], iso.turret(15, 132));

/** Six cells wide along x. */
const gate = framed(-230, -FOOT_DEPTH.gate, 70, 24, [
  boxShadow([0, 0], [6 * CELL, 24, 90]),
  gateTower(6 * CELL - 10),
  box([22, 0], [6 * CELL - 44, 24, 84], adobe, { texture: iso.bricks, left: iso.tileBand(6 * CELL - 44, -82) }),
  box([44, -6], [104, 34, 124], adobe, {
    texture: iso.bricks,
    left: iso.portal(0, 96, 120, iso.door(0, 50, 82)),
    right: iso.tileBand(34, -122),
  }),
  box([41, -9, 124], [110, 40, 5], plaster),
  gateTower(10),
  at([166, -16], iso.flowerPot()),
  at([30, -18], iso.flowerPot(pomegranate.light)),
]);

const poster = [
  rect(-92, -108, 184, 100, sky.base),
  circle(56, -84, 15, gold.light),
  path('M-92 -40Q-50 -70 0 -42T92 -50V-8H-92Z', grass.base),
  emoji('clapper-board', -48, -62, 56),
  emoji('wrapped-gift', 22, -58, 48),
  rect(-92, -34, 184, 26, pomegranate.base),
  lettering(0, -15, 17, 'ببین و جایزه بگیر', cream.light),
];

/** The game hangs its advert badge 295 from the left edge and 280 above the bottom: over the board's far corner. */
const billboard = framed(-100, -FOOT_DEPTH.billboard, 230, 10, [
  boxShadow([0, 10], [8, 180, 70]),
  [170, 30].map((v) => iso.post([6, v], 60, walnut, 9)),
  box([0, 0, 50], [6, 200, 116], wood, { right: poster }),
  box([-6, -5, 166], [18, 210, 6], turquoise),
  at([-8, 40], iso.bush(15, gold.light)),
  at([-8, 160], iso.bush(12, rose.light, 4)),
]);

/** Crosses eight cells along x, four wide. */
function bridge() {
  const [span, steps] = [8 * CELL, 16];
  const rise = (step) => 30 * Math.sin((Math.PI * step) / steps);
  const curve = (v, up) => times(steps + 1, (step) => [(span * step) / steps, v, rise(step) + up]);
  const ribbon = (near, far, style) => iso.facet([...near, ...far.reverse()], style);
  const parapet = (v, foot) => [
    ribbon(foot, curve(v, 16), stroke(brick.line, 0.8, brick.base)),
    ribbon(curve(v, 16), curve(v + 9, 16), stroke(adobe.line, 0.8, adobe.light)),
  ];
  const piers = (v) => [span - 8, -6].map((u) => [
    box([u, v - 3], [15, 15, 26], brick, { texture: iso.bricks }),
    at([u + 7.5, v + 4.5, 26], iso.dome(9, 11, turquoise, () => '')),
  ]);
  const arches = [[-52, 30, 27], [0, 42, 38], [52, 30, 27]].map(([x, width, height]) => (
    iso.arch(x, 0, width, height, { frame: turquoise, fill: palette.water.line })
  ));
  return framed(-span - 24, -240, 4 * CELL + 24, 16, [
    ribbon(curve(12, 0), curve(112, 0), sand.base),
    faded(0.6, times(steps, (step) => iso.edge([curve(16, 0)[step], curve(110, 0)[step]], sand.dark, 1.2))),
    parapet(108, curve(108, 0)),
    piers(108),
    parapet(10, [[0, 10], [span, 10]]),
    iso.onWall(LEFT, [span / 2, 10], arches),
    piers(10),
  ]);
}

const windows = (...places) => places.map((x) => iso.stainedWindow(x, -20));
const home = (body) => framed(-170, -300, 190, 24, body);

export const homes = {
  'domed house.png': home([
    boxShadow([0, 0], [104, 128, 66]),
    house([0, 0], [104, 128, 66], adobe, { left: windows(-24, 24), right: [iso.door(0, 26, 42), windows(-40, 40)] }),
    iso.windTower([64, 92, 64], 26, 58),
    at([48, 50, 64], iso.dome(36, 34)),
    at([-12, 30], iso.jar(22)),
  ]),
  'tall house.png': home([
    boxShadow([0, 0], [100, 130, 70]),
    house([0, 0], [100, 130, 58], plaster, {
      left: windows(-22, 22),
      right: [iso.door(-30, 24, 40, { leaves: turquoise }), windows(12, 42), iso.awning(RIGHT, 27, -50, 60)],
    }),
    house([26, 56, 56], [70, 70, 52], plaster, { band: turquoise, left: windows(0), right: windows(-15, 15) }),
    iso.onGround([46, 28, 57], iso.rug(54, 32)),
    at([-12, 10], iso.flowerPot()),
  ]),
  'tiled house.png': home([
    boxShadow([0, 0], [90, 116, 70]),
    box([0, 0], [90, 116, 54], brick, {
      texture: iso.bricks,
      left: windows(-20, 20),
      right: [iso.door(-22, 24, 40), windows(26)],
    }),
    iso.gableRoof(LEFT, [0, 0, 54], [90, 116, 36], terracotta, { ornament: iso.latticeWindow(0, -6) }),
    iso.chimney([36, 80, 82], 14, 24),
    at([-16, 96], iso.logs()),
  ]),
};

const shrine = framed(-170, -340, 190, 24, [
  boxShadow([0, 0], [140, 140, 90]),
  at([130, 130], iso.turret(13, 150)),
  house([0, 0], [140, 140, 80], adobe, { texture: iso.bricks, band: turquoise, left: windows(-42, 0, 42) }),
  at([74, 70, 78], iso.tiledDome(50)),
  box([-8, 34], [16, 72, 100], adobe, { right: iso.portal(0, 68, 98, iso.door(0, 30, 52)) }),
]);

/** A crag: `ridge` is its skyline from left to right, with the summit at index `peak`. */
function crag(ridge, peak, material) {
  const [[left], [right], [peakX, peakY]] = [ridge[0], ridge.at(-1), ridge[peak]];
  const outline = [...ridge, [right * 0.62, 44], [right * 0.12, 70], [left * 0.5, 52]];
  const shade = ([x, y]) => [[x, y], [x + 12, y * 0.66], [x - 10, y * 0.42], [x + 22, y * 0.12], [x + 6, 80]];
  const summits = ridge.filter(([, y], index) => y < ridge[index - 1]?.[1] && y < ridge[index + 1]?.[1]);
  return framed(left - 30, peakY - 10, right + 50, 100, [
    iso.softShadow(place(14, 6, polygon([ridge[0], ...outline.slice(-4)]))),
    clipped(polygon(outline), [
      polygon(outline, material.base),
      summits.map(
        ([x, y]) => polygon(
          [...shade([x, y]).slice(0, 4), [x - 50, y * 0.3], [x - 44, y * 0.7], [x - 30, y]],
          material.light,
        ),
      ),
      faded(0.9, polygon([...shade([peakX, peakY]), [right, 80], [right, peakY]], material.dark)),
      summits.map(([x, y]) => faded(0.22, polygon([...shade([x, y]), [x + 70, y * 0.2], [x + 46, y]], material.line))),
      path(`M${left} -6Q${left * 0.6} -24 ${left * 0.4} 16T0 30T${right * 0.5} 12T${right} -8V90H${left}Z`, grass.dark),
    ]),
    line(ridge, material.line, 1),
    [[-0.55, 44, 20], [0.1, 62, 15], [0.22, 66, 9]].map(
      ([x, y, size]) => place(x * right, y, iso.rock(size, material)),
    ),
    [[-0.8, 24], [-0.2, 60], [0.55, 46]].map(([x, y], seed) => place(x * right, y, iso.bush(18, undefined, seed))),
  ]);
}

const SANDSTONE = tones(mix(adobe.dark, stone.base, 0.45));

export const crags = {
  'high crag.png': crag(
    [
      [-230, 0], [-180, -70], [-132, -132], [-92, -112], [-56, -196], [-14, -250], [40, -200],
      [78, -140], [118, -158], [176, -66], [230, 0],
    ],
    5,
    SANDSTONE,
  ),
  'low crag.png': crag(
    [[-170, 0], [-124, -66], [-84, -104], [-44, -84], [-8, -134], [34, -156], [84, -104], [124, -58], [170, 0]],
    5,
    SANDSTONE,
  ),
};

export const structures = {
  'Parchin 1.png': wall(RUN, 8),
  'PArchin-pain2.png': fence([0, RUN]),
  'far wall.png': wall(8, RUN),
  'far fence.png': fence([RUN, 0]),
  'Gate.png': gate,
  'bealboard.png': billboard,
  'bridge.png': bridge(),
  'shrine.png': shrine,
};
