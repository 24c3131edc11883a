#!/usr/bin/env python3
"""Draws the programs' toolbar faces, window icon and drag cursor as XPM files.

Run from anywhere: python3 scripts/draw_images.py
Writes common/vpi/qt/images/*.xpm. Standard library only.

Pictures are drawn as character art, one letter per pixel in the classic
16-colour palette below; '.' is transparent (the button face shows through).
"""

from pathlib import Path

# The classic 16-colour palette; the letter is both the art letter and the
# XPM pixel character.
PALETTE = {
    "k": "#000000",  # black
    "m": "#800000",  # maroon
    "G": "#008000",  # green
    "o": "#808000",  # olive
    "n": "#000080",  # navy
    "p": "#800080",  # purple
    "t": "#008080",  # teal
    "s": "#C0C0C0",  # silver: the button face
    "g": "#808080",  # grey
    "r": "#FF0000",  # red
    "l": "#00FF00",  # lime
    "y": "#FFFF00",  # yellow
    "b": "#0000FF",  # blue
    "f": "#FF00FF",  # fuchsia
    "c": "#00FFFF",  # aqua
    "w": "#FFFFFF",  # white
}
CLEAR = "."
FACE = "s"

BUTTON_SIZE = 20
# Two border pixels on each side leave this much room; a pressed picture moves
# one pixel down-right, so pictures keep one pixel spare on each axis.
PICTURE_ROOM = BUTTON_SIZE - 4 - 1

OUT_DIR = Path(__file__).resolve().parent.parent / "common" / "vpi" / "qt" / "images"


class Image:
    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        self.rows = [[fill] * width for _ in range(height)]

    @classmethod
    def from_art(cls, art):
        lines = [line.strip() for line in art.strip().splitlines()]
        width = max(len(line) for line in lines)
        image = cls(width, len(lines))
        for y, line in enumerate(lines):
            for x, ch in enumerate(line):
                if ch != CLEAR and ch not in PALETTE:
                    raise ValueError(f"unknown colour letter {ch!r} in {line!r}")
                image.rows[y][x] = ch
        return image

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def get(self, x, y):
        return self.rows[y][x]

    def paste(self, other, left, top):
        """Copies the opaque pixels of other with its corner at left, top."""
        for y in range(other.height):
            for x in range(other.width):
                colour = other.get(x, y)
                if colour != CLEAR:
                    self.set(left + x, top + y, colour)

    def mirrored(self):
        out = Image(self.width, self.height)
        out.rows = [list(reversed(row)) for row in self.rows]
        return out

    def with_shadow(self, colour="g"):
        """The picture with a one-pixel drop shadow down-right."""
        out = Image(self.width + 1, self.height + 1)
        for y in range(self.height):
            for x in range(self.width):
                if self.get(x, y) != CLEAR:
                    out.set(x + 1, y + 1, colour)
        out.paste(self, 0, 0)
        return out

    def hline(self, x0, x1, y, colour):
        for x in range(x0, x1 + 1):
            self.set(x, y, colour)

    def vline(self, x, y0, y1, colour):
        for y in range(y0, y1 + 1):
            self.set(x, y, colour)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        """Bresenham's line, both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy


# ---- Toolbar pictures ---------------------------------------------------------

NEW_PAGE = Image.from_art("""
    kkkkkkkk....
    kwwwwwwkk...
    kwwwwwwkwk..
    kwwwwwwkwwk.
    kwwwwwwkkkkk
    kwwwwwwwwwwk
    kwwwwwwwwwwk
    kwwwwwwwwwwk
    kwwwwwwwwwwk
    kwwwwwwwwwwk
    kwwwwwwwwwwk
    kwwwwwwwwwwk
    kwwwwwwwwwwk
    kkkkkkkkkkkk
""")

OPEN_FOLDER = Image.from_art("""
    .........kkk...
    ........k...k.k
    .............kk
    .kkkk.......kkk
    kwyyyk.........
    kyoooykkkkkk...
    koooooooooook..
    koooooooooook..
    kookkkkkkkkkkkk
    kokwyyyyyyyyyyk
    kokyyyyyyyyyyk.
    kkwyyyyyyyyyyk.
    kkyyyyyyyyyyk..
    kkkkkkkkkkkkk..
