// The score of every sound effect, by file name.

import { bell, call, lute, pitch, rustle, santur, slide, tin, woodBlock } from './synth.js';

/** The voices one after another, `gap` seconds apart. */
const run = (gap, voices, gain = 1, start = 0) => voices.map((voice, index) => [start + index * gap, voice, gain]);
const tune = (gap, instrument, semitones, ring) => run(gap, semitones.map((step) => instrument(pitch(step), ring)));
const knocks = (gap, ...frequencies) => run(gap, frequencies.map((frequency) => woodBlock(frequency)));
const bubbles = (gap, ...frequencies) => run(gap, frequencies.map((from) => slide(from, 2 * from, 0.1)));
const shakes = (gap, ...frequencies) => run(gap, frequencies.map((frequency) => rustle(frequency, 1.3 * gap)));
const cluck = (frequency, seconds) => call(frequency, 1.25 * frequency, seconds, { formant: 1300 });

export const effects = {
  '1 Select Hud Button': () => [[0, slide(520, 780, 0.09)]],
  '2 Select Factory Animal food': () => [...shakes(0.11, 1800, 2200, 1600), [0, woodBlock(180), 0.5]],
  '3 Select Factory Bakery': () => [[0, rustle(500, 0.35)], [0.15, bell(pitch(19)), 0.25]],
  '4 Select Factory Butchery': () => [...knocks(0.15, 210, 190), [0, tin(1900, 0.12), 0.25]],
  '5 Select Factory Cakery': () => tune(0.08, bell, [19, 22, 24], 0.45),
  '6 Select Factory Chesse Maker': () => [[0, slide(340, 170, 0.2)], [0.18, slide(240, 520, 0.14)]],
  '7 Select chocolate Maker': () => bubbles(0.12, 170, 220, 150),
  '8 factory coffee maker': () => shakes(0.05, 900, 1200, 900, 1200, 900, 1200, 900),
  '9 select factory coffee shop': () => run(0.1, [bell(2100, 0.25), bell(2350, 0.25), bell(2100, 0.4)]),
  '10 select factory conserver': () => [[0, slide(300, 900, 0.06)], [0.12, tin(1150), 0.6]],
  '11 select factory dairy': () => [...bubbles(0.07, 330, 390, 450, 520), [0.28, tin(640), 0.4]],
  '12 select factory fast food': () => [[0, rustle(4200, 0.5), 0.6], [0.25, bell(1560, 0.4), 0.5]],
  '13 select factory kitchen': () => [...run(0.09, [tin(520), tin(560)]), ...run(0.09, [slide(260, 480, 0.1)], 1, 0.3)],
  '14 select factory loom': () => [...knocks(0.16, 320, 420, 320), [0.03, rustle(1400, 0.14), 0.6]],
  '15 select factory sewing': () => knocks(0.055, 1100, 850, 1100, 850, 1100, 850, 1100),
  '16 select factory sugar': () => [[0, rustle(5200, 0.35), 0.5], [0.2, bell(2640, 0.3), 0.4]],
  '17 select factory hive': () => [[0, call(205, 240, 0.55, { formant: 600, tremble: 34 })]],
  '18 select clan office': () => tune(0.11, santur, [0, 7, 12], 0.7),
  '19 select silo': () => [[0, tin(170, 0.45), 0.6], [0.05, rustle(2600, 0.4), 0.6]],
  '20 select storage': () => [[0, call(95, 150, 0.22, { formant: 800, tremble: 45 }), 0.5], [0.22, woodBlock(150)]],
  '21 Select Town Hall': () => tune(0.2, bell, [12, 7], 0.8),
  '23 select crop field': () => [[0, rustle(700, 0.14)], [0, slide(170, 100, 0.1), 0.5]],
  '24 Select sheepshed': () => [[0, call(340, 300, 0.6, { formant: 1500, tremble: 11 })]],
  '25 Select CowShed': () => [
    [0, call(112, 140, 0.35, { formant: 300 })],
    [0.2, call(140, 104, 0.6, { formant: 480 })],
  ],
  '26 Select Chiken coop': () => run(0.12, [cluck(420, 0.07), cluck(440, 0.07), cluck(560, 0.2)]),
  '27 Select Tree': () => [
    [0, rustle(3000, 0.35), 0.5],
    ...run(0.09, [slide(2300, 3100, 0.07), slide(2500, 3400, 0.07)]),
  ],
  '28 select menu items': () => knocks(0, 880),
  '29 claim processed products': () => tune(0.07, lute, [12, 17, 24], 0.4),
  '30 harvest': () => [[0, rustle(3400, 0.13), 0.7], [0.06, slide(620, 1240, 0.13)]],
  '31 Plant seed': () => [[0, rustle(1500, 0.08), 0.6], [0.03, slide(430, 260, 0.11)]],
  '32 Close_Back Hud': () => [[0, slide(600, 340, 0.12)]],
  '35 Level up': () => [
    ...tune(0.09, santur, [12, 16, 19, 24, 19, 24], 0.8),
    ...[12, 19, 24, 28].map((step) => [0.6, santur(pitch(step)), 0.6]),
    [0.6, bell(pitch(36), 1.2), 0.3],
  ],
};
