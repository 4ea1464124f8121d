// Reads the game's sources for the files and texts they name outright, and looks each up in the content.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { achievements, dailyMissions } from '../../content/design/index.js';
import { collectPack } from '../../content/pipeline/pack.js';

const root = path.join(import.meta.dirname, '..', '..');
const pack = await collectPack(path.join(root, 'content'));
const files = [...pack.pictures.keys(), ...pack.files.keys()];
const texts = new Map(JSON.parse(pack.files.get('strings.json').data).strings.map(({ id, string }) => [id, string]));

// A picture or data file without a folder may be a name the game only compares with, or a file that it writes.
const FILE_NAME = /"(\w[^"%\n]*\/[^"%\n]+\.(?:png|json|plist|zqm|atlas|txt)|\w[^"%\n]*\.(?:ogg|mp3|ttf))"/g;
const TEXT_CALL = String.raw`(?:StringsData::getInstance\(\)\.getString|\b(?:text|\w+Text))\(\s*"([a-z]\w+)"\s*\)`;
const FORMAT_CALL = String.raw`stringFormat\(\s*[\w:]*?${TEXT_CALL}`;
const KIT_FORMAT_CALL = /\b(?:text|rawText)\(\s*"([a-z]\w+)"(?=,)/g;
const FRAME_CALL = /\badd(?:Title|HelpButton)\(\s*"(\w+)"(?:,\s*"(\w+)")?/g;

const placeholders = (text) => text.replaceAll('%%', '').match(/%[-0-9.]*l*[a-z]/g) ?? [];

/** How many more arguments a call has from `start` on. */
function remainingArguments(source, start) {
  let [depth, count] = [0, 0];
  for (const [token] of source.slice(start).matchAll(/"(?:\\.|[^"\\])*"|[(){}[\],]/g)) {
    if ('({['.includes(token)) depth++;
    if (')}]'.includes(token) && --depth < 0) break;
    if (token === ',' && depth === 0) count++;
  }
  return count;
}

function* brokenReferences(source) {
  for (const [, name] of source.matchAll(FILE_NAME)) {
    if (!files.some((file) => file === name || file.endsWith(`/${name}`))) yield `no file ${name}`;
  }
  const matches = (...patterns) => patterns.flatMap((pattern) => [...source.matchAll(new RegExp(pattern, 'g'))]);
  for (const [, ...ids] of matches(TEXT_CALL, KIT_FORMAT_CALL, FRAME_CALL)) {
    for (const id of ids) if (id && !texts.has(id)) yield `no text ${id}`;
  }
  for (const { 0: call, 1: id, index } of matches(FORMAT_CALL, KIT_FORMAT_CALL)) {
    const given = remainingArguments(source, index + call.length);
    if (texts.has(id) && placeholders(texts.get(id)).length !== given) yield `text ${id} is given ${given} arguments`;
  }
}

test('a missing file, a missing text and a wrong count of arguments are each found', () => {
  const source = `play("sfx/bgm.mp3"); play("0 silence.ogg"); sprite("ui/nothing.png"); kit::text("never_written");
    stringFormat(kit::text("chat_menu_time_days_before"), max(a, b));
    stringFormat(text("clan_chat_menu_notification_member_promoted"), name(role, ","));
    kit::text("levelRequiredText", level, 2);`;
  assert.deepEqual([...brokenReferences(source)], [
    'no file 0 silence.ogg',
    'no file ui/nothing.png',
    'no text never_written',
    'text clan_chat_menu_notification_member_promoted is given 1 arguments',
    'text levelRequiredText is given 2 arguments',
  ]);
});

test('the content has every file and text that the game names', () => {
  const folder = path.join(root, 'Classes');
  const broken = fs
    .readdirSync(folder, { recursive: true })
    .filter((file) => /\.(cpp|h)$/.test(file))
    .flatMap((file) => {
      const code = fs.readFileSync(path.join(folder, file), 'utf8').replace(/^\s*\/\/.*$/gm, '');
      return [...brokenReferences(code)].map((problem) => `${file}: ${problem}`);
    });
  assert.deepEqual(broken, []);
});

test('a text takes a name only where the game hands it one, and whole numbers everywhere else', () => {
  const withNames = {
    animal_coop_full: '%s',
    clan_chat_menu_notification_member_demoted: '%s%s',
    clan_chat_menu_notification_member_promoted: '%s%s',
    sell_item_confirm: '%s%d',
    social_feed_donated: '%s',
    use_last_crop: '%s%s',
  };
  const formats = [...texts].map(([id, text]) => [id, placeholders(text).join('')]);
  assert.deepEqual(Object.fromEntries(formats.filter(([, format]) => !/^(%\d*d)*$/.test(format))), withNames);
});

test('every achievement and daily mission has a description that takes its target', () => {
  const ids = [
    ...achievements.map(({ name }) => `achievement_desc_${name}`),
    ...dailyMissions.map(({ name }) => `daily_mission_${name}_text`),
  ];
  for (const id of ids) assert.deepEqual(placeholders(texts.get(id) ?? ''), ['%d'], id);
});