""")

FLOPPY_DISK = Image.from_art("""
    kkkkkkkkkkkkkk
    knkwwwwwwwwknk
    knkwwwwwwwwkkk
    knkwggggggwknk
    knkwwwwwwwwknk
    knkwggggggwknk
    knkwwwwwwwwknk
    knnkkkkkkkknnk
    knnnnnnnnnnnnk
    knnsssssssssnk
    knnsnnssssssnk
    knnsnnssssssnk
    knnsnnssssssnk
    kkkkkkkkkkkkkk
""")

UNDO_ARROW = Image.from_art("""
    ...n..........
    ..nn..........
    .nnnnnnnnnn...
    nnnnnnnnnnnnn.
    .nnn......nnnn
    ..nn.......nnn
    ...n........nn
    ............nn
    ...........nnn
    ..........nnn.
    ......nnnnnn..
    ......nnnnn...
""").with_shadow()

REDO_ARROW = Image.from_art("""
    ..........n...
    ..........nn..
    ...nnnnnnnnnn.
    .nnnnnnnnnnnnn
    nnnn......nnn.
    nnn.......nn..
    nn........n...
    nn............
    nnn...........
    .nnn..........
    ..nnnnnn......
    ...nnnnn......
""").with_shadow()

SCISSORS = Image.from_art("""
    ..k.......k..
    ..k.......k..
    ..kk.....kk..
    ...k.....k...
    ...kk...kk...
    ....k...k....
    ....kk.kk....
    .....kgk.....
    ......k......
    .....nkn.....
    ..nnnn.nnnn..
    .n...n.n...n.
    n....n.n....n
    n....n.n....n
    .nnnn...nnnn.
""")

# Two pages, the front one lower right over the back one.
_PAGE_WITH_LINES = Image.from_art("""
    kkkkkkkk.
    kwwwwwwkk
    kwnnwwwkwk
    kwwwwwwkkkk
    kwnnnnnwwwk
    kwwwwwwwwwk
    kwnnnnnnnwk
    kwwwwwwwwwk
    kwnnnnnnwwk
    kwwwwwwwwwk
    kkkkkkkkkkk
""")
TWO_PAGES = Image(15, 15)
TWO_PAGES.paste(_PAGE_WITH_LINES, 0, 0)
TWO_PAGES.paste(_PAGE_WITH_LINES, 4, 4)

CLIPBOARD = Image.from_art("""
    .....kkkk......
    .kkkkgwwgkkkk..
    kooogkkkkgook..
    kooooooooooook.
    kooooooooooook.
    kooookkkkkkkk..
    kooookwwwwwwkk.
    kooookwnnnwwkwk
    kooookwwwwwwkkk
    kooookwnnnnnnwk
    kooookwwwwwwwwk
    kooookwnnnnnnwk
    kooookwwwwwwwwk
    .kkkkkwnnnnnwwk
    .....kkkkkkkkkk
""")

QUESTION_MARK = Image.from_art("""
    ..nnnnn..
    .nnnnnnn.
    nnn...nnn
    nn.....nn
    .......nn
    ......nnn
    .....nnn.
    ....nnn..
    ....nn...
    ....nn...
    .........
    ....nn...
    ....nn...
