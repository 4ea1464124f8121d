// Music and effects: synthesised here, encoded by sox.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { effects } from './effects.js';
import { MUSIC_SECONDS, musicScore } from './music.js';
import { mixDown, SAMPLE_RATE } from './synth.js';

const EFFECT_PEAK = 0.4;
const MUSIC_PEAK = 0.3;
const SOURCES = ['synth.js', 'music.js', 'effects.js', 'sound.content.js'];

function encode(samples, format, soxEffects = []) {
  const input = ['-t', 'f32', '-r', String(SAMPLE_RATE), '-c', '1', '-'];
  return execFileSync('sox', ['-R', ...input, '-t', format, '-', ...soxEffects], {
    input: Buffer.from(samples.buffer),
    maxBuffer: Infinity,
  });
}

export default function (pack) {
  const recipe = SOURCES.map((name) => fs.readFileSync(new URL(name, import.meta.url), 'utf8')).join('');
  pack.generated('sfx/bgm.mp3', recipe, () =>
    encode(mixDown(musicScore(), { peak: MUSIC_PEAK, loopSeconds: MUSIC_SECONDS }), 'mp3', ['reverb', '40']),
  );
  for (const [name, score] of Object.entries(effects)) {
    pack.generated(`sfx/${name}.ogg`, recipe, () => encode(mixDown(score(), { peak: EFFECT_PEAK }), 'ogg'));
  }
}
