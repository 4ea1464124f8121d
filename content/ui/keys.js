// Shorthands for the timelines of the interface's skeletons. Each takes rows that begin with a time.

const EASE = [0.4, 0, 0.4, 1];

export const moves = (...rows) => rows.map(([time, x, y]) => ({ time, x, y, curve: EASE }));
export const scales = (...rows) => rows.map(([time, size]) => ({ time, x: size, y: size, curve: EASE }));
export const turns = (...rows) => rows.map(([time, angle]) => ({ time, angle, curve: EASE }));

const hex = (opacity) => Math.round(opacity * 255).toString(16).padStart(2, '0');
export const fades = (...rows) => ({ color: rows.map(([time, opacity]) => ({ time, color: `ffffff${hex(opacity)}` })) });

/** The same keys at an even pace. */
export const steady = (keys) => keys.map(({ curve, ...key }) => key);

/**
 * A skeleton with a bone and a slot for each of `parts`, in drawing order. A part is `{ name, picture }` with the
 * fields of its bone, and with `offset` for the middle of its picture.
 */
export function skeletonOf(parts, animations) {
  return {
    regions: Object.fromEntries(parts.map(({ name, picture }) => [name, picture])),
    attachments: Object.fromEntries(parts.map(({ name, offset: [x, y] = [0, 0] }) => [name, { x, y }])),
    bones: [
      { name: 'root' },
      ...parts.map(({ picture, offset, scale = 1, ...bone }) => ({ parent: 'root', scaleX: scale, scaleY: scale, ...bone })),
    ],
    slots: parts.map(({ name }) => ({ name, bone: name, attachment: name })),
    animations,
  };
}
