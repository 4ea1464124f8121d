import { promisify } from 'node:util';
import zlib from 'node:zlib';

const deflate = promisify(zlib.deflate);
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function pngChunk(type, data) {
  const chunk = Buffer.alloc(data.length + 12);
  chunk.writeUInt32BE(data.length);
  chunk.write(type, 4, 'latin1');
  data.copy(chunk, 8);
  chunk.writeUInt32BE(zlib.crc32(chunk.subarray(4, -4)), data.length + 8);
  return chunk;
}

/** RGBA pixels with straight alpha, top row first. */
export class Bitmap {
  constructor(width, height, pixels = Buffer.alloc(width * height * 4)) {
    Object.assign(this, { width, height, pixels });
  }

  /** Takes over premultiplied pixels. */
  static fromPremultiplied(width, height, pixels) {
    for (let at = 0; at < pixels.length; at += 4) {
      const alpha = pixels[at + 3];
      if (alpha === 0 || alpha === 255) continue;
      for (let channel = at; channel < at + 3; channel++) {
        pixels[channel] = Math.min(255, Math.round((pixels[channel] * 255) / alpha));
      }
    }
    return new Bitmap(width, height, pixels);
  }

  /** The box around all that is visible, with one clear pixel more so that its edges stay soft when turned. */
  visibleBox() {
    const { width, height, pixels } = this;
    let [left, top, right, bottom] = [width, height, -1, -1];
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        if (pixels[(y * width + x) * 4 + 3] === 0) continue;
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        bottom = y;
      }
    }
    if (right < 0) return { left: 0, top: 0, width: 1, height: 1 };
    left = Math.max(0, left - 1);
    top = Math.max(0, top - 1);
    return { left, top, width: Math.min(width, right + 2) - left, height: Math.min(height, bottom + 2) - top };
  }

  cropped({ left, top, width, height }) {
    const result = new Bitmap(width, height);
    for (let y = 0; y < height; y++) {
      const start = ((top + y) * this.width + left) * 4;
      this.pixels.copy(result.pixels, y * width * 4, start, start + width * 4);
    }
    return result;
  }

  /** Copies `source` to (left, top) and repeats its outermost pixels `border` times around it. */
  paste(source, left, top, border) {
    for (let y = -border; y < source.height + border; y++) {
      const rowStart = Math.min(Math.max(y, 0), source.height - 1) * source.width * 4;
      const row = source.pixels.subarray(rowStart, rowStart + source.width * 4);
      const at = ((top + y) * this.width + left) * 4;
      row.copy(this.pixels, at);
      this.pixels.fill(row.subarray(0, 4), at - border * 4, at);
      this.pixels.fill(row.subarray(-4), at + row.length, at + row.length + border * 4);
    }
  }

  async toPng() {
    const stride = this.width * 4;
    const rows = Buffer.alloc((stride + 1) * this.height); // Each row starts with its filter: 0, none.
    for (let y = 0; y < this.height; y++) this.pixels.copy(rows, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
    const header = Buffer.from([0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0]); // 8 bits a channel, RGBA.
    header.writeUInt32BE(this.width, 0);
    header.writeUInt32BE(this.height, 4);
    return Buffer.concat([
      PNG_SIGNATURE,
      pngChunk('IHDR', header),
      pngChunk('IDAT', await deflate(rows, { level: 3, chunkSize: 1 << 20 })),
      pngChunk('IEND', Buffer.alloc(0)),
    ]);
  }
}
