"""Checks pixels of a PNG, decoded here with zlib alone, so that our own PNG reader is not the judge.

Usage: png_pixels.py FILE [WxH] [X,Y=RRGGBBAA ...]
Prints every mismatch and exits 1 when there is one.
"""
import struct
import sys
import zlib


def decode(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit('%s: not a PNG file' % path)
    pos, idat = 8, b''
    while pos < len(data):
        n, = struct.unpack('>I', data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            width, height, depth, ctype = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    if depth != 8 or ctype not in (2, 6):
        raise SystemExit('%s: only 8-bit RGB and RGBA are read here' % path)
    bpp = 4 if ctype == 6 else 3
    stride = width * bpp
    raw = zlib.decompress(idat)
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    alpha = '' if bpp == 4 else 'FF'
    return width, height, lambda x, y: rows[y][x * bpp:(x + 1) * bpp].hex().upper() + alpha


def unlike_reference(path, reference):
    """What sets the image at PATH apart from REFERENCE, or None when it is drawn as that: the same size, and each
    channel within 2/255 on at least 99.5 % of the pixels."""
    (width, height, at), (rw, rh, rat) = decode(path), decode(reference)
    if (width, height) != (rw, rh):
        return '%dx%d, the reference is %dx%d' % (width, height, rw, rh)
    close = sum(1 for y in range(height) for x in range(width)
                if all(abs(p - q) <= 2 for p, q in zip(bytes.fromhex(at(x, y)), bytes.fromhex(rat(x, y)))))
    if close < 0.995 * width * height:
        return '%d of %d pixels match the reference' % (close, width * height)
    return None


def main(args):
    width, height, pixel = decode(args[0])
    failures = []
    for check in args[1:]:
        if '=' not in check:
            if check != '%dx%d' % (width, height):
                failures.append('size %dx%d, expected %s' % (width, height, check))
            continue
        where, expected = check.split('=')
        x, y = (int(v) for v in where.split(','))
        if pixel(x, y) != expected.upper():
            failures.append('(%d, %d) is %s, expected %s' % (x, y, pixel(x, y), expected))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
