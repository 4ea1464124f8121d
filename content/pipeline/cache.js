import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

/** Raise this when the pipeline makes something else of the same input. */
const FORMAT = '1';

/** A short name for a list of strings and buffers. */
export function hashOf(...parts) {
  const hash = createHash('sha1').update(FORMAT);
  for (const part of parts) hash.update(`${part.length}:`).update(part);
  return hash.digest('hex');
}

/** Changes when any file under `folder`, or one of the `others`, does. */
export function hashOfFolder(folder, ...others) {
  const files = fs
    .readdirSync(folder, { recursive: true })
    .sort()
    .map((name) => path.join(folder, name));
  const existing = [...files, ...others].filter((file) => fs.statSync(file, { throwIfNoEntry: false })?.isFile());
  return hashOf(...existing.flatMap((file) => [path.relative(folder, file), fs.readFileSync(file)]));
}

/** Writes a file so that a reader sees all of it or none. */
export function writeAtomically(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(temporary, data);
  fs.renameSync(temporary, file);
}

/** Results of slow steps, stored under the hash of their input. Several builds may share one folder. */
export class Cache {
  #folder;

  constructor(folder) {
    this.#folder = folder;
  }

  /** The bytes stored under `hash`; `make` is asked for them the first time. */
  async get(hash, make) {
    const file = path.join(this.#folder, hash.slice(0, 2), hash);
    if (fs.existsSync(file)) return fs.readFileSync(file);
    const data = Buffer.from(await make());
    writeAtomically(file, data);
    return data;
  }
}
