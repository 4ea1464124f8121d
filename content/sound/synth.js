// A small synthesiser. A voice is `{ seconds, sample(t) }`; a score is a list of `[start, voice, gain]`.

import { seededRandom } from '../art/svg.js';

export const SAMPLE_RATE = 32000;

const TAU = 2 * Math.PI;
const CLICK_FADE = 0.003;

/** The frequency some semitones above the D of the middle octave. Halves are the quarter tones of Persian music. */
export const pitch = (semitones) => 293.66 * 2 ** (semitones / 12);

/** Something struck: each partial is `[frequency ratio, strength]`, and the higher ones die first. */
function struck(partials, ring) {
  return (frequency, seconds = ring) => ({
    seconds,
    sample: (t) =>
      partials.reduce((sum, [ratio, strength]) => {
        const decay = Math.exp((-5 * t * Math.sqrt(ratio)) / seconds);
        return sum + strength * decay * Math.sin(TAU * frequency * ratio * t);
      }, 0),
  });
}

export const santur = struck([[1, 0.5], [1.003, 0.4], [2, 0.4], [2.005, 0.2], [3, 0.24], [4.01, 0.14], [6, 0.05]], 1.6);
export const lute = struck([[1, 1], [2, 0.5], [3, 0.25], [4, 0.08]], 1.4);
export const bell = struck([[1, 1], [2.76, 0.35], [5.4, 0.12]], 0.7);
export const woodBlock = struck([[1, 1], [2.4, 0.4], [3.9, 0.15]], 0.12);
export const tin = struck([[1, 0.7], [1.48, 0.6], [2.13, 0.4], [3.3, 0.2]], 0.3);

const swell = (t, seconds) => Math.sin((Math.PI * t) / seconds) ** 0.7;

/** A breathy reed flute. */
export const ney = (frequency, seconds) => ({
  seconds,
  sample(t) {
    const phase = TAU * frequency * t + 0.9 * Math.min(1, t) * Math.sin(TAU * 5 * t);
    return swell(t, seconds) * (Math.sin(phase) + 0.25 * Math.sin(2 * phase) + 0.1 * Math.sin(3 * phase));
  },
});

/** A tone that slides between two frequencies as it dies: a drop, a bubble or a drum. */
export const slide = (from, to, seconds) => ({
  seconds,
  sample: (t) => Math.exp((-4 * t) / seconds) * Math.sin(TAU * t * (from + ((to - from) * t) / (2 * seconds))),
});

/** A buzzing throat that resonates near `formant`; `tremble` is how many times a second it quavers. */
export function call(from, to, seconds, { formant, tremble = 0 }) {
  const strength = (harmonic) => 1 / harmonic + 1.5 * Math.exp(-(((harmonic * from - formant) / (0.4 * formant)) ** 2));
  const strengths = Array.from({ length: 12 }, (_, index) => strength(index + 1) / 5);
  return {
    seconds,
    sample(t) {
      const phase = TAU * t * (from + ((to - from) * t) / (2 * seconds));
      const loudness = swell(t, seconds) * (0.7 + 0.3 * Math.cos(TAU * tremble * t));
      return loudness * strengths.reduce((sum, weight, index) => sum + weight * Math.sin((index + 1) * phase), 0);
    },
  };
}

/** Noise around a frequency: straw, steam or soil. */
export function rustle(frequency, seconds) {
  const random = seededRandom(frequency);
  const tuning = 2 * Math.sin((Math.PI * frequency) / SAMPLE_RATE);
  let [low, band] = [0, 0];
  return {
    seconds,
    sample(t) {
      low += tuning * band;
      band += tuning * (2 * random() - 1 - low - 0.8 * band);
      return band * swell(t, seconds) * Math.exp((-2 * t) / seconds);
    },
  };
}

/** Mixes a score into samples whose peak is `peak`. */
export function mixDown(score, peak) {
  const seconds = Math.max(...score.map(([start, voice]) => start + voice.seconds));
  const samples = new Float32Array(Math.ceil(seconds * SAMPLE_RATE) + 1);
  for (const [start, voice, gain = 1] of score) {
    const first = Math.round(start * SAMPLE_RATE);
    for (let n = 0; n < Math.floor(voice.seconds * SAMPLE_RATE); n++) {
      const t = n / SAMPLE_RATE;
      const fade = Math.min(1, t / CLICK_FADE, (voice.seconds - t) / CLICK_FADE);
      samples[first + n] += gain * fade * voice.sample(t);
    }
  }
  const loudest = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
  return samples.map((sample) => (sample * peak) / loudest);
}
