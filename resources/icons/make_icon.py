#!/usr/bin/env python3
"""Draws the Ombrel application icon (a bedside lamp under a crescent moon)
and writes it as XPM text, which Qt reads without an image plug-in.

Run from this folder: python3 make_icon.py
Writes ombrel_icon_16.xpm, ombrel_icon_32.xpm and ombrel_icon_64.xpm.
"""

import math

SIZES = (16, 32, 64)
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


def main():
    for size in SIZES:
        name = f"ombrel_icon_{size}"
        with open(f"{name}.xpm", "w", encoding="ascii") as out:
            out.write(to_xpm(name, render(size)))


if __name__ == "__main__":
    main()
