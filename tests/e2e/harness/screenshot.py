# SPDX-License-Identifier: GPL-3.0-or-later
"""Screen images from xwd, as PNG files for the evidence of a failed scenario
and as pixels for finding text in a window."""

import os
import struct
import subprocess
import zlib

COMMAND_TIMEOUT = 20
HEADER_FIELDS = 25
HEADER_FORMAT = ">25I"
COLORMAP_ENTRY_SIZE = 12
LSB_FIRST = 0


class Image:
    """Pixels as rows of RGB bytes."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.rgb[at:at + 3])

    def paste(self, other, left, top):
        """Lays `other` over this image with its top-left corner at (left, top)."""
        for row in range(other.height):
            y = top + row
            if not 0 <= y < self.height:
                continue
            first = max(0, -left)
            last = min(other.width, self.width - left)
            if first >= last:
                continue
            source = (row * other.width + first) * 3
            target = (y * self.width + left + first) * 3
            self.rgb[target:target + (last - first) * 3] = \
                other.rgb[source:source + (last - first) * 3]

    def png(self):
        rows = b"".join(b"\0" + bytes(self.rgb[y * self.width * 3:(y + 1) * self.width * 3])
                        for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def parse_xwd(data):
    """A ZPixmap xwd dump of a true-colour screen as an Image."""
    (header_size, _version, _format, _depth, width, height, _xoffset, byte_order, _unit,
     _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _entries, colours, *_rest) = struct.unpack(
        HEADER_FORMAT, data[:HEADER_FIELDS * 4])
    step = bits_per_pixel // 8
    pixels = header_size + colours * COLORMAP_ENTRY_SIZE

    def byte_of(mask):
        # Each channel is one whole byte of the pixel; which one depends on the order.
        shift = (mask & -mask).bit_length() - 1
        index = shift // 8
        return index if byte_order == LSB_FIRST else step - 1 - index

    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = data[pixels + y * bytes_per_line:pixels + y * bytes_per_line + width * step]
        out = memoryview(rgb)[y * width * 3:(y + 1) * width * 3]
        for channel, mask in enumerate((red_mask, green_mask, blue_mask)):
            out[channel::3] = row[byte_of(mask)::step]
    return Image(width, height, rgb)


def grab(display, window_id=None):
    """The whole screen, or one window's own contents."""
    target = ["-root"] if window_id is None else ["-id", str(window_id)]
    done = subprocess.run(["xwd", "-silent", *target], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, check=True, timeout=COMMAND_TIMEOUT)
    return parse_xwd(done.stdout)


def save_screen(display, windows, path):
    """Writes the screen as PNG to `path`.

    Xvfb's root image leaves some of Qt's windows black (menus, message
    boxes), so each window is grabbed on its own and laid over it."""
    screen = grab(display)
    for window in windows:
        try:
            screen.paste(grab(display, window.id), window.x, window.y)
        except subprocess.CalledProcessError:
            continue  # closed meanwhile
    path.write_bytes(screen.png())
