import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { hashOf } from './cache.js';

/** Imports every module under `folder` whose name ends in `suffix`, in the order of their paths. */
export function importModules(folder, suffix) {
  const files = fs
    .readdirSync(folder, { recursive: true })
    .filter((file) => file.endsWith(suffix))
    .sort();
  return Promise.all(files.map((file) => import(pathToFileURL(path.join(folder, file)))));
}

/** Runs every producer (`*.content.js`) under `folder`. */
export async function collectPack(folder) {
  const pack = new Pack();
  for (const producer of await importModules(folder, '.content.js')) await producer.default(pack);
  return pack;
}

function* skeletonProblems({ bones, slots, animations = {} }, regions) {
  const boneNames = new Set(bones.map((bone) => bone.name));
  const slotNames = new Set(slots.map((slot) => slot.name));
  const usedBones = [...bones.map((bone) => bone.parent), ...slots.map((slot) => slot.bone)];
  const usedRegions = slots.map((slot) => slot.attachment);
  for (const animation of Object.values(animations)) {
    usedBones.push(...Object.keys(animation.bones ?? {}));
    for (const [slot, timelines] of Object.entries(animation.slots ?? {})) {
      if (!slotNames.has(slot)) yield `no slot ${slot}`;
      usedRegions.push(...(timelines.attachment ?? []).map((key) => key.name));
    }
  }
  for (const bone of usedBones) if (bone && !boneNames.has(bone)) yield `no bone ${bone}`;
  for (const region of usedRegions) if (region && !(region in regions)) yield `no region ${region}`;
}

/** All that the producers declare. Paths are relative to the assets folder. */
export class Pack {
  pictures = new Map();
  files = new Map();
  #problems = [];
  #checks = [];

  /**
   * An SVG document in design units, packed with its `group` or, without one, a loose PNG. With `fit`, what is visible
   * of it is scaled to fill a square of that side.
   */
  picture(file, svg, { group, trim = true, fit } = {}) {
    this.#claim(file);
    if (/NaN|undefined/.test(svg.replace(/base64,[^"]*/g, ''))) this.#problems.push(`${file} draws NaN or undefined`);
    const hash = hashOf('sprite', svg, `${trim}${fit ?? ''}`);
    this.pictures.set(file, { path: file, svg, group, trim, fit, hash });
  }

  /** A text or binary file. */
  file(file, data) {
    this.#claim(file);
    this.files.set(file, { hash: hashOf(data), data });
  }

  json(file, value) {
    this.file(file, `${JSON.stringify(value)}\n`);
  }

  /** A file that is slow to make: `make()` gives its bytes and is called again only when the `recipe` text changes. */
  generated(file, recipe, make) {
    this.#claim(file);
    this.files.set(file, { hash: hashOf('generated', file, recipe), make });
  }

  /** A sprite-frame sheet; `frames` maps frame names to picture paths. */
  frameSheet(file, frames) {
    const entries = Object.entries(frames).map(([name, picture]) => `<key>${name}</key><string>${picture}</string>\n`);
    this.file(file, `<plist><dict>\n${entries.join('')}</dict></plist>\n`);
    this.requirePictures(file, Object.values(frames));
  }

  /** A skeleton and its atlas text; `regions` maps attachment names to picture paths. */
  skeleton(
    file,
    { regions, ...skeleton },
    atlasFile = path.posix.join(path.posix.dirname(file), 'skeleton.atlas.txt'),
  ) {
    this.json(file, { attachments: Object.fromEntries(Object.keys(regions).map((name) => [name, {}])), ...skeleton });
    this.file(
      atlasFile,
      Object.entries(regions)
        .map(([name, picture]) => `${name} = ${picture}\n`)
        .join(''),
    );
    this.requirePictures(file, Object.values(regions));
    for (const problem of skeletonProblems(skeleton, regions)) this.#problems.push(`${file}: ${problem}`);
  }

  /** Runs `check(report)` after all producers. Each `report(message)` fails the build. */
  check(check) {
    this.#checks.push(check);
  }

  /** Fails the build, naming `user`, unless some producer declares each of the pictures. */
  requirePictures(user, pictures) {
    this.check((report) => {
      for (const picture of pictures) if (!this.pictures.has(picture)) report(`${user}: no picture ${picture}`);
    });
  }

  has(file) {
    return this.pictures.has(file) || this.files.has(file);
  }

  /** The packed pictures by group name. */
  groups() {
    const groups = new Map();
    for (const picture of this.pictures.values()) {
      if (!picture.group) continue;
      if (!groups.has(picture.group)) groups.set(picture.group, []);
      groups.get(picture.group).push(picture);
    }
    return groups;
  }

  async findProblems() {
    const problems = [...this.#problems];
    for (const check of this.#checks) await check((problem) => problems.push(problem));
    return problems;
  }

  #claim(file) {
    if (this.has(file)) this.#problems.push(`${file} is declared twice`);
  }
}
