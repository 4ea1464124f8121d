// Music and effects: synthesised here, encoded by sox.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { effects } from './effects.js';
import { MUSIC_SECONDS, musicScore } from './music.js';
import { mixDown, SAMPLE_RATE } from './synth.js';

const EFFECT_PEAK = 0.4;
const MUSIC_PEAK = 0.3;
const SOURCES = ['synth.js', 'music.js', 'effects.js', 'sound.content.js'];

// An MP3 gains a frame of silence. The tune gives up as much of its last beat, which dies away, so that the loop
// keeps time and does not click.
const MUSIC_SAMPLES = Math.round(MUSIC_SECONDS * SAMPLE_RATE) - 1152;
const MUSIC_FINISH = `reverb 40 fade h 0 ${MUSIC_SAMPLES}s 0.25`;
// Takes the hiss off, and gives the encoder silence to start from.
const EFFECT_FINISH = 'lowpass 6500 pad 0.005 0.005';

function encode(samples, format, soxEffects) {
  const input = ['-t', 'f32', '-r', String(SAMPLE_RATE), '-c', '1', '-'];
  return execFileSync('sox', ['-R', ...input, '-t', format, '-', ...soxEffects.split(' ')], {
    input: Buffer.from(samples.buffer),
    maxBuffer: Infinity,
  });
}

export default function (pack) {
  const recipe = SOURCES.map((name) => fs.readFileSync(new URL(name, import.meta.url), 'utf8')).join('');
  pack.generated('sfx/bgm.mp3', recipe, () =>
    encode(mixDown(musicScore(), MUSIC_PEAK).slice(0, MUSIC_SAMPLES), 'mp3', MUSIC_FINISH),
  );
  for (const [name, score] of Object.entries(effects)) {
    pack.generated(`sfx/${name}.ogg`, recipe, () => encode(mixDown(score(), EFFECT_PEAK), 'ogg', EFFECT_FINISH));
  }
}
