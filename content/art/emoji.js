import { createRequire } from 'node:module';
import { place } from './svg.js';

const iconSet = createRequire(import.meta.url)('@iconify-json/fluent-emoji-flat/icons.json');

/** An icon of the Fluent Emoji set ("bread", "red-apple") as an SVG fragment, `size` wide and centred on (x, y). */
export function emoji(name, x, y, size) {
  const icon = iconSet.icons[iconSet.aliases?.[name]?.parent ?? name];
  if (!icon) throw new Error(`the icon set has no "${name}"`);
  return place(x - size / 2, y - size / 2, icon.body, { scale: size / (icon.width ?? iconSet.width) });
}