""").with_shadow()


def button_face(picture, pressed):
    """A 20x20 face: raised when released, sunken when pressed; the picture
    sits in the middle and moves one pixel down-right when pressed."""
    if picture.width > PICTURE_ROOM or picture.height > PICTURE_ROOM:
        raise ValueError("picture too large for a button face")
    n = BUTTON_SIZE
    face = Image(n, n, FACE)
    if pressed:
        outer_light, inner_light, inner_dark, outer_dark = "g", "k", FACE, "w"
    else:
        outer_light, inner_light, inner_dark, outer_dark = "w", FACE, "g", "k"
    # Dark edges first so the light ones win the shared corners the usual way.
    face.hline(0, n - 1, n - 1, outer_dark)
    face.vline(n - 1, 0, n - 1, outer_dark)
    face.hline(1, n - 2, n - 2, inner_dark)
    face.vline(n - 2, 1, n - 2, inner_dark)
    face.hline(0, n - 2, 0, outer_light)
    face.vline(0, 0, n - 2, outer_light)
    face.hline(1, n - 3, 1, inner_light)
    face.vline(1, 1, n - 3, inner_light)
    left = 2 + (PICTURE_ROOM - picture.width + 1) // 2
    top = 2 + (PICTURE_ROOM - picture.height + 1) // 2
    shift = 1 if pressed else 0
    face.paste(picture, left + shift, top + shift)
    return face


# Bitmap ids of each button's released and pressed face.
BUTTONS = [
    ("new", NEW_PAGE, 10026, 10025),
    ("open", OPEN_FOLDER, 10024, 10023),
    ("save", FLOPPY_DISK, 10022, 10021),
    ("help", QUESTION_MARK, 10020, 10019),
    ("undo", UNDO_ARROW, 10018, 10017),
    ("redo", REDO_ARROW, 10016, 10015),
    ("cut", SCISSORS, 10014, 10013),
    ("copy", TWO_PAGES, 10012, 10011),
    ("paste", CLIPBOARD, 10010, 10009),
]


# ---- Window icon ----------------------------------------------------------------

# Letters five pixels high that read as Cyrillic at icon size.
GLYPHS = {
    "Д": [".kkk.", ".k.k.", ".k.k.", ".k.k.", "kkkkk", "k...k"],
    "Ж": ["k.k.k", "k.k.k", ".kkk.", "k.k.k", "k.k.k"],
    "И": ["k...k", "k..kk", "k.k.k", "kk..k", "k...k"],
    "Я": [".kkk", "k..k", ".kkk", ".k.k", "k..k"],
    "Л": [".kkk", ".k.k", ".k.k", ".k.k", "k..k"],
    "Б": ["kkkk", "k...", "kkk.", "k..k", "kkk."],
    "Ш": ["k.k.k", "k.k.k", "k.k.k", "k.k.k", "kkkkk"],
    "Г": ["kkkk", "k...", "k...", "k...", "k..."],
    "Ч": ["k..k", "k..k", ".kkk", "...k", "...k"],
}


def draw_text(image, x, y, text, colour):
    """Draws text in GLYPHS with one pixel between letters and three between
    words; returns the x after the last letter."""
    for ch in text:
        if ch == " ":
            x += 2
            continue
        glyph = GLYPHS[ch]
        for dy, row in enumerate(glyph):
            for dx, bit in enumerate(row):
                if bit == "k":
                    image.set(x + dx, y + dy, colour)
        x += len(glyph[0]) + 1
    return x


def window_icon():
    """A page of Cyrillic-looking text with a small parse tree on it."""
    icon = Image(32, 32)
    left, top, right, bottom, fold = 2, 1, 28, 29, 6
    fold_x = right - fold

    def on_page(x, y):
        return (left <= x <= right and top <= y <= bottom
                and x - fold_x <= y - top)

    page = [(x, y) for y in range(32) for x in range(32) if on_page(x, y)]
    for x, y in page:
        icon.set(x + 1, y + 1, "g")
    for x, y in page:
        edge = not all(on_page(x + dx, y + dy)
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        icon.set(x, y, "k" if edge else "w")
    # The folded-down corner.
    for y in range(top, top + fold + 1):
        for x in range(fold_x, fold_x + (y - top) + 1):
            icon.set(x, y, "s")
    icon.line(fold_x, top, right, top + fold, "k")
    icon.vline(fold_x, top, top + fold, "k")
    icon.hline(fold_x, right, top + fold, "k")
    # Two lines of text.
    draw_text(icon, left + 3, top + 3, "ЯЛБ", "n")
    draw_text(icon, left + 3, top + 10, "ДЖИЧ", "n")
    # The tree: a root, two branches, and three leaves in colour.
    root, mid_left, mid_right = (15, 19), (9, 23), (21, 23)
    leaves = [(6, 27), (12, 27), (21, 27)]
    for a, b in [(root, mid_left), (root, mid_right), (mid_left, leaves[0]),
                 (mid_left, leaves[1]), (mid_right, leaves[2])]:
        icon.line(*a, *b, "t")
    for (x, y), colour in [(root, "r"), (mid_left, "b"), (mid_right, "b")]:
        icon.rect(x - 1, y - 1, x + 1, y + 1, colour)
    for x, y in leaves:
        icon.rect(x - 1, y - 1, x + 1, y, "G")
    return icon


# ---- Drag cursor ----------------------------------------------------------------

CURSOR_HOT_SPOT = (5, 4)

# The arrow's tip is the top left pixel; k is black, w is white.
CURSOR_ARROW = Image.from_art("""
    k...........
    kk..........
    kwk.........
    kwwk........
    kwwwk.......
    kwwwwk......
    kwwwwwk.....
    kwwwwwwk....
    kwwwwwwwk...
    kwwwwwwwwk..
    kwwwwwwwwwk.
    kwwwwwwkkkkk
    kwwwkwwk....
    kwwkkwwk....
    kwk..kwwk...
    kk...kwwk...
    k.....kwwk..
    ......kwwk..
    .......kk...
