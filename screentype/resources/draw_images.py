"""Draws the tool's icon and the dialog's picture: two overlapping screens, the classic one behind the new.

usage: draw_images.py ICON PICTURE MASK
"""
import sys

from images import BLACK, GREY, NAVY, SILVER, TEAL, WHITE, bitmap_file, icon_file, on_black

PICTURE_SIZE = 20


def draw(size):
    """Rows of colour indexes, top first; None is transparent."""
    rows = [[None] * size for _ in range(size)]

    def fill(left, top, right, bottom, colour):
        for y in range(top, bottom):
            rows[y][left:right] = [colour] * (right - left)

    def screen(left, top, frame, paper):
        right, bottom = left + size * 3 // 4, top + size * 5 // 8
        below_title = top + size // 8 + 1
        fill(left, top, right, bottom, frame)
        fill(left + 1, below_title, right - 1, bottom - 1, paper)
        margin = size // 8
        for y in range(below_title + margin - 1, bottom - 2, size // 10 + 1):
            fill(left + margin + 1, y, right - margin - 1, y + 1, GREY)

    screen(0, size // 16, NAVY, SILVER)
    screen(size // 4, size * 5 // 16, TEAL, WHITE)
    return rows


picture = draw(PICTURE_SIZE)
contents = (icon_file(draw), bitmap_file(picture, on_black),
            bitmap_file(picture, lambda pixel: WHITE if pixel is None else BLACK))
for path, content in zip(sys.argv[1:], contents, strict=True):
    with open(path, "wb") as file:
        file.write(content)
