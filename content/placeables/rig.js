// Turns a look's moving parts into a skeleton.
//
// A part is `{ art, at, ... }`: a drawing about its pivot, and where the pivot lies in the look (y down). It may have
//   name, parent  to be carried along by another part
//   reach         how far the drawing extends from the pivot, if more than DEFAULT_REACH
//   plane         LEFT, RIGHT or GROUND, to turn in that plane of the isometric space
//   rest          its pose when nothing moves it
//   motion        how it moves in every state; `working`, `ready` and so on override this for one state
// A motion maps the progress of the loop (0 to 1) to a pose: any of x, y, angle (clockwise), scaleX, scaleY and alpha.

import { LEFT, RIGHT } from '../art/iso.js';
import { group, place, round, svg, times } from '../art/svg.js';

export const GROUND = 'ground';
const DEFAULT_REACH = 48;

const KEYS_PER_LOOP = 24;
const NEUTRAL = { x: 0, y: 0, angle: 0, scaleX: 1, scaleY: 1, alpha: 1 };
const SELECTED = { seconds: 0.45, keys: 9, squash: 0.07 };

/** Bones cannot shear, but a stretch between two turns comes to the same. */
const PLANES = {
  [LEFT]: { outer: { rotation: -52.02, scaleX: 1.281, scaleY: 0.781 }, inner: 37.98, matrix: '1 0.5 0 1 0 0' },
  [RIGHT]: { outer: { rotation: 52.02, scaleX: 1.281, scaleY: 0.781 }, inner: -37.98, matrix: '1 -0.5 0 1 0 0' },
  [GROUND]: { outer: { scaleY: 0.5 }, inner: 0, matrix: '1 0 0 0.5 0 0' },
};

const fine = (value) => Math.round(value * 1000) / 1000;
const white = (alpha) =>
  `ffffff${Math.round(Math.min(Math.max(alpha, 0), 1) * 255)
    .toString(16)
    .padStart(2, '0')}`;

const TIMELINES = {
  translate: ({ x, y }) => ({ x: round(x), y: round(-y) }),
  rotate: ({ angle }) => ({ angle: round(-angle) }),
  scale: ({ scaleX, scaleY }) => ({ x: fine(scaleX), y: fine(scaleY) }),
  color: ({ alpha }) => ({ color: white(alpha) }),
};

function poseOf(part, state, progress) {
  const motion = part[state] ?? part.motion;
  return { ...NEUTRAL, ...(motion ? motion(progress) : part.rest) };
}

/** A part as it stands at rest, for icons and previews. */
export function drawPart(part) {
  const { alpha, angle } = { ...NEUTRAL, ...part.rest };
  if (alpha === 0) return '';
  const art = place(0, 0, part.art, { rotate: angle });
  const laid = part.plane ? group({ transform: `matrix(${PLANES[part.plane].matrix})` }, art) : art;
  return place(...part.at, laid);
}

function bonesOf(part, parts) {
  const [parentX, parentY] = parts.find((other) => other.name === part.parent)?.at ?? [0, 0];
  const placed = { parent: part.parent ?? 'root', x: round(part.at[0] - parentX), y: round(parentY - part.at[1]) };
  if (!part.plane) return [{ name: part.name, ...placed }];
  const { outer, inner } = PLANES[part.plane];
  const plane = `${part.name}_plane`;
  return [
    { name: plane, ...placed, ...outer },
    { name: part.name, parent: plane, rotation: inner },
  ];
}

/** The keys of one timeline; a value that never changes needs only its two ends. */
function keysOf(poses, seconds, valueOf) {
  const values = poses.map(valueOf);
  const first = JSON.stringify(values[0]);
  const kept = values.every((value) => JSON.stringify(value) === first) ? [values[0], values[0]] : values;
  return kept.map((value, index) => ({ time: fine((seconds * index) / (kept.length - 1)), ...value }));
}

function animationOf(parts, seconds, keys, poseAt, rootAt = () => ({})) {
  const sample = (pose) => times(keys + 1, (key) => pose(key / keys));
  const root = {
    scale: keysOf(
      sample((t) => ({ ...NEUTRAL, ...rootAt(t) })),
      seconds,
      TIMELINES.scale,
    ),
  };
  const animation = { bones: { root }, slots: {} };
  for (const part of parts) {
    const poses = sample((t) => poseAt(part, t));
    for (const timeline of part.timelines) {
      const owners = timeline === 'color' ? animation.slots : animation.bones;
      (owners[part.name] ??= {})[timeline] = keysOf(poses, seconds, TIMELINES[timeline]);
    }
  }
  return animation;
}

/** The timelines that a part uses in some state. Every animation keys them all, so none inherits from the last. */
function timelinesOf(part, states) {
  const poses = Object.keys(states).flatMap((state) => times(7, (step) => poseOf(part, state, step / 7)));
  return Object.entries(TIMELINES)
    .filter(([, valueOf]) => poses.some((pose) => JSON.stringify(valueOf(pose)) !== JSON.stringify(valueOf(NEUTRAL))))
    .map(([timeline]) => timeline);
}

/** A squash and rebound, timed to end where the loop of `state` begins. */
function selectedAnimation(parts, state, loopSeconds) {
  const poseAt = (part, t) => poseOf(part, state, 1 - ((1 - t) * SELECTED.seconds) / loopSeconds);
  return animationOf(parts, SELECTED.seconds, SELECTED.keys, poseAt, (t) => {
    const squash = SELECTED.squash * Math.sin(t * 2 * Math.PI) * (1 - t / 2);
    return { scaleX: 1 + squash / 2, scaleY: 1 - squash };
  });
}

/**
 * Declares a skeleton and its pictures. `states` maps animation names to seconds; `selected` maps further names to
 * the state whose tap response they are. A part may bring its own `canvas` in place of a `reach`.
 */
export function declareRig(pack, file, { parts: given, states, selected = {}, group: sheet, atlas }) {
  const parts = given.map((part, index) => ({ name: `part${index}`, ...part, timelines: timelinesOf(part, states) }));
  const [regions, attachments, animations] = [{}, {}, {}];
  const regionOfArt = new Map();
  for (const { name, art, reach = DEFAULT_REACH, canvas } of parts) {
    if (regionOfArt.has(art)) continue;
    regionOfArt.set(art, name);
    const { left, top, width, height } = canvas ?? { left: -reach, top: -reach, width: 2 * reach, height: 2 * reach };
    regions[name] = file.replace(/[^/]*$/, `${name}.png`);
    attachments[name] = { x: left + width / 2, y: -(top + height / 2) };
    pack.picture(regions[name], svg(width, height, art, { left, top }), { group: sheet });
  }
  for (const [state, seconds] of Object.entries(states)) {
    animations[state] = animationOf(parts, seconds, KEYS_PER_LOOP, (part, t) => poseOf(part, state, t));
  }
  for (const [name, state] of Object.entries(selected))
    animations[name] = selectedAnimation(parts, state, states[state]);

  const parentsFirst = [...parts.filter((part) => !part.parent), ...parts.filter((part) => part.parent)];
  const bones = [{ name: 'root' }, ...parentsFirst.flatMap((part) => bonesOf(part, parts))];
  const slots = parts.map(({ name, art, rest }) => ({
    name,
    bone: name,
    attachment: regionOfArt.get(art),
    color: white(rest?.alpha ?? 1),
  }));
  pack.skeleton(file, { regions, attachments, bones, slots, animations }, atlas);
}
