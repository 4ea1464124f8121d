import { MaxRectsPacker } from 'maxrects-packer/dist/maxrects-packer.mjs';
import { Bitmap } from './bitmap.js';
import { hashOf } from './cache.js';
import { loadSprite } from './raster.js';

const PAGE_SIDE = 4096;
const SAFE_SIDE = 2048;
const PAGE_WIDTHS = [256, 512, 1024, 1536, 2048, 3072, PAGE_SIDE];
const BORDER = 2;

const area = (bins) => bins.reduce((sum, bin) => sum + bin.width * bin.height, 0);

/** Pages beyond the side that every phone can load. */
const largeCount = (bins) => bins.filter((bin) => Math.max(bin.width, bin.height) > SAFE_SIDE).length;

function packInto(pageWidth, boxes) {
  const packer = new MaxRectsPacker(pageWidth, PAGE_SIDE, 0, { smart: true, pot: false, allowRotation: false });
  for (const box of boxes) packer.add(box.width, box.height, box.hash);
  return packer.bins;
}

/** Places the sprites on as few and as small pages as it can. */
function arrange(sprites) {
  const boxes = [...sprites]
    .map(([hash, { bitmap }]) => ({ hash, width: bitmap.width + 2 * BORDER, height: bitmap.height + 2 * BORDER }))
    .sort((a, b) => b.height - a.height || b.width - a.width);
  const widest = Math.max(...boxes.map((box) => box.width));
  return PAGE_WIDTHS.filter((width) => width >= widest)
    .map((width) => packInto(width, boxes))
    .sort((a, b) => a.length - b.length || largeCount(a) - largeCount(b) || area(a) - area(b))[0]
    .map(({ width, height, rects }) => ({
      width,
      height,
      places: rects.map((rect) => {
        const { bitmap, left, top, fullWidth, fullHeight } = sprites.get(rect.data);
        const frame = [rect.x + BORDER, rect.y + BORDER, bitmap.width, bitmap.height, left, top, fullWidth, fullHeight];
        return { hash: rect.data, frame };
      }),
    }));
}

/** The sprites of some pictures by hash, so that equal pictures share one place. */
async function loadSprites(pictures, cache) {
  const distinct = [...new Map(pictures.map((picture) => [picture.hash, picture])).values()];
  return new Map(
    await Promise.all(
      distinct.map(async (picture) => {
        const sprite = await loadSprite(picture, cache);
        if (Math.max(sprite.bitmap.width, sprite.bitmap.height) + 2 * BORDER > PAGE_SIDE) {
          throw new Error(`${picture.path} is too large for a sheet`);
        }
        return [picture.hash, sprite];
      }),
    ),
  );
}

function drawPage({ width, height, places }, sprites) {
  const page = new Bitmap(width, height);
  for (const {
    hash,
    frame: [x, y],
  } of places)
    page.paste(sprites.get(hash).bitmap, x, y, BORDER);
  return page.toPng();
}

async function packGroup(name, pictures, cache) {
  let loading;
  const sprites = () => (loading ??= loadSprites(pictures, cache));
  const layoutHash = hashOf(`layout within ${SAFE_SIDE}`, ...pictures.map((picture) => picture.hash));
  const layout = JSON.parse(await cache.get(layoutHash, async () => JSON.stringify(arrange(await sprites()))));
  return layout.map((page, number) => {
    const hash = hashOf('page', JSON.stringify(page));
    const bytes = () => cache.get(hash, async () => drawPage(page, await sprites()));
    return { ...page, file: `sheets/${name}_${number}.png`, hash, bytes };
  });
}

/** Packs every group. Gives the index the engine reads, and the pages as `{ file, hash, bytes() }`. */
export async function packSheets(groups, cache) {
  const packed = await Promise.all([...groups].map(([name, pictures]) => packGroup(name, pictures, cache)));
  const index = { pages: [], pictures: {} };
  [...groups.values()].forEach((pictures, group) => {
    const frames = new Map();
    for (const { file, width, height, places } of packed[group]) {
      for (const { hash, frame } of places) frames.set(hash, [index.pages.length, ...frame]);
      index.pages.push({ file, width, height });
    }
    for (const picture of pictures) index.pictures[picture.path] = frames.get(picture.hash);
  });
  return { index, pages: packed.flat() };
}
