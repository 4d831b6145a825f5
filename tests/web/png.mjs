// PNG pictures read in node, so that a screenshot from any browser and a
// picture the desktop program saved are compared by the same code, pixel by
// pixel, outside the browser under test.
import { inflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

// { width, height, rgb } with rgb holding 3 bytes a pixel, row by row.
// Only what browsers and Qt write: 8 bits a channel, not interlaced.
export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(SIGNATURE)) throw new Error('not a PNG picture');
  let width = 0, height = 0, type = 0, palette = null;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || !(type in CHANNELS) || body[12] !== 0) {
        throw new Error(`PNG of depth ${body[8]}, type ${type}, interlace ${body[12]} is not read here`);
      }
    } else if (kind === 'PLTE') {
      palette = body;
    } else if (kind === 'IDAT') {
      data.push(body);
    } else if (kind === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const channels = CHANNELS[type];
  const stride = width * channels;
  const raw = inflateSync(Buffer.concat(data));
  if (raw.length < height * (stride + 1)) throw new Error('PNG picture data cut short');
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up ? up[i] : 0;
      const c = up && i >= channels ? up[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else if (filter !== 0) throw new Error(`PNG row filter ${filter}`);
      out[i] = v & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let p = 0; p < width * height; ++p) {
    const s = p * channels;
    if (type === 2 || type === 6) rows.copy(rgb, p * 3, s, s + 3);
    else if (type === 3) palette.copy(rgb, p * 3, rows[s] * 3, rows[s] * 3 + 3);
    else rgb.fill(rows[s], p * 3, p * 3 + 3);
  }
  return { width, height, rgb };
}

// How many pixels of the region [x, y, w, h] of a screenshot differ in colour
// from a picture of that size; -1 when the region does not fit the shot or
// the picture is of another size. With scale 2 the region is in page pixels
// and the shot and picture in device pixels.
export function regionDifferences(shot, region, picture, scale = 1) {
  const [x, y, w, h] = region.map(v => v * scale);
  if (picture.width !== w || picture.height !== h || x < 0 || y < 0 || x + w > shot.width || y + h > shot.height) {
    return -1;
  }
  let differ = 0;
  for (let row = 0; row < h; ++row) {
    for (let col = 0; col < w; ++col) {
      const s = ((y + row) * shot.width + x + col) * 3, p = (row * w + col) * 3;
      if (shot.rgb[s] !== picture.rgb[p] || shot.rgb[s + 1] !== picture.rgb[p + 1] || shot.rgb[s + 2] !== picture.rgb[p + 2]) {
        ++differ;
      }
    }
  }
  return differ;
}