""")


def drag_cursor():
    """A black and white arrow with a small box below it, as for moving a
    selection."""
    cursor = Image(32, 32)
    hot_x, hot_y = CURSOR_HOT_SPOT
    cursor.paste(CURSOR_ARROW, hot_x, hot_y)
    # The box: white with a dotted black outline, itself framed in white so it
    # shows on dark text too.
    x0, y0, x1, y1 = hot_x + 3, hot_y + 20, hot_x + 14, hot_y + 27
    cursor.rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, "w")
    for x in range(x0, x1 + 1):
        for y in (y0, y1):
            if (x + y) % 2 == 0:
                cursor.set(x, y, "k")
    for y in range(y0, y1 + 1):
        for x in (x0, x1):
            if (x + y) % 2 == 0:
                cursor.set(x, y, "k")
    return cursor


# ---- XPM output ---------------------------------------------------------------


def xpm_text(name, image, hot_spot=None):
    used = {image.get(x, y) for y in range(image.height) for x in range(image.width)}
    colours = [(ch, PALETTE[ch]) for ch in PALETTE if ch in used]
    if CLEAR in used:
        colours.append((CLEAR, "None"))
    if len(colours) > 16:
        raise ValueError(f"{name}: more than 16 colours")
    values = f"{image.width} {image.height} {len(colours)} 1"
    if hot_spot:
        values += f" {hot_spot[0]} {hot_spot[1]}"
    lines = ["/* XPM */", f"static const char *const {name}[] = {{", f'"{values}",']
    lines += [f'"{ch} c {value}",' for ch, value in colours]
    lines += [f'"{"".join(row)}",' for row in image.rows]
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    return "\n".join(lines) + "\n"


def write(name, image, hot_spot=None):
    path = OUT_DIR / f"{name}.xpm"
    path.write_text(xpm_text(name, image, hot_spot), encoding="ascii")
    return path


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    written = []
    for _, picture, released_id, pressed_id in BUTTONS:
        written.append(write(f"bitmap_{released_id}", button_face(picture, pressed=False)))
        written.append(write(f"bitmap_{pressed_id}", button_face(picture, pressed=True)))
    written.append(write("icon_9012", window_icon()))
    cursor = drag_cursor()
    if set(c for row in cursor.rows for c in row) - {"k", "w", CLEAR}:
        raise ValueError("the cursor must be black, white and transparent only")
    written.append(write("cursor_9002", cursor, CURSOR_HOT_SPOT))
    for path in written:
        print(path.relative_to(OUT_DIR.parent.parent.parent))


if __name__ == "__main__":
    main()
