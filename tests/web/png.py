"""Reads the PNG files the browser and the driver write (8 bits a channel, grey, RGB or RGBA, not
interlaced) into rows of RGB bytes, and compares two pictures."""
import struct
import zlib


def read_rgb(path):
    """(width, height, rows): each row a bytes object of width * 3 RGB values."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos = 8
    idat = b""
    width = height = channels = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
            if depth != 8 or channels is None or interlace:
                raise ValueError(f"{path}: unsupported PNG layout")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        previous = line
        if channels == 3:
            rows.append(bytes(line))
        else:
            rgb = bytearray()
            for x in range(width):
                pixel = line[x * channels:(x + 1) * channels]
                rgb += bytes(pixel[:1]) * 3 if channels <= 2 else bytes(pixel[:3])
            rows.append(bytes(rgb))
    return width, height, rows


def mean_difference(first, second):
    """The mean absolute difference of two same-sized pictures' channels, from 0 to 1."""
    w1, h1, rows1 = first
    w2, h2, rows2 = second
    if (w1, h1) != (w2, h2):
        raise ValueError(f"sizes differ: {w1}x{h1} and {w2}x{h2}")
    total = 0
    for a, b in zip(rows1, rows2):
        total += sum(abs(x - y) for x, y in zip(a, b))
    return total / (w1 * h1 * 3 * 255)
