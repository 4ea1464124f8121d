import fs from 'node:fs';
import path from 'node:path';
import { hashOf, writeAtomically } from './cache.js';
import { renderPicture } from './raster.js';
import { packSheets } from './sheets.js';

/** Every file of the assets folder as `{ file, hash, bytes() }`; the bytes are made only when asked for. */
async function planOutputs(pack, cache) {
  const { index, pages } = await packSheets(pack.groups(), cache);
  const indexText = JSON.stringify(index);
  const loosePictures = [...pack.pictures.values()].filter((picture) => !picture.group).map((picture) => {
    const hash = hashOf('loose', picture.hash);
    const bytes = () => cache.get(hash, async () => (await renderPicture(picture)).toPng());
    return { file: picture.path, hash, bytes };
  });
  const files = [...pack.files].map(([file, { hash, data, make }]) => (
    { file, hash, bytes: () => data ?? cache.get(hash, make) }
  ));
  const indexFile = { file: 'sheets/index.json', hash: hashOf(indexText), bytes: () => indexText };
  return [...pages, ...loosePictures, ...files, indexFile];
}

/**
 * Brings `folder` up to date with the pack. A manifest beside the folder remembers what each file was made from, and
 * so which files to leave alone and which are ours to remove.
 */
export async function writeAssets(pack, folder, cache) {
  const manifestFile = `${folder}.manifest.json`;
  const before = fs.existsSync(manifestFile) ? JSON.parse(fs.readFileSync(manifestFile)) : {};
  const outputs = await planOutputs(pack, cache);
  const manifest = Object.fromEntries(outputs.map(({ file, hash }) => [file, hash]));
  const changed = outputs.filter(({ file, hash }) => before[file] !== hash || !fs.existsSync(path.join(folder, file)));
  const stale = Object.keys(before).filter((file) => !(file in manifest));

  // Nothing is written until all is made, so that a failed build leaves the folder as the manifest describes it.
  const contents = await Promise.all(changed.map((output) => output.bytes()));
  changed.forEach(({ file }, number) => writeAtomically(path.join(folder, file), contents[number]));
  for (const file of stale) fs.rmSync(path.join(folder, file), { force: true });
  writeAtomically(manifestFile, JSON.stringify(manifest, null, 1));
  return { written: changed.length, removed: stale.length };
}
