#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the five pictures of the hardware-test dialog as Windows bitmaps.

The dialog loads them from "Images" under its working directory and scales
them to its frames, so any size works; 128 x 128 keeps the files small.
Usage: draw_test_images.py [output folder]   (default: resources/Images)
"""

import math
import pathlib
import struct
import sys

SIZE = 128
# Samples per pixel along each axis: edges are smoothed by averaging.
SUPERSAMPLING = 4

WHITE = (255, 255, 255)
DARK_GREY = (40, 40, 40)
LIGHT_GREY = (225, 225, 225)


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def rectangle(left, top, right, bottom):
    return lambda x, y: left <= x <= right and top <= y <= bottom


def polygon(points):
    """Even-odd rule, so any simple polygon works."""

    def inside(x, y):
        result = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                result = not result
        return result

    return inside


def arc(cx, cy, radius, thickness, half_angle_degrees):
    """A ring section opening to the right, as sound waves are drawn."""
    limit = math.radians(half_angle_degrees)

    def inside(x, y):
        distance = math.hypot(x - cx, y - cy)
        return (abs(distance - radius) <= thickness / 2
                and x > cx and abs(math.atan2(y - cy, x - cx)) <= limit)

    return inside


def segment(left, top, right, bottom):
    """A seven-segment bar with pointed ends, like the device's display."""
    if right - left > bottom - top:
        middle = (top + bottom) / 2
        tip = (bottom - top) / 2
        return polygon([(left, middle), (left + tip, top), (right - tip, top),
                        (right, middle), (right - tip, bottom), (left + tip, bottom)])
    middle = (left + right) / 2
    tip = (right - left) / 2
    return polygon([(middle, top), (right, top + tip), (right, bottom - tip),
                    (middle, bottom), (left, bottom - tip), (left, top + tip)])


def coloured_circle(fill, rim):
    return [(rim, disc(0.5, 0.5, 0.42)), (fill, disc(0.5, 0.5, 0.38))]


def point_eight():
    """The digit 8 with its decimal point: every segment of the display lit."""
    lit = (200, 20, 20)
    width, height, bar = 0.40, 0.70, 0.08
    left, top = 0.22, 0.15
    right, bottom = left + width, top + height
    middle = (top + bottom) / 2
    gap = 0.01
    segments = [
        segment(left + bar / 2 + gap, top, right - bar / 2 - gap, top + bar),          # a
        segment(right - bar, top + bar / 2 + gap, right, middle - gap),              # b
        segment(right - bar, middle + gap, right, bottom - bar / 2 - gap),           # c
        segment(left + bar / 2 + gap, bottom - bar, right - bar / 2 - gap, bottom),  # d
        segment(left, middle + gap, left + bar, bottom - bar / 2 - gap),             # e
        segment(left, top + bar / 2 + gap, left + bar, middle - gap),                # f
        segment(left + bar / 2 + gap, middle - bar / 2, right - bar / 2 - gap,
                middle + bar / 2),                                                   # g
    ]
    layers = [(LIGHT_GREY, rectangle(0.08, 0.06, 0.92, 0.94))]
    layers += [(lit, shape) for shape in segments]
    layers.append((lit, disc(right + 0.10, bottom - bar / 2, bar * 0.65)))
    return layers


def speaker():
    body = rectangle(0.14, 0.38, 0.30, 0.62)
    cone = polygon([(0.30, 0.38), (0.50, 0.20), (0.50, 0.80), (0.30, 0.62)])
    layers = [(DARK_GREY, body), (DARK_GREY, cone)]
    for radius in (0.14, 0.25, 0.36):
        layers.append((DARK_GREY, arc(0.50, 0.50, radius, 0.05, 45)))
    return layers


PICTURES = {
    "RedCircle.bmp": coloured_circle((220, 30, 30), (140, 10, 10)),
    "GreenCircle.bmp": coloured_circle((40, 180, 60), (10, 110, 30)),
    "BlueCircle.bmp": coloured_circle((40, 80, 220), (10, 40, 140)),
    "Point8.bmp": point_eight(),
    "Speaker.bmp": speaker(),
}


def render(layers):
    """Rows of (r, g, b), top row first; the last layer that covers a sample wins."""
    rows = []
    step = 1.0 / (SIZE * SUPERSAMPLING)
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            total = [0, 0, 0]
            for sy in range(SUPERSAMPLING):
                y = (py * SUPERSAMPLING + sy + 0.5) * step
                for sx in range(SUPERSAMPLING):
                    x = (px * SUPERSAMPLING + sx + 0.5) * step
                    colour = WHITE
                    for layer_colour, contains in layers:
                        if contains(x, y):
                            colour = layer_colour
                    for channel in range(3):
                        total[channel] += colour[channel]
            samples = SUPERSAMPLING * SUPERSAMPLING
            row.append(tuple(round(value / samples) for value in total))
        rows.append(row)
    return rows


def bitmap_file(rows):
    """An uncompressed 24-bit BMP: BITMAPFILEHEADER, BITMAPINFOHEADER, rows bottom-up."""
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) // 4 * 4  # each row is padded to 4 bytes
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red))
        line += bytes(stride - len(line))
        pixels += line
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    # 2835 pixels per metre is 72 dpi.
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels),
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(pixels)


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "resources" / "Images"
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    folder.mkdir(parents=True, exist_ok=True)
    for name, layers in PICTURES.items():
        (folder / name).write_bytes(bitmap_file(render(layers)))
        print(folder / name)


if __name__ == "__main__":
    main()
