import { portraits } from '../design/index.js';
import { portrait } from './portraits.js';

export default function (pack) {
  for (const key of portraits) {
    const file = `files/sprites/characters/${key}.png`;
    const picture = portrait(...key.split('_'));
    if (picture) pack.picture(file, picture);
    pack.requirePictures('the story', [file]);
  }
}
