// The colours of all art. Light comes from the upper left, so a material has three tones: `light` for what faces the
// sky, `base` for what faces left and `dark` for what faces right. `line` is for its joints and outlines.

const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));

/** The colour `amount` (0 to 1) of the way between two "#rrggbb" colours. */
export function mix(from, to, amount) {
  const target = channels(to);
  const mixed = channels(from).map((value, channel) => Math.round(value + (target[channel] - value) * amount));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

export const INK = '#4a2c1a';
export const SHADOW = '#2f3a1c';
export const SUNLIGHT = '#fffbe6';

export const lighten = (colour, amount) => mix(colour, SUNLIGHT, amount);
export const darken = (colour, amount) => mix(colour, '#3a1c24', amount);

/** The tones of a material of one's own. */
export function tones(base, light = lighten(base, 0.28), dark = darken(base, 0.22)) {
  return { light, base, dark, line: darken(dark, 0.35) };
}

export const palette = {
  adobe: tones('#eebf84', '#fadcaa', '#cd9460'),
  plaster: tones('#fbeed3', '#fffaec', '#dfc5a2'),
  cream: tones('#fdf0d0', '#fffaea', '#ecd5a4'),
  brick: tones('#d9814f', '#eda672', '#b05d3a'),
  terracotta: tones('#d4603c', '#ec8558', '#a8432d'),
  sand: tones('#e9cf94', '#f5e3b4', '#cdab6e'),
  stone: tones('#bdb3a4', '#dcd4c5', '#938a80'),
  iron: tones('#6f7b88', '#a3b0ba', '#4b5461'),
  wood: tones('#b5773f', '#d69c5c', '#87522b'),
  walnut: tones('#7d4a2a', '#9e6539', '#59321d'),
  straw: tones('#edc356', '#fbe188', '#c9983a'),
  soil: tones('#8a5733', '#a97244', '#653d24'),
  grass: tones('#8fc84e', '#a9d964', '#72ae3f'),
  leaf: tones('#58a83e', '#8acb52', '#387f38'),
  cypress: tones('#2f7d4a', '#4fa058', '#1e5b3e'),
  turquoise: tones('#26b5b8', '#6fdcd4', '#178792'),
  lapis: tones('#2b62b5', '#5a8fdc', '#1e4384'),
  water: tones('#4cc3e6', '#a2e8f5', '#2b9bcb'),
  sky: tones('#9fdcf5', '#d8f3fc', '#6dbfe8'),
  gold: tones('#f7bc2a', '#ffe27a', '#d28a17'),
  saffron: tones('#f79326', '#ffb957', '#d16c18'),
  copper: tones('#d67b45', '#f5ae78', '#a4512c'),
  pomegranate: tones('#d2323f', '#f0625e', '#9c1f35'),
  rose: tones('#f285a5', '#fbb7c8', '#cf5c86'),
  plum: tones('#8a4fa8', '#b27dcc', '#623680'),
  white: tones('#f7f4ec', '#ffffff', '#d5cfc6'),
  charcoal: tones('#40383c', '#62585c', '#292327'),
};
