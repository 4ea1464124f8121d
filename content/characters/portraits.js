// The people of the story, from the chest up and glancing right. The origin is the middle of the face.

import { INK, palette, tones } from '../art/palette.js';
import { circle, clipped, ellipse, faded, line, path, place, rect, stroke, svg, times } from '../art/svg.js';

const { charcoal, cream, gold, lapis, leaf, plum, pomegranate, rose, sand, straw, turquoise, walnut, white } = palette;

const GLANCE = 5;
const TORSO = 'M-108 180C-108 108 -80 88 -28 76H28C80 88 108 108 108 180Z';
const SCARF =
  'M0 -98C62 -98 80 -50 78 0C78 40 70 60 86 92Q50 128 0 150Q-50 128 -86 92C-70 60 -78 40 -78 0C-80 -50 -62 -98 0 -98';
const HEAD = 'M-56 -14C-56 -82 56 -82 56 -14C58 36 34 64 2 64C-32 64 -58 36 -56 -14Z';

const mirrored = (body) => [body, place(0, 0, body, { flip: true })];
const outlined = (d, tone) => path(d, stroke(tone.line, 2.5, tone.base));

/** A shape lit from the left, with a pattern on it. */
const shaded = (d, tone, pattern) => [
  clipped(path(d), [path(d, tone.dark), place(-11, -3, path(d, tone.base)), pattern]),
  path(d, stroke(tone.line, 2.5)),
];

const MOODS = {
  calm: { brow: 'M12 -27Q24 -33 36 -27', mouth: path('M-13 37Q0 47 13 37', stroke(pomegranate.line, 3.5)) },
  happy: {
    brow: 'M12 -31Q24 -39 36 -30',
    mouth: [
      path('M-18 33Q0 37 18 33Q15 54 0 54T-18 33', pomegranate.line),
      ellipse(0, 49, 8, 4, rose.base),
      path('M-15 34Q0 38 15 34L13 40Q0 42 -13 40Z', white.light),
    ],
  },
  worried: {
    brow: 'M11 -35Q22 -27 37 -25',
    mouth: path('M-10 47Q0 32 10 47Q0 44 -10 47', stroke(pomegranate.line, 3, pomegranate.line)),
  },
};

const eye = (x) => [
  ellipse(x, -7, 10, 11, white.light),
  circle(x + 2, -6, 7, walnut.dark),
  circle(x + 2, -6, 3.8, charcoal.dark),
  circle(x - 0.5, -9.5, 2.4, white.light),
  path(`M${x - 11} -8Q${x - 9} -19 ${x} -19T${x + 11} -8`, stroke(INK, 2.8)),
];

function face({ skin, hair, browWidth, beard, extras }, mood) {
  return place(GLANCE, 0, [
    faded(0.45, mirrored(ellipse(33, 19, 11, 8, rose.base))),
    beard,
    eye(-23),
    eye(23),
    mirrored(path(MOODS[mood].brow, stroke(hair.base, browWidth))),
    MOODS[mood].mouth,
    extras,
    path('M2 0C6 10 13 15 9 21Q2 26 -6 21', stroke(skin.dark, 3, skin.base)),
  ]);
}

const moustache = (hair, tip) => mirrored(outlined(`M0 23C14 16 24 26 34 ${tip}C30 42 10 40 0 32Z`, hair));
const flower = (colour) => [
  times(5, (petal) => place(0, 0, circle(0, -4, 3, colour), { rotate: 72 * petal })),
  circle(0, 0, 2.2, gold.base),
];

const sprinkled = (motif) =>
  times(90, (n) => place(-110 + 27 * (n % 9) + 13 * (Math.floor(n / 9) % 2), -100 + 28 * Math.floor(n / 9), motif));

function headscarf(cloth, motif, hair) {
  return {
    behind: shaded(SCARF, cloth, sprinkled(motif)),
    above: [
      outlined('M4 -52Q-14 -28 -56 -18C-64 -88 64 -88 57 -18Q22 -28 4 -52Z', hair),
      shaded('M-62 8C-80 -112 80 -112 62 8C58 -40 36 -62 2 -64C-34 -62 -58 -40 -62 8Z', cloth),
      path('M-56 30Q-36 72 2 76Q38 72 57 30M2 76L-14 112M2 76L18 108', stroke(cloth.line, 2.5)),
      circle(2, 76, 7, stroke(gold.dark, 2, gold.base)),
    ],
  };
}

