#!/usr/bin/env python3
"""`trekwood tiles` against a model of the tile grid written from its rules, over seeded random step sequences.

Usage: tiles_command.py TREKWOOD [SEQUENCES]

Every answer, both rows and the first column are compared. The model's content names tiles as the command's does:
"trail-I" and "background-I".
"""
import concurrent.futures
import random
import subprocess
import sys


class Cell:
    def __init__(self):
        self.footprint = []
        self.location_index = 0
        self.has_name = False
        self.name = "None"
        self.fetched = False
        self.location = False
        self.skip = False

    def text(self):
        flags = ("V" if self.has_name else "") + ("F" if self.fetched else "") + \
                ("L" if self.location else "") + ("S" if self.skip else "")
        return f"{self.name}/{flags or '-'}/{self.location_index}"


class Grid:
    def __init__(self):
        self.rows = []
        self.first = 0
        self.asked = False

    def generate(self, row, index):
        self.asked = True
        cell = Cell()
        cell.has_name = True
        cell.name = f"{'trail' if row == 0 else 'background'}-{index}"
        return cell

    def grow(self, column, row):
        while len(self.rows) < row + 1:
            self.rows.append([])
        while len(self.rows[row]) < column + 1:
            self.rows[row].append(Cell())

    def fetch(self, row, index):
        self.asked = False
        c = index - self.first
        if c < 0:
            cell = self.generate(row, index)
            return cell
        self.grow(c, row)
        cell = self.rows[row][c]
        if not cell.has_name and not cell.skip:
            cell = self.generate(row, index)
            self.rows[row][c] = cell
        cell.fetched = True
        return cell

    def free(self, column, row):
        if row < 0 or column < 0:
            return False
        if row >= len(self.rows) or column >= len(self.rows[row]):
            return True
        cell = self.rows[row][column]
        return not cell.fetched and not cell.location

    def allocated(self):
        return max((len(r) for r in self.rows), default=0)

    def deploy(self, name, width, arrival, departure):
        footprint = [(i, 0) for i in range(width)] + [(j, 1) for j in range(-arrival, width + departure)]
        if not footprint:
            return self.allocated()
        s = (len(self.rows[0]) if self.rows else 0) + 10
        while True:
            t = s - 1
            # The anchor's own column stays inside the grid (t >= 0), whatever the footprint.
            if t >= 0 and all(self.free(t + o, r) for o, r in footprint):
                s = t
            else:
                break
        for o, r in footprint:
            self.grow(s + o, r)
            cell = Cell()
            cell.location_index = s + self.first
            cell.has_name = True
            cell.name = name
            cell.location = True
            cell.skip = True
            self.rows[r][s + o] = cell
        anchor = Cell()
        anchor.footprint = footprint
        anchor.has_name = True
        anchor.name = name
        anchor.location = True
        self.grow(s, 0)
        self.rows[0][s] = anchor
        self.compact()
        return self.allocated()

    def compact(self):
        if not self.rows or not self.rows[0]:
            return
        v = 0
        while v < len(self.rows[0]) and all(len(r) > v and r[v].fetched for r in self.rows):
            v += 1
        if v < 11:
            return
        self.rows = [r[v:] for r in self.rows]
        self.first += v


def model_output(steps):
    grid = Grid()
    out = []
    for step in steps:
        w = step.split()
        if w[0] == "deploy":
            name, width, arrival, departure = w[1], int(w[2]), int(w[3]), int(w[4])
            out.append(f"deploy {name} {width} {arrival} {departure} -> allocated={grid.deploy(name, width, arrival, departure)}")
            continue
        row = 0 if w[1] == "trail" else 1
        if ".." in w[2]:
            a, b = (int(x) for x in w[2].split(".."))
        else:
            a = b = int(w[2])
        for index in range(a, b + 1):
            cell = grid.fetch(row, index)
            out.append(f"fetch {w[1]} {index} -> name={cell.name if cell.has_name else 'None'} "
                       f"location={int(cell.location)} skip-load={int(cell.skip)} index={cell.location_index} "
                       f"asked={int(grid.asked)}")
    for row, label in ((0, "trail"), (1, "background")):
        cells = grid.rows[row] if row < len(grid.rows) else []
        out.append(label + ":" + "".join(" " + c.text() for c in cells))
    out.append(f"first column: {grid.first}")
    out.append(f"tiles allocated: {grid.allocated()}")
    return out


