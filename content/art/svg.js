// Small helpers that write SVG as text. Units are design units, y down. A `body` is a string or a nested array of
// strings (false and null are skipped); a `style` is a fill colour or an object of attributes in camel case.

import { createHash } from 'node:crypto';

export const round = (value) => Math.round(value * 100) / 100;

export const join = (body) => (Array.isArray(body) ? body.map(join).join('') : body || '');

/** `[make(0), ..., make(count - 1)]` */
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

const CAMEL_CASE_ATTRIBUTES = /^(viewBox|stdDeviation|baseFrequency|numOctaves|stitchTiles|\w+Units|\w+Transform)$/;
const attributeNames = new Map();

function attributeName(key) {
  if (!attributeNames.has(key)) {
    attributeNames.set(key, CAMEL_CASE_ATTRIBUTES.test(key) ? key : key.replace(/[A-Z]/g, '-$&').toLowerCase());
  }
  return attributeNames.get(key);
}

export function element(name, attributes, body) {
  let text = `<${name}`;
  for (const key in attributes) {
    const value = attributes[key];
    if (value !== undefined) text += ` ${attributeName(key)}="${typeof value === 'number' ? round(value) : value}"`;
  }
  return body === undefined ? `${text}/>` : `${text}>${join(body)}</${name}>`;
}

const styled = (style) => (typeof style === 'string' ? { fill: style } : style);
const pointList = (points) => points.map(([x, y]) => `${round(x)},${round(y)}`).join(' ');

/** A whole picture. `left` and `top` are the coordinates of its upper left corner. */
export function svg(width, height, body, { left = 0, top = 0 } = {}) {
  const viewBox = `${left} ${top} ${width} ${height}`;
  return element('svg', { xmlns: 'http://www.w3.org/2000/svg', width, height, viewBox }, body);
}

export const rect = (x, y, width, height, style, rx) => element('rect', { x, y, width, height, rx, ...styled(style) });
export const circle = (cx, cy, r, style) => element('circle', { cx, cy, r, ...styled(style) });
export const ellipse = (cx, cy, rx, ry, style) => element('ellipse', { cx, cy, rx, ry, ...styled(style) });
export const polygon = (points, style) => element('polygon', { points: pointList(points), ...styled(style) });
export const path = (d, style) => element('path', { d, ...styled(style) });

/** The style of a round-ended line; give `fill` for an outlined shape. */
export const stroke = (colour, strokeWidth = 1, fill = 'none') => ({
  fill,
  stroke: colour,
  strokeWidth,
  strokeLinecap: 'round',
  strokeLinejoin: 'round',
});

export const line = (points, colour, width) =>
  element('polyline', { points: pointList(points), ...stroke(colour, width) });

export function star(cx, cy, outer, inner, tips, style) {
  return polygon(
    times(tips * 2, (corner) => {
      const [radius, angle] = [corner % 2 ? inner : outer, (corner * Math.PI) / tips];
      return [cx + radius * Math.sin(angle), cy - radius * Math.cos(angle)];
    }),
    style,
  );
}

/** Centred lettering in the game's Persian face; `y` is the baseline. */
export const lettering = (x, y, fontSize, words, style) =>
  element('text', { x, y, fontSize, textAnchor: 'middle', ...styled(style) }, words);

export const group = (attributes, body) => element('g', attributes, body);
export const faded = (opacity, body) => group({ opacity }, body);

/** Moves the origin of `body` to (x, y), after scaling, mirroring and turning it (degrees, clockwise) about it. */
export function place(x, y, body, { scale = 1, rotate = 0, flip = false } = {}) {
  const turn = rotate ? ` rotate(${round(rotate)})` : '';
  const size = scale !== 1 || flip ? ` scale(${flip ? -scale : scale} ${scale})` : '';
  return group({ transform: `translate(${round(x)} ${round(y)})${turn}${size}` }, body);
}

/** Gives `use` the url of a definition, named after its content so that fragments can be combined freely. */
export function defined(name, attributes, content, use) {
  const id = `d${createHash('sha1')
    .update(element(name, attributes, content))
    .digest('hex')
    .slice(0, 8)}`;
  return `<defs>${element(name, { id, ...attributes }, content)}</defs>${join(use(`url(#${id})`))}`;
}

/** Stops are colours, evenly spaced, or `[offset, colour, opacity]`. */
const gradientStops = (stops) =>
  stops.map((stop, index) => {
    const [offset, stopColor, stopOpacity] = Array.isArray(stop) ? stop : [index / (stops.length - 1), stop];
    return element('stop', { offset, stopColor, stopOpacity });
  });

/** `linearGradient([top, bottom], (fill) => rect(0, 0, 9, 9, fill))`; `[x2, y2]` is its direction. */
export const linearGradient = (stops, draw, [x2, y2] = [0, 1]) =>
  defined('linearGradient', { x1: 0, y1: 0, x2, y2 }, gradientStops(stops), draw);

export const radialGradient = (stops, draw) => defined('radialGradient', {}, gradientStops(stops), draw);

export const clipped = (shape, body) => defined('clipPath', {}, shape, (clipPath) => group({ clipPath }, body));

export function blurred(stdDeviation, body) {
  const region = { x: '-40%', y: '-40%', width: '180%', height: '180%' };
  return defined('filter', region, element('feGaussianBlur', { stdDeviation }), (filter) => group({ filter }, body));
}

/** A repeatable stream of numbers from 0 up to 1, for scattering things. */
export function seededRandom(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1);
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) | 0;
    return (Math.imul(state ^ (state >>> 15), 0x2c1b3c6d) >>> 0) / 2 ** 32;
  };
}
