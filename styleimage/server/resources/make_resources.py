"""Writes the server's icon and its four template documents into the current folder.

The server never looks into a template: it only writes it out for the word processor to open. Each is a compound
file with the one stream "Layout", whose text names the direction of the writing and that of the paper.
"""
import struct
from pathlib import Path

from images import GREY, NAVY, WHITE, icon_file

# name: (size of the file, writing, paper)
TEMPLATES = {
    "STYLEYV.KRD": (14848, "across", "upright"),
    "STYLEYH.KRD": (14848, "across", "sideways"),
    "STYLETV.KRD": (15360, "down", "upright"),
    "STYLETH.KRD": (15360, "down", "sideways"),
}

SECTOR = 512
FREE, END_OF_CHAIN, TABLE_SECTOR = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD
NO_ENTRY = 0xFFFFFFFF
UNUSED, STREAM, ROOT = 0, 2, 5
BLACK_NODE = 1
# The sectors that follow the header.
TABLE, DIRECTORY, FIRST_DATA = range(3)


def words(values, count):
    return struct.pack(f"<{count}I", *values, *[FREE] * (count - len(values)))


def header():
    signature, version, byte_order = bytes.fromhex("D0CF11E0A1B11AE1"), (0x3E, 3), 0xFFFE
    sector_shift, small_sector_shift, small_stream_limit = 9, 6, 4096
    table_sectors, no_chain = 1, (END_OF_CHAIN, 0)
    fixed = struct.pack("<8s16x5H10x2I4x5I", signature, *version, byte_order, sector_shift, small_sector_shift,
                        table_sectors, DIRECTORY, small_stream_limit, *no_chain, *no_chain)
    return fixed + words([TABLE], (SECTOR - len(fixed)) // 4)


def entry(name="", kind=UNUSED, child=NO_ENTRY, start=0, size=0):
    units = (name + "\0").encode("utf-16-le") if name else b""
    return struct.pack("<64sHBB3I36xIQ", units, len(units), kind, BLACK_NODE if name else 0,
                       NO_ENTRY, NO_ENTRY, child, start, size)


def compound_file(size, stream_name, text):
    """The stream is padded with spaces to give the file its size."""
    sectors = size // SECTOR - 1
    data = text.encode("ascii").ljust((sectors - FIRST_DATA) * SECTOR)
    table = words([TABLE_SECTOR, END_OF_CHAIN, *range(FIRST_DATA + 1, sectors), END_OF_CHAIN], SECTOR // 4)
    directory = (entry("Root Entry", ROOT, child=1, start=END_OF_CHAIN) +
                 entry(stream_name, STREAM, start=FIRST_DATA, size=len(data)) + entry() + entry())
    return header() + table + directory + data


def draw_page(size):
    """A sheet of paper with a heading and lines of text."""
    unit = size // 16

    def colour(x, y):
        if not 2 <= x <= 13:
            return None
        if x in (2, 13) or y in (0, 15):
            return GREY
        if 4 <= x <= 9 and y in (2, 3):
            return NAVY
        return GREY if 4 <= x <= 11 and y in (6, 8, 10, 12) else WHITE

    return [[colour(x // unit, y // unit) for x in range(size)] for y in range(size)]


Path("icon.ico").write_bytes(icon_file(draw_page))
for file_name, (file_size, writing, paper) in TEMPLATES.items():
    Path(file_name).write_bytes(compound_file(file_size, "Layout", f"{writing} {paper}"))
