import path from 'node:path';
import { writeAtomically } from './cache.js';
import { DENSITY, loadSprite, render } from './raster.js';

const SHEET = { width: 1800, height: 1300, margin: 12, background: '#8fa88a' };
const CELL = { minWidth: 110, maxSide: 320, labelHeight: 18, letterWidth: 5.6 };

async function makeCell(picture, cache) {
  const { bitmap } = await loadSprite(picture, cache);
  const scale = Math.min(1 / DENSITY, CELL.maxSide / Math.max(bitmap.width, bitmap.height));
  const [width, height] = [bitmap.width * scale, bitmap.height * scale];
  const label = picture.path
    .replace(/\.png$/, '')
    .split('/')
    .slice(-2)
    .join('/')
    .replaceAll('&', '&amp;');
  const png = (await bitmap.toPng()).toString('base64');
  return {
    width: Math.max(width, CELL.minWidth, label.length * CELL.letterWidth),
    height: height + CELL.labelHeight,
    svg: `<text y="10" font-size="10">${label}</text>
      <image y="${CELL.labelHeight}" width="${width}" height="${height}" href="data:image/png;base64,${png}"/>`,
  };
}

/** Fills sheets with rows of cells, like words on pages. */
function flow(cells) {
  const sheets = [{ body: '', height: 0 }];
  let [x, y] = [SHEET.margin, SHEET.margin];
  for (const cell of cells) {
    if (x + cell.width > SHEET.width) [x, y] = [SHEET.margin, sheets.at(-1).height];
    if (x === SHEET.margin && y + cell.height > SHEET.height) {
      sheets.push({ body: '', height: 0 });
      y = SHEET.margin;
    }
    const sheet = sheets.at(-1);
    sheet.body += `<g transform="translate(${Math.round(x)} ${y})">${cell.svg}</g>`;
    sheet.height = Math.max(sheet.height, Math.ceil(y + cell.height + SHEET.margin));
    x += cell.width + SHEET.margin;
  }
  return sheets;
}

/** Writes `<group>_<n>.png`: every picture of the pack at design size under its name, tallest first. */
export async function writeContactSheets(pack, folder, cache) {
  const loose = [...pack.pictures.values()].filter((picture) => !picture.group);
  for (const [group, pictures] of [...pack.groups(), ['loose', loose]]) {
    if (pictures.length === 0) continue;
    const cells = await Promise.all(pictures.map((picture) => makeCell(picture, cache)));
    await Promise.all(
      flow(cells.sort((a, b) => b.height - a.height)).map(async ({ body, height }, number) => {
        const image = await render(
          `<svg xmlns="http://www.w3.org/2000/svg" width="${SHEET.width}" height="${height}">
        <rect width="100%" height="100%" fill="${SHEET.background}"/>${body}</svg>`,
          1,
        );
        writeAtomically(path.join(folder, `${group}_${number}.png`), image.asPng());
      }),
    );
  }
}
