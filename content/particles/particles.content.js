// The four particle effects and their pictures. The attributes of an emitter are described in
// engine/particles/ParticleLibrary.h. All particles are added to what lies beneath, so the pictures are white light
// that the emitters tint.

import { blurred, circle, element, ellipse, path, radialGradient, star, stroke, svg } from '../art/svg.js';

const WHITE = '#fff';
const GOLD = 'ffa830 ff7c18 ffc878'; // Reddish, as it is mostly added to green.
const FESTIVE = 'ff2848 ff9810 20c8e0 ff30e0 70ff50 5060ff';

const centred = (width, height, body) => svg(width, height, body, { left: -width / 2, top: -height / 2 });
const light = (rx, ry, strength = 1) => radialGradient(
  [[0, WHITE, strength], [0.35, WHITE, strength * 0.5], [0.7, WHITE, strength * 0.12], [1, WHITE, 0]],
  (fill) => ellipse(0, 0, rx, ry, fill),
);

const PICTURES = {
  'glow.png': centred(96, 96, light(48, 48)),
  'ring.png': centred(128, 128, [blurred(3, circle(0, 0, 54, stroke(WHITE, 5))), circle(0, 0, 55, stroke(WHITE, 1))]),
  'ray.png': centred(128, 20, [light(64, 10), light(50, 3)]),
  'spark.png': centred(36, 12, [light(18, 6), ellipse(3, 0, 9, 1.6, WHITE)]),
  'star.png': centred(40, 40, [light(20, 20, 0.7), star(0, 0, 12, 5.5, 5, stroke(WHITE, 2, WHITE))]),
  'twinkle.png': centred(40, 40, [light(15, 15, 0.8), path('M0-19Q2-2 19 0Q2 2 0 19Q-2 2-19 0Q-2-2 0-19', WHITE)]),
};

const flash = (size, life) => ({ image: 'glow.png', size, life, scale: '0.4 1 1.1', alpha: '1 0.8 0', colors: 'ffb890' });
const wave = (size, life, more) => (
  { image: 'ring.png', size, life, scale: '0.1 0.65 0.9 1', alpha: '1 0.7 0', colors: 'ff9c50', ...more }
);
const rays = (count, size, life, more) => ({
  image: 'ray.png', count, size, life, aligned: true, radius: size * 30, speed: size * 90,
  scale: '0.3 1 0.9', alpha: '0.9 0.7 0', colors: GOLD, ...more,
});
const stars = (count, speed, life, more) => ({
  image: 'star.png', count, speed, life, drag: 2.2, gravity: 260, rotation: '0..72', spin: '-240..240',
  size: '0.5..1.1', scale: '0.5 1 1 0.4', alpha: '1 1 1 0', colors: GOLD, ...more,
});
const twinkles = (count, radius, duration, more) => ({
  image: 'twinkle.png', count, radius, duration, life: '0.35..0.7', speed: '5..25', size: '0.5..1.1',
  scale: '0 1 0.7 0', colors: 'ffffff fff0a0', ...more,
});

const EFFECTS = {
  'Flash Burst 1': [
    flash(3, 0.5),
    wave(2.2, 0.55),
    rays(12, 1.3, '0.35..0.55'),
    stars(22, '200..480', '0.7..1.2'),
    twinkles(16, '30..130', 0.7, { delay: 0.15 }),
  ],
  'Product Pick up': [
    flash(1.3, 0.3),
    wave(0.8, 0.35),
    stars(9, '140..280', '0.5..0.8', { direction: '190..350', size: '0.4..0.7' }),
    twinkles(6, '10..50', 0.3, { size: '0.4..0.8' }),
  ],
  'gift box': [
    flash(5, 0.9),
    wave(4, 0.9, { count: 2, duration: 0.3 }),
    rays(26, 2.2, '0.6..1', { duration: 0.9 }),
    stars(110, '420..950', '1.2..2', {
      duration: 1.1, direction: '215..325', drag: 1.3, gravity: 620, size: '0.6..1.4', colors: `${GOLD} ${FESTIVE}`,
    }),
    twinkles(50, '60..290', 2, { delay: 0.2 }),
  ],
  'Level Up': [
    flash(2.4, 0.35),
    {
      image: 'spark.png', count: 70, speed: '380..460', life: '0.8..1.2', aligned: true, drag: 2.6, gravity: 130,
      size: '0.9..1.3', scale: '1.2 1 0.5', alpha: '1 1 1 0', colors: FESTIVE,
    },
    stars(24, '80..300', '0.9..1.5', { gravity: 150, size: '0.4..0.8' }),
    twinkles(22, '60..170', 0.7, { delay: 0.45 }),
  ],
};

function libraryText() {
  const effects = Object.entries(EFFECTS).flatMap(([name, emitters]) => [
    `  <effect name="${name}">`,
    ...emitters.map((emitter) => `    ${element('emitter', emitter)}`),
    '  </effect>',
  ]);
  return ['<effects>', ...effects, '</effects>', ''].join('\n');
}

export default function (pack) {
  const names = Object.keys(PICTURES);
  for (const name of names) pack.picture(`particles/${name}`, PICTURES[name], { group: 'particles', trim: false });
  pack.frameSheet('particles.plist', Object.fromEntries(names.map((name) => [name, `particles/${name}`])));
  pack.file('particles/data.xml', libraryText());
}
