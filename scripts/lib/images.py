"""Bitmap and icon files in 16 colours. A picture is a square list of rows of colour indexes, top first, in
which None is transparent."""
import struct

# Indexes into the 16 VGA colours.
BLACK, NAVY, TEAL, GREY, SILVER, WHITE = 0, 4, 6, 7, 8, 15
VGA = [0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
       0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF]
ICON_SIZES = (32, 16)


def pixels(rows, bits, value_of):
    """Bottom-up scan lines, each padded to 32 bits."""
    data = b""
    for row in reversed(rows):
        line = "".join(format(value_of(pixel), f"0{bits}b") for pixel in row)
        line += "0" * (-len(line) % 32)
        data += int(line, 2).to_bytes(len(line) // 8, "big")
    return data


def header(width, height):
    return struct.pack("<IiiHH6I", 40, width, height, 1, 4, 0, 0, 0, 0, 0, 0) + struct.pack("<16I", *VGA)


def on_black(pixel):
    return BLACK if pixel is None else pixel


def bitmap_file(rows, value_of):
    head, data = header(len(rows), len(rows)), pixels(rows, 4, value_of)
    start = 14 + len(head)
    return struct.pack("<2sIII", b"BM", start + len(data), 0, start) + head + data


def icon_file(draw):
    """`draw` gives the picture for a size."""
    directory, images = struct.pack("<3H", 0, 1, len(ICON_SIZES)), b""
    for size in ICON_SIZES:
        rows = draw(size)
        image = header(size, 2 * size) + pixels(rows, 4, on_black) + pixels(rows, 1, lambda p: p is None)
        start = 6 + 16 * len(ICON_SIZES) + len(images)
        directory += struct.pack("<4BHHII", size, size, 16, 0, 1, 4, len(image), start)
        images += image
    return directory + images
