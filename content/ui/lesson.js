// Turns the scene of a tutorial lesson into a looping skeleton: a hand comes in, presses the tool, drags it over each
// target in turn and lets go. A scene is made of stills, `{ picture, x, y, scale }`:
//   scenery    what is always there
//   menu       what closes when the drag begins
//   tool       what is dragged; with `toolStays` it remains where it is dropped
//   targets    `{ at, before, after, reward }`: `before` gives way to `after` as the tool passes, and the picture
//              `reward` floats up

import { fades, moves, scales, skeletonOf } from './keys.js';

const BOARD = { picture: 'ui/tutorial/board.png', y: 25 };
/** From the fingertip to the middle of the hand's picture. */
const HAND_OFFSET = [20, -36];
/** From the middle of the tool to the fingertip, which would hide it. */
const GRIP = { x: 8, y: -10 };

// Seconds.
const PRESS = 0.8;
const DRAG = 1.3;
const FIRST_LEG = 0.9;
const LEG = 0.4;
const REST = 1.5;
const BLEND = 0.2;

function timing(targets) {
  const arrivals = targets.map((_, index) => DRAG + FIRST_LEG + index * LEG);
  const release = arrivals.at(-1) + 0.3;
  return { arrivals, release, reset: release + REST, end: release + REST + BLEND };
}

function targetParts({ at: [x, y], before, after, reward }, arrival, { reset, end }) {
  const passed = arrival + BLEND;
  return {
    ground: [
      after && { ...after, slot: fades([0, 0], [arrival - BLEND, 0], [arrival, 1], [end - 0.01, 1], [end, 0]) },
      { ...before, slot: fades([0, 1], [arrival, 1], [passed, 0], [reset, 0], [end - 0.01, 1]) },
    ],
    above: reward && {
      picture: reward,
      x,
      y,
      slot: fades([0, 0], [arrival, 0], [passed, 1], [arrival + 0.9, 1], [arrival + 1.2, 0]),
      bone: { translate: moves([0, 0, 0], [arrival, 0, 0], [arrival + 1, 0, 76]) },
    },
  };
}

function gestureParts({ tool, targets, toolStays }, { arrivals, release, reset, end }) {
  const course = targets.map(({ at: [x, y] }, index) => [arrivals[index], x - tool.x, y - tool.y]);
  const [, lastX, lastY] = course.at(-1);
  const dropped = toolStays ? reset : release;
  const fingertip = { x: tool.x + GRIP.x, y: tool.y + GRIP.y };
  return [
    {
      ...tool,
      slot: fades([0, 0], [BLEND, 1], [dropped, 1], [dropped + BLEND, 0]),
      bone: {
        translate: moves([0, 0, 0], [DRAG, 0, 0], ...course),
        scale: scales([0, 0.85], [PRESS, 0.85], [DRAG, 1.15], [release - BLEND, 1.15], [release, 0.85]),
      },
    },
    {
      picture: 'ui/tutorial/ripple.png',
      ...fingertip,
      slot: fades([0, 0], [PRESS, 0], [PRESS + 0.05, 1], [DRAG, 0]),
      bone: { scale: scales([0, 0.2], [PRESS, 0.2], [DRAG, 1.6]) },
    },
    {
      picture: 'ui/tutorial/hand.png',
      ...fingertip,
      offset: HAND_OFFSET,
      slot: fades([0, 0], [BLEND, 1], [release + BLEND, 1], [release + 0.5, 0], [end, 0]),
      bone: {
        translate: moves([0, 70, -60], [PRESS - 0.1, 0, 0], [DRAG, 0, 0], ...course, [release, lastX, lastY],
          [release + 0.5, lastX + 40, lastY - 10]),
        scale: scales([0, 1.15], [PRESS - 0.1, 1.15], [PRESS + 0.05, 0.95], [release, 0.95], [release + BLEND, 1.15]),
      },
    },
  ];
}

export function lesson(animation, scene) {
  const { scenery = [], menu = [], targets } = scene;
  const moments = timing(targets);
  const closing = fades([0, 0], [BLEND, 1], [DRAG + 0.1, 1], [DRAG + 0.1 + BLEND, 0]);
  const farthestFirst = targets
    .map((target, index) => ({ y: target.at[1], ...targetParts(target, moments.arrivals[index], moments) }))
    .sort((a, b) => b.y - a.y);
  const parts = [
    BOARD,
    ...scenery,
    ...farthestFirst.flatMap(({ ground }) => ground),
    ...farthestFirst.map(({ above }) => above),
    ...menu.map((still) => ({ ...still, slot: closing })),
    ...gestureParts(scene, moments),
  ]
    .filter(Boolean)
    .map((part, index) => ({ name: `part${index}`, ...part }));

  const timelines = (kind) => Object.fromEntries(parts.filter((part) => part[kind]).map((part) => [part.name, part[kind]]));
  return skeletonOf(parts.map(({ slot, bone, ...part }) => part), {
    [animation]: { bones: timelines('bone'), slots: timelines('slot') },
  });
}
