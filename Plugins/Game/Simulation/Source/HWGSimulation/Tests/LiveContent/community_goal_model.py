"""An independent model of the community goal's period times and prior-result shaping, from their description.

For each line "KEY HOURS YEAR MONTH DAY PERIOD UNION CENTRAL FOUND" on standard input (MONTH counted from 0) it
prints "START LASTPHASE NEXT UNION CENTRAL": the period's three moments as seconds since 2020-01-01 and the two
totals every client reports for the finished period.
"""
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Simulation"))
_argv, sys.argv = sys.argv, ["model"]  # the generator's model prints for the seeds it is given
from sim_random_model import Model  # noqa: E402
sys.argv = _argv

M32 = 0xFFFFFFFF


def to_int32(x):
    x &= M32
    return x - (1 << 32) if x >= 1 << 31 else x


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def start_seconds(year, month, day):
    if year < 2020:
        return 0
    return (datetime.date(year, month + 1, max(day, 1)) - datetime.date(2020, 1, 1)).days * 86400


def period_times(hours, start, period):
    length = hours * 3600 & M32
    s = (start + length * period) & M32
    six_sevenths = trunc_div(to_int32(hours * 21600), 7)
    return s, (s + six_sevenths) & M32, (s + length) & M32


def shape(key, period, union, central, found):
    first = key.encode()[0] if key else 0
    first = first - 256 if first >= 128 else first
    generator = Model((len(key.encode()) * period * first) & M32)
    if not found or (union == 0 and central == 0):
        union = to_int32(generator.random_range(100000, 10000000))
        central = to_int32(generator.random_range(100000, 10000000))
    if union == central:
        bonus = trunc_div(union, 50)
        if generator.next() & 1:
            central += bonus
        else:
            union += bonus
    margin = trunc_div(union + central + 49, 50)
    gap = abs(union - central)
    if margin > gap:
        half = trunc_div(margin - gap + 1, 2)
        if union > central:
            union, central = union + half, central - half
        else:
            union, central = union - half, central + half
    return union, central


def main():
    for line in sys.stdin:
        if not line.strip():
            continue
        key, hours, year, month, day, period, union, central, found = line.split()
        start = start_seconds(int(year), int(month), int(day))
        times = period_times(int(hours), start, int(period))
        totals = shape(key, int(period), int(union), int(central), found == "1")
        print(" ".join(str(x) for x in times + totals))


if __name__ == "__main__":
    main()
