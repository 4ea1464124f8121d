// Builds the game's assets from the producers in this folder; see README.md.
//
//   node content/build.js [--output FOLDER] [--contact-sheets FOLDER]

import path from 'node:path';
import { parseArgs } from 'node:util';
import { Cache, hashOfFolder } from './pipeline/cache.js';
import { writeContactSheets } from './pipeline/contact-sheets.js';
import { isUpToDate, writeAssets } from './pipeline/output.js';
import { collectPack } from './pipeline/pack.js';

const root = path.join(import.meta.dirname, '..');
const buildFolder = path.join(root, 'build');
const { values: options } = parseArgs({
  options: {
    output: { type: 'string', default: path.join(buildFolder, 'assets') },
    'contact-sheets': { type: 'string' },
  },
});

const output = path.resolve(options.output);
const sources = hashOfFolder(import.meta.dirname, path.join(root, 'package-lock.json'));
if (!options['contact-sheets'] && isUpToDate(output, sources)) process.exit(0);

const pack = await collectPack(import.meta.dirname);
const problems = await pack.findProblems();
if (problems.length > 0) {
  for (const problem of problems) console.error(`content: ${problem}`);
  process.exit(1);
}

const cache = new Cache(process.env.VERDALUNE_CONTENT_CACHE || path.join(buildFolder, 'content-cache'));
const { written, removed } = await writeAssets(pack, output, cache, sources);
if (written + removed > 0) console.log(`content: ${written} files written, ${removed} removed`);
if (options['contact-sheets']) await writeContactSheets(pack, options['contact-sheets'], cache);