const waistcoat = (tone) => mirrored(outlined('M30 76L72 90Q70 140 84 180H14Q16 120 30 76Z', tone));
const buttons = times(3, (n) => circle(0, 116 + 24 * n, 3.5, sand.dark));
const sideburns = (hair) => mirrored(outlined('M58 -4Q68 -40 48 -58L40 -48Q52 -30 52 -4Z', hair));

const FAIR = tones('#f8cfa4', '#ffe3c2', '#e3a97c');
const TANNED = tones('#e9b383', '#f7cda2', '#cf9162');
const GREY = tones('#cfcac6');

const CHARACTERS = {
  bibi: {
    skin: FAIR,
    hair: tones(GREY.dark),
    browWidth: 4,
    coat: plum,
    ...headscarf(white, flower(rose.base), GREY),
    extras: [
      mirrored([circle(23, -6, 17, stroke(gold.dark, 2.5)), path('M22 27Q27 34 25 42', stroke(FAIR.dark, 2))]),
      path('M-6 -8Q0 -12 6 -8', stroke(gold.dark, 2.5)),
    ],
  },
  golnar: {
    skin: FAIR,
    hair: tones(walnut.dark),
    browWidth: 4,
    coat: turquoise,
    ...headscarf(pomegranate, flower(cream.light), tones(walnut.dark)),
    extras: [mirrored(line([[33, -12], [39, -17]], INK, 2.5)), circle(27, 33, 1.8, INK)],
    crown: times(7, (n) => circle(-42 + 14.5 * n, -65 + 1.9 * (n - 3) ** 2, 5, stroke(gold.dark, 1.5, gold.base))),
  },
  kadkhoda: {
    skin: TANNED,
    hair: white,
    browWidth: 8,
    coat: cream,
    clothes: [buttons, waistcoat(tones(lapis.dark)), path('M30 140Q46 166 66 138', stroke(gold.base, 3))],
    extras: moustache(white, 20),
    above: [sideburns(white), shaded('M-56 -42C-66 -128 66 -128 56 -42Q0 -56 -56 -42Z', walnut)],
  },
  sohrab: {
    skin: TANNED,
    hair: charcoal,
    browWidth: 6,
    coat: leaf,
    clothes: [
      buttons,
      waistcoat(sand),
      mirrored(times(3, (n) => line([[42 + 11 * n, 100], [38 + 14 * n, 176]], walnut.base, 3))),
    ],
    above: [
      sideburns(charcoal),
      times(7, (n) => circle(-45 + 15 * n, -56 + 0.9 * (n - 3) ** 2, 14, charcoal.base)),
      shaded('M-48 -60C-50 -118 50 -118 48 -60Q0 -74 -48 -60Z', straw),
    ],
  },
  mirza: {
    skin: FAIR,
    hair: charcoal,
    browWidth: 6,
    coat: tones(pomegranate.dark),
    clothes: [
      rect(-22, 84, 44, 96, cream.base),
      mirrored(line([[30, 80], [22, 120], [22, 180]], gold.base, 9)),
      buttons,
    ],
    beard: [
      outlined('M-60 4Q-46 34 -22 28H22Q44 34 51 4C58 50 30 84 0 92C-34 84 -66 50 -60 4Z', charcoal),
      ellipse(0, 42, 21, 15, FAIR.base),
    ],
    extras: moustache(charcoal, 30),
    above: [
      shaded('M-60 -32C-100 -76 -44 -116 0 -116S100 -76 60 -32Q30 -40 4 -52Q-30 -40 -60 -32Z', turquoise, [
        path('M4 -52Q-30 -80 -66 -80M4 -52Q40 -74 72 -70M-16 -68Q10 -100 50 -102', stroke(turquoise.line, 2.5)),
      ]),
      circle(4, -62, 10, stroke(gold.base, 4, pomegranate.base)),
    ],
  },
};

/** The portrait of a character in a mood; undefined if there is no such character or mood. */
export function portrait(name, mood) {
  const character = CHARACTERS[name];
  if (!character || !MOODS[mood]) return undefined;
  const { skin, coat, clothes, behind, above, crown } = character;
  const neckAndEars = [
    outlined('M-22 50V80Q0 106 24 80V50Z', tones(skin.dark)),
    mirrored(ellipse(57, 2, 10, 14, stroke(skin.line, 2.5, skin.base))),
  ];
  const body = [
    shaded(TORSO, coat), clothes, behind ?? neckAndEars, shaded(HEAD, skin), face(character, mood),
    above, crown,
  ];
  return svg(230, 304, body, { left: -115, top: -122 });
}
