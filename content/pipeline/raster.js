import { createRequire } from 'node:module';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import { renderAsync } from '@resvg/resvg-js';
import { Bitmap } from './bitmap.js';

const deflate = promisify(zlib.deflate);
const inflate = promisify(zlib.inflate);

/** Pixels per design unit. */
export const DENSITY = 2;

const LETTERING_FONT = createRequire(import.meta.url).resolve('vazirmatn/fonts/ttf/Vazirmatn-ExtraBold.ttf');

/** Draws an SVG document on the thread pool. */
export function render(svg, zoom = DENSITY) {
  return renderAsync(svg, {
    fitTo: { mode: 'zoom', value: zoom },
    font: { loadSystemFonts: false, fontFiles: svg.includes('<text') ? [LETTERING_FONT] : [] },
  });
}

/** A square document filled by what is visible of one that `svg()` of art/svg.js wrote. */
async function fitted(svg, side) {
  const image = await render(svg, 1);
  const { left, top, width, height } = new Bitmap(image.width, image.height, image.pixels).visibleBox();
  const [, originX, originY] = svg.match(/viewBox="(\S+) (\S+)/).map(Number);
  const view = [originX + left, originY + top, width, height].join(' ');
  return svg.replace(/width=".*?viewBox=".*?"/, `width="${side}" height="${side}" viewBox="${view}"`);
}

/** Draws a picture of the pack; a failure names it. */
export async function renderPicture(picture) {
  try {
    const image = await render(picture.fit ? await fitted(picture.svg, picture.fit) : picture.svg);
    return Bitmap.fromPremultiplied(image.width, image.height, image.pixels);
  } catch (error) {
    throw new Error(`${picture.path}: ${error.message}`);
  }
}

/** A picture cut to what is visible of it: `{ bitmap, left, top, fullWidth, fullHeight }`. */
export async function loadSprite(picture, cache) {
  const stored = await cache.get(picture.hash, async () => {
    const full = await renderPicture(picture);
    const box = picture.trim ? full.visibleBox() : { left: 0, top: 0, width: full.width, height: full.height };
    const header = JSON.stringify({ ...box, fullWidth: full.width, fullHeight: full.height });
    return Buffer.concat([Buffer.from(`${header}\n`), await deflate(full.cropped(box).pixels, { level: 1 })]);
  });
  const headerEnd = stored.indexOf('\n');
  const { width, height, ...margins } = JSON.parse(stored.subarray(0, headerEnd));
  const pixels = await inflate(stored.subarray(headerEnd + 1), { chunkSize: 1 << 18 });
  return { bitmap: new Bitmap(width, height, pixels), ...margins };
}
