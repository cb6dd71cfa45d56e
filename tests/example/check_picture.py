"""check_picture.py PNG: whether the example module's screen shows its background, its badge, its button and a label,
at 1280 x 720. Exits 1 with what is missing."""
import struct
import sys
import zlib


def read_png(path):
    """Width, height and rows of (r, g, b, a) pixels of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG")
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        raise ValueError("not 8-bit RGB or RGBA")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), left), (abs(guess - up), up), (abs(guess - corner), corner),
                           key=lambda pair: pair[0])
                line[x] = (line[x] + near[1]) & 0xFF
        rows.append([tuple(line[x:x + channels]) + ((255,) if channels == 3 else ()) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def near(pixel, wanted, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel[:3], wanted))


def main():
    width, height, rows = read_png(sys.argv[1])
    if (width, height) != (1280, 720):
        print(f"the picture is {width} x {height}, not 1280 x 720")
        return 1
    # Where the template places them: the badge 140 above the middle, the label 40 and the button 180 below it.
    checks = [
        ("the background", (40, 40), (13, 64, 31)),
        ("the badge's gold", (640, 220), (250, 200, 40)),
        ("the badge's ring", (640 + 100, 220), (200, 40, 40)),
        ("the button, in its normal tint", (640 - 160, 540), (35, 94, 211)),
    ]
    wrong = [f"{name} at {place} is {rows[place[1]][place[0]][:3]}, not near {colour}"
             for name, place, colour in checks if not near(rows[place[1]][place[0]], colour)]
    label = sum(1 for y in range(360 + 8, 360 + 72) for x in range(240, 1040) if min(rows[y][x][:3]) > 200)
    if label < 200:
        wrong.append(f"the label has {label} white pixels")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
