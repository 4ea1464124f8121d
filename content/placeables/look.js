// A look is how one thing on the farm appears. Its `body` is a drawing in the isometric space of its footprint. It may
// also have
//   states, parts  to be a skeleton (see rig.js) and not a plain sprite
//   roof           a second sprite that the game draws over a pen's animals
//   flat           to be touched on its footprint only
//   measures       a touch polygon and a hotspot, in place of those measured from the picture
//   target         the path of its sprite or skeleton, where the game depends on it
//   icon           a drawing for the shop, in place of the whole look

import fs from 'node:fs';
import { CELL } from '../art/iso.js';
import { svg } from '../art/svg.js';
import { measure } from './outline.js';
import { declareRig, drawPart } from './rig.js';

const ICON_SIDE = 124;
const MARGIN = { side: 40, below: 24, above: 190 };

// Cached descriptors are measured again when the way of measuring changes.
const MEASURING = fs.readFileSync(new URL('outline.js', import.meta.url), 'utf8');

function canvasOf([cellsU, cellsV]) {
  const top = -((cellsU + cellsV) * CELL) / 2 - MARGIN.above;
  const width = (cellsU + cellsV) * CELL + 2 * MARGIN.side;
  return { left: -cellsU * CELL - MARGIN.side, top, width, height: MARGIN.below - top };
}

const documentOf = (canvas, body) => svg(canvas.width, canvas.height, body, canvas);

/** The whole look at rest. */
export const drawLook = ({ body, parts = [], roof }) => [body, parts.map(drawPart), roof];

function declareSkeleton(pack, target, { body, parts = [], states }, canvas, group) {
  const busy = ['working', 'animation', 'idle'].find((state) => state in states);
  declareRig(pack, `files/${target}`, {
    parts: [...(body ? [{ name: 'body', art: body, at: [0, 0], canvas }] : []), ...parts],
    states,
    selected: { idle_selected: 'idle', working_selected: busy },
    group,
  });
}

function declareSprite(pack, target, { body, roof }, canvas, group) {
  pack.picture(`files/${target}`, documentOf(canvas, body), { group });
  if (roof) pack.picture(`files/${target.replace('.png', '_top.png')}`, documentOf(canvas, roof), { group });
}

/** Declares the descriptor `name` for a footprint of `size` cells, with its pictures and skeleton. */
export function declareLook(pack, name, size, look, group = 'farm') {
  const canvas = canvasOf(size);
  const target = look.target ?? (look.states ? `animations/${name}/skeleton.json` : `sprites/buildings/${name}.png`);
  (look.states ? declareSkeleton : declareSprite)(pack, target, look, canvas, group);

  const descriptor = {
    type: look.states ? 'SKELETON' : 'SPRITE',
    target_path: target,
    draw_offset: look.states ? [0, 0] : [canvas.left, -MARGIN.below],
    grid_size: size,
  };
  const still = documentOf(canvas, drawLook(look));
  pack.generated(`files/descriptors/${name}`, JSON.stringify([descriptor, look.flat]) + MEASURING + still, async () =>
    JSON.stringify({ ...descriptor, ...(await measure(still, canvas, size, look)), ...look.measures }),
  );
}

export function declareShopIcon(pack, file, size, drawing, group = 'shop_icons') {
  pack.picture(`files/sprites/shop_icons/${file}`, documentOf(canvasOf(size), drawing), { group, fit: ICON_SIDE });
}
