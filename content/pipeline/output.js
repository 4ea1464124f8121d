import fs from 'node:fs';
import path from 'node:path';
import { hashOf, writeAtomically } from './cache.js';
import { renderPicture } from './raster.js';
import { packSheets } from './sheets.js';

/** Every file of the assets folder as `{ file, hash, bytes() }`; the bytes are made only when asked for. */
async function planOutputs(pack, cache) {
  const { index, pages } = await packSheets(pack.groups(), cache);
  const indexText = JSON.stringify(index);
  const loosePictures = [...pack.pictures.values()]
    .filter((picture) => !picture.group)
    .map((picture) => {
      const hash = hashOf('loose', picture.hash);
      const bytes = () => cache.get(hash, async () => (await renderPicture(picture)).toPng());
      return { file: picture.path, hash, bytes };
    });
  const files = [...pack.files].map(([file, { hash, data, make }]) => ({
    file,
    hash,
    bytes: () => data ?? cache.get(hash, make),
  }));
  const indexFile = { file: 'sheets/index.json', hash: hashOf(indexText), bytes: () => indexText };
  return [...pages, ...loosePictures, ...files, indexFile];
}

// A manifest beside the assets folder remembers what each file was made from, and so which files to leave alone and
// which are ours to remove.
const manifestFile = (folder) => `${folder}.manifest.json`;

function readManifest(folder) {
  const file = manifestFile(folder);
  return { files: {}, ...(fs.existsSync(file) && JSON.parse(fs.readFileSync(file))) };
}

/** Whether `folder` was built from sources with this hash and is still whole. */
export function isUpToDate(folder, sources) {
  const manifest = readManifest(folder);
  return (
    manifest.sources === sources && Object.keys(manifest.files).every((file) => fs.existsSync(path.join(folder, file)))
  );
}

/** Brings `folder` up to date with the pack, which was collected from sources with the hash `sources`. */
export async function writeAssets(pack, folder, cache, sources) {
  const before = readManifest(folder).files;
  const outputs = await planOutputs(pack, cache);
  const files = Object.fromEntries(outputs.map(({ file, hash }) => [file, hash]));
  const changed = outputs.filter(({ file, hash }) => before[file] !== hash || !fs.existsSync(path.join(folder, file)));
  const stale = Object.keys(before).filter((file) => !(file in files));

  // Nothing is written until all is made, so that a failed build leaves the folder as the manifest describes it.
  const contents = await Promise.all(changed.map((output) => output.bytes()));
  changed.forEach(({ file }, number) => writeAtomically(path.join(folder, file), contents[number]));
  for (const file of stale) fs.rmSync(path.join(folder, file), { force: true });
  writeAtomically(manifestFile(folder), JSON.stringify({ sources, files }, null, 1));
  return { written: changed.length, removed: stale.length };
}
