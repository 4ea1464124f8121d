// The farm's tune: santur, ney, lute and tombak in the mode of Shur, in a lilting six-eight.

import { lute, ney, pitch, santur, slide, woodBlock } from './synth.js';

const BEAT = 0.3;
const BEATS_PER_BAR = 6;

// Semitones above D. Small letters are the octave below; the second degree is a quarter tone flat.
const SHUR = { g: -7, a: -5, b: -4, c: -2, D: 0, E: 1.5, F: 3, G: 5, A: 7, B: 8, C: 10, H: 12 };

// One character a beat; "-" holds the note before.
const OPENING = 'D-EF-G A-GF-- G-FE-F D----- c-DE-F G-FG-A F-ED-E D-----';
const ASCENT = 'A-AB-C H-CB-A G-AB-A G----- F-GA-B A-GF-G E-FE-c D-----';
const REPLY = 'A--G-- F--G-- A--B-A G----- F--G-- A-GF-- E--F-E D-----';
const BASS = 'DDgD cgcD';

const SECTIONS = [
  { santur: OPENING },
  { santur: ASCENT, drum: true },
  { ney: REPLY, drum: true },
  { santur: OPENING, ney: 'A----- ------ G----- A----- G----- ------ F--E-- D-----', drum: true },
];

const BARS_PER_SECTION = 8;
const SECTION_SECONDS = BARS_PER_SECTION * BEATS_PER_BAR * BEAT;

export const MUSIC_SECONDS = SECTIONS.length * SECTION_SECONDS;

function notes(melody = '') {
  return [...melody.replaceAll(' ', '').matchAll(/\w-*/g)].map((match) => ({
    start: match.index * BEAT,
    seconds: match[0].length * BEAT,
    frequency: pitch(SHUR[match[0][0]]),
  }));
}

/** A long note is kept alive by a soft roll of the hammers. */
function santurStrokes({ start, seconds, frequency }) {
  const rolls = seconds > 3 * BEAT ? [2, 2.5, 3, 3.5, 4] : [];
  const softStroke = (beat) => [start + beat * BEAT, santur(2 * frequency, 0.9), 0.3 - 0.045 * beat];
  return [[start, santur(2 * frequency), 0.6], ...rolls.map(softStroke)];
}

function accompaniment(withDrum) {
  return [...BASS.replaceAll(' ', '')].flatMap((root, bar) => {
    const at = (beat) => (bar * BEATS_PER_BAR + beat) * BEAT;
    const strings = [
      [at(0), lute(pitch(SHUR[root] - 12), 2), 0.4],
      [at(3), lute(pitch(SHUR[root] - 5)), 0.22],
      [at(5), lute(pitch(SHUR[root])), 0.12],
    ];
    const tombak = [
      [at(0), slide(120, 70, 0.3), 0.4],
      [at(2), woodBlock(620, 0.07), 0.08],
      [at(3), woodBlock(480, 0.09), 0.14],
      [at(4), slide(130, 85, 0.2), 0.2],
    ];
    return withDrum ? [...strings, ...tombak] : strings;
  });
}

export function musicScore() {
  return SECTIONS.flatMap((section, number) =>
    [
      ...notes(section.santur).flatMap(santurStrokes),
      ...notes(section.ney).map(({ start, seconds, frequency }) => [start, ney(frequency, seconds + 0.1), 0.2]),
      ...accompaniment(section.drum),
    ].map(([start, ...sound]) => [start + number * SECTION_SECONDS, ...sound]),
  );
}
