import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import test from 'node:test';
import { MUSIC_SECONDS } from '../../content/sound/music.js';
import declareSounds from '../../content/sound/sound.content.js';

function decode(file, encoded) {
  const options = { input: encoded, maxBuffer: Infinity };
  const bytes = execFileSync('sox', ['-t', path.extname(file).slice(1), '-', '-t', 'f32', '-'], options);
  return new Float32Array(Uint8Array.from(bytes).buffer);
}

const peakOf = (samples) => samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);

test('every sound is audible, far from clipping and silent at both ends, and the music loops in time', () => {
  const sounds = new Map();
  declareSounds({ generated: (file, _, make) => sounds.set(file, make()) });
  for (const [file, encoded] of sounds) {
    const samples = decode(file, encoded);
    assert.ok(peakOf(samples) > 0.2 && peakOf(samples) < 0.5, `${file} peaks at ${peakOf(samples)}`);
    assert.ok(peakOf([...samples.slice(0, 16), ...samples.slice(-16)]) < 0.01, `${file} clicks`);
  }
  // 48 kilobits a second.
  assert.equal(sounds.get('sfx/bgm.mp3').length, Math.round(6000 * MUSIC_SECONDS));
});
