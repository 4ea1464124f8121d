// strings.json, merged from the files of content/texts. Each of them exports `{ id: text }` for one topic.

import path from 'node:path';
import { importModules } from '../pipeline/pack.js';

const FORMAT_ARGUMENT = /%[-0-9.]*l*[a-z%]/g;

/** The shaper reverses everything but runs of ASCII digits, so other digits and Latin words would read backwards. */
const READS_BACKWARDS = /[۰-۹٠-٩]{2}|[A-Za-z]{2}/;

/** Nor does it mirror what comes in pairs, so brackets would open outwards. */
const NEEDS_MIRRORING = /[()[\]{}<>«»‹›]/;

export function* textProblems(entries) {
  const seen = new Set();
  for (const [id, text] of entries) {
    if (seen.has(id)) yield `text ${id} is defined twice`;
    if (READS_BACKWARDS.test(text.replace(FORMAT_ARGUMENT, ' '))) yield `text ${id} has Latin words or Persian digits`;
    if (NEEDS_MIRRORING.test(text)) yield `text ${id} has brackets or guillemets`;
    seen.add(id);
  }
}

export default async function (pack) {
  const topics = await importModules(path.join(import.meta.dirname, '..', 'texts'), '.js');
  const entries = topics.flatMap((topic) => Object.entries(topic.default));
  pack.json('strings.json', { strings: entries.map(([id, string]) => ({ id, string })) });
  pack.check((report) => [...textProblems(entries)].forEach((problem) => report(problem)));
}