def random_steps(rng):
    steps = []
    cursor = 0
    for _ in range(rng.randint(1, 14)):
        kind = rng.random()
        if kind < 0.3:
            width = rng.randint(-1, 4)
            steps.append(f"deploy L{rng.randint(0, 3)} {width} {rng.randint(-1, 3)} {rng.randint(-1, 3)}")
        else:
            row = rng.choice(["trail", "background"])
            # Mostly walking forward, as the journey does, sometimes back past dropped columns.
            start = max(-2, cursor + rng.randint(-12, 6))
            end = start + rng.randint(0, 14)
            cursor = max(cursor, end)
            steps.append(f"fetch {row} {start}..{end}" if end > start else f"fetch {row} {start}")
    return steps


def run(program, steps):
    result = subprocess.run([program, "tiles", *steps], capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"trekwood tiles {steps!r} exited {result.returncode}: {result.stderr}")
    return result.stdout.splitlines()


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    failures = 0

    # The worked example: a location placed on an empty grid and two fetches of it.
    example = ["deploy X 3 2 1", "fetch trail 2", "fetch trail 3"]
    got = run(program, example)
    expected = model_output(example)
    assert expected[0] == "deploy X 3 2 1 -> allocated=6", expected
    assert expected[1] == "fetch trail 2 -> name=X location=1 skip-load=0 index=0 asked=0", expected
    assert expected[2] == "fetch trail 3 -> name=X location=1 skip-load=1 index=2 asked=0", expected
    assert expected[4] == "background:" + " X/VLS/2" * 6, expected
    if got != expected:
        print("worked example differs:\n  got      " + "\n  got      ".join(got) +
              "\n  expected " + "\n  expected ".join(expected))
        failures += 1

    rng = random.Random(20260101)
    sequences = [random_steps(rng) for _ in range(count)]
    # Each run starts the program afresh; several at once keep the check short under the sanitizers.
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        outputs = list(pool.map(lambda steps: run(program, steps), sequences))
    for number, (steps, got) in enumerate(zip(sequences, outputs)):
        expected = model_output(steps)
        if got != expected:
            failures += 1
            if failures <= 3:
                first = next(i for i, (a, b) in enumerate(zip(got + [""] * 99, expected + [""] * 99)) if a != b)
                print(f"sequence {number} {steps!r} differs at line {first}:\n  got      {got[first] if first < len(got) else '<end>'}\n"
                      f"  expected {expected[first] if first < len(expected) else '<end>'}")

    # A step that cannot be read, or whose numbers or range pass the grid's ceiling of 65536 columns, changes nothing
    # and is a usage error, at once.
    for bad in (["fetch bogus 1"], ["fetch trail x"], ["deploy X 1 2"], ["fetch trail 5..2"], [],
                ["fetch trail 2147483647"], ["fetch trail 0..100000000"], ["fetch background -65537"],
                ["fetch trail -10..65526"], ["deploy X 2000000000 0 0"], ["deploy X 1 -65537 0"],
                ["fetch trail 1", "deploy X 3 0 65537"]):
        result = subprocess.run([program, "tiles", *bad], capture_output=True, text=True, timeout=20)
        if result.returncode != 2 or result.stdout:
            print(f"trekwood tiles {bad!r}: exit {result.returncode}, output {result.stdout!r}; expected 2 and none")
            failures += 1

    # At the ceiling the grid answers afresh and keeps nothing, with a warning, and clamps what would pass it.
    result = subprocess.run([program, "tiles", "fetch trail 65536", "deploy Y 65536 65536 65536"], capture_output=True,
                            text=True, timeout=60)
    lines = result.stdout.splitlines()
    if (result.returncode != 0 or lines[0] != "fetch trail 65536 -> name=trail-65536 location=0 skip-load=0 index=0 asked=1"
            or lines[1] != "deploy Y 65536 65536 65536 -> allocated=65536" or lines[-1] != "tiles allocated: 65536"
            or "not kept" not in result.stderr or "are left out" not in result.stderr):
        print(f"trekwood tiles at the ceiling: exit {result.returncode}, {lines[:2]!r}, {lines[-1:]!r}, {result.stderr!r}")
        failures += 1

    if failures:
        raise SystemExit(f"{failures} of {count + 1} sequences differ from the model")
    print(f"{count + 1} sequences agree with the model")


if __name__ == "__main__":
    main()
