#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the Ombrel application icon (a bedside lamp under a crescent moon).

Writes, from the same shapes:
- ombrel_icon_{16,32,64}.xpm: XPM text the tool builds in, which Qt reads
  without an image plug-in;
- ombrel_{16,22,24,32,48,64,128,256}.png: the desktop's icon theme (hicolor),
  with soft edges;
- ombrel.svg: the scalable icon.

Run from this folder: python3 make_icon.py
"""

import math
import struct
import zlib

SIZES = (16, 32, 64)
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SUPERSAMPLE = 4          # sub-pixels per pixel edge, for smooth inner edges
LEVEL_STEP = 8           # colour quantisation step, keeps the palette small
PALETTE_CHARS = "".join(chr(c) for c in range(35, 127) if chr(c) not in '"\\')

NIGHT_TOP = (22, 33, 74)
NIGHT_BOTTOM = (48, 66, 128)
MOON = (246, 230, 160)
STAR = (255, 255, 255)
SHADE = (242, 160, 64)
SHADE_RIM = (255, 214, 120)
METAL = (200, 202, 214)
GLOW = (255, 224, 140)


def inside_disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def inside_shade(x, y):
    top, bottom = 0.40, 0.62
    if not top <= y <= bottom:
        return False
    t = (y - top) / (bottom - top)
    half_width = 0.10 + t * 0.10
    return abs(x - 0.40) <= half_width


def blend(under, over, amount):
    return tuple(round(u + (o - u) * amount) for u, o in zip(under, over))


def colour_at(x, y):
    """The colour of the artwork at unit point (x, y), or None outside it."""
    if not inside_disc(x, y, 0.5, 0.5, 0.48):
        return None
    colour = blend(NIGHT_TOP, NIGHT_BOTTOM, y)
    # A soft glow around the lamp shade.
    glow = max(0.0, 1.0 - math.hypot(x - 0.40, y - 0.58) / 0.30)
    colour = blend(colour, GLOW, 0.55 * glow * glow)
    for sx, sy in ((0.28, 0.22), (0.44, 0.13), (0.20, 0.40)):
        if inside_disc(x, y, sx, sy, 0.028):
            colour = STAR
    if inside_disc(x, y, 0.68, 0.30, 0.17) and not inside_disc(x, y, 0.76, 0.23, 0.14):
        colour = MOON
    if inside_shade(x, y):
        colour = SHADE_RIM if y > 0.59 else SHADE
    if 0.385 <= x <= 0.415 and 0.62 <= y <= 0.80:
        colour = METAL
    if inside_ellipse(x, y, 0.40, 0.81, 0.14, 0.045):
        colour = METAL
    return colour


def render(size):
    pixels = []
    for row in range(size):
        line = []
        for col in range(size):
            samples = []
            for sub_y in range(SUPERSAMPLE):
                for sub_x in range(SUPERSAMPLE):
                    x = (col + (sub_x + 0.5) / SUPERSAMPLE) / size
                    y = (row + (sub_y + 0.5) / SUPERSAMPLE) / size
                    samples.append(colour_at(x, y))
            covered = [s for s in samples if s is not None]
            # XPM has no partial transparency: a pixel is in when half covered.
            if len(covered) * 2 < len(samples):
                line.append(None)
                continue
            mean = [sum(c[i] for c in covered) / len(covered) for i in range(3)]
            line.append(tuple(min(255, round(v / LEVEL_STEP) * LEVEL_STEP) for v in mean))
        pixels.append(line)
    return pixels


def to_xpm(name, pixels):
    colours = sorted({p for line in pixels for p in line if p is not None})
    codes = {}
    width = 2
    for index, colour in enumerate(colours):
        first, second = divmod(index, len(PALETTE_CHARS))
        codes[colour] = PALETTE_CHARS[first] + PALETTE_CHARS[second]
    transparent = "  "
    size = len(pixels)
    lines = [f'"{size} {size} {len(colours) + 1} {width}",', f'"{transparent} c None",']
    for colour in colours:
        lines.append('"%s c #%02X%02X%02X",' % ((codes[colour],) + colour))
    for line in pixels:
        text = "".join(transparent if p is None else codes[p] for p in line)
        lines.append(f'"{text}",')
    lines[-1] = lines[-1].rstrip(",")
    body = "\n".join(lines)
    return f"/* XPM */\nstatic const char *const {name}[] = {{\n{body}\n}};\n"


def render_rgba(size):
    """Rows of (r, g, b, a): colour averaged over the covered sub-pixels, alpha
    the covered share, so the disc's rim is smooth at every size."""
    rows = []
    for row in range(size):
        line = []
        for col in range(size):
            covered = []
            for sub_y in range(SUPERSAMPLE):
                for sub_x in range(SUPERSAMPLE):
                    x = (col + (sub_x + 0.5) / SUPERSAMPLE) / size
                    y = (row + (sub_y + 0.5) / SUPERSAMPLE) / size
                    colour = colour_at(x, y)
                    if colour is not None:
                        covered.append(colour)
            if not covered:
                line.append((0, 0, 0, 0))
                continue
            mean = [round(sum(c[i] for c in covered) / len(covered)) for i in range(3)]
            alpha = round(255 * len(covered) / SUPERSAMPLE ** 2)
            line.append((*mean, alpha))
        rows.append(line)
    return rows


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def to_png(rows):
    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    raw = b"".join(b"\0" + bytes(v for pixel in line for v in pixel) for line in rows)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def hex_colour(colour):
    return "#%02X%02X%02X" % colour


