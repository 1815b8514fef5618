"""An independent model of shapes in the wagon grid, written from the rules' description alone.

Each case line is "SW SH SHAPE GW GH GRID X Y": sizes and row-major cells ('1' filled) of a shape and of a grid, and
a probe position. For each case it prints what placing the shape at the probe gives in every rotation 0-4 (can place,
cells overlapped) and where the first free position is, so the C++ test can compare line by line.
"""

# rotation: (grid column, grid row) of shape cell (c, r) of a w x h shape placed at (x, y); footprint size.
ROTATIONS = {
    0: (lambda x, y, c, r, w, h: (x + c, y + r), lambda w, h: (w, h)),
    1: (lambda x, y, c, r, w, h: (x + r, y + w - 1 - c), lambda w, h: (h, w)),
    2: (lambda x, y, c, r, w, h: (x + w - 1 - c, y + h - 1 - r), lambda w, h: (w, h)),
    3: (lambda x, y, c, r, w, h: (x + h - 1 - r, y + c), lambda w, h: (h, w)),
}


def covered(shape, x, y, rot):
    sw, sh, cells = shape
    cell_of, _ = ROTATIONS[rot]
    return [cell_of(x, y, c, r, sw, sh) for r in range(sh) for c in range(sw) if cells[r * sw + c]]


def inside(shape, grid, x, y, rot):
    if x < 0 or y < 0 or rot not in ROTATIONS:
        return False
    fw, fh = ROTATIONS[rot][1](shape[0], shape[1])
    return x + fw <= grid[0] and y + fh <= grid[1]


def can_place(shape, grid, x, y, rot):
    if not inside(shape, grid, x, y, rot):
        return False
    return all(not grid[2][gy * grid[0] + gx] for gx, gy in covered(shape, x, y, rot))


def overlap(shape, grid, x, y, rot):
    if not inside(shape, grid, x, y, rot):
        return 0
    return sum(1 for gx, gy in covered(shape, x, y, rot) if grid[2][gy * grid[0] + gx])


def find_free(shape, grid):
    sw, sh, cells = shape
    if not all(cells):
        tries = 4
    elif sw == sh:
        tries = 1
    else:
        tries = 2
    for rot in range(tries):
        for y in range(grid[1]):
            for x in range(grid[0]):
                if can_place(shape, grid, x, y, rot):
                    return x, y, rot, 1
    return -999, -999, 0, 0


def run(text):
    for line in text.split("\n"):
        if not line.strip():
            continue
        sw, sh, scells, gw, gh, gcells, x, y = line.split()
        shape = (int(sw), int(sh), [ch == "1" for ch in scells])
        grid = (int(gw), int(gh), [ch == "1" for ch in gcells])
        x, y = int(x), int(y)
        parts = ["%d:%d/%d" % (rot, can_place(shape, grid, x, y, rot), overlap(shape, grid, x, y, rot))
                 for rot in range(5)]
        parts.append("free %d %d %d %d" % find_free(shape, grid))
        print(" ".join(parts))