def to_svg():
    """The shapes of colour_at as vectors, on a 256-unit square."""
    u = 256

    def n(value):
        return f"{value * u:g}"

    shade_top, shade_bottom, rim_top = 0.40, 0.62, 0.59
    def shade_half(y):
        return 0.10 + (y - shade_top) / (shade_bottom - shade_top) * 0.10
    def trapezoid(top, bottom):
        points = [(0.40 - shade_half(top), top), (0.40 + shade_half(top), top),
                  (0.40 + shade_half(bottom), bottom), (0.40 - shade_half(bottom), bottom)]
        return " ".join(f"{n(x)},{n(y)}" for x, y in points)
    stars = "".join(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(0.028)}" fill="{hex_colour(STAR)}"/>'
                    for x, y in ((0.28, 0.22), (0.44, 0.13), (0.20, 0.40)))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{u}" height="{u}" viewBox="0 0 {u} {u}">
  <title>Ombrel</title>
  <defs>
    <linearGradient id="night" x1="0" y1="0" x2="0" y2="{u}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{hex_colour(NIGHT_TOP)}"/>
      <stop offset="1" stop-color="{hex_colour(NIGHT_BOTTOM)}"/>
    </linearGradient>
    <radialGradient id="glow" cx="{n(0.40)}" cy="{n(0.58)}" r="{n(0.30)}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{hex_colour(GLOW)}" stop-opacity="0.55"/>
      <stop offset="0.5" stop-color="{hex_colour(GLOW)}" stop-opacity="0.14"/>
      <stop offset="1" stop-color="{hex_colour(GLOW)}" stop-opacity="0"/>
    </radialGradient>
    <mask id="crescent">
      <circle cx="{n(0.68)}" cy="{n(0.30)}" r="{n(0.17)}" fill="#FFFFFF"/>
      <circle cx="{n(0.76)}" cy="{n(0.23)}" r="{n(0.14)}" fill="#000000"/>
    </mask>
  </defs>
  <circle cx="{n(0.5)}" cy="{n(0.5)}" r="{n(0.48)}" fill="url(#night)"/>
  <circle cx="{n(0.40)}" cy="{n(0.58)}" r="{n(0.30)}" fill="url(#glow)"/>
  {stars}
  <circle cx="{n(0.68)}" cy="{n(0.30)}" r="{n(0.17)}" fill="{hex_colour(MOON)}" mask="url(#crescent)"/>
  <polygon points="{trapezoid(shade_top, rim_top)}" fill="{hex_colour(SHADE)}"/>
  <polygon points="{trapezoid(rim_top, shade_bottom)}" fill="{hex_colour(SHADE_RIM)}"/>
  <rect x="{n(0.385)}" y="{n(0.62)}" width="{n(0.03)}" height="{n(0.18)}" fill="{hex_colour(METAL)}"/>
  <ellipse cx="{n(0.40)}" cy="{n(0.81)}" rx="{n(0.14)}" ry="{n(0.045)}" fill="{hex_colour(METAL)}"/>
</svg>
"""


def main():
    for size in SIZES:
        name = f"ombrel_icon_{size}"
        with open(f"{name}.xpm", "w", encoding="ascii") as out:
            out.write(to_xpm(name, render(size)))
    for size in PNG_SIZES:
        with open(f"ombrel_{size}.png", "wb") as out:
            out.write(to_png(render_rgba(size)))
    with open("ombrel.svg", "w", encoding="utf-8") as out:
        out.write(to_svg())


if __name__ == "__main__":
    main()
