"""An independent model of the live content's time base, written from its description with Python's datetime.

Run as a program it prints one line per moment: the moment in engine ticks, the step count it used, then what the
C++ computes for it over the live-content fixture, so the test compares line by line. Moments are the edge values
followed by COUNT moments drawn from a seeded generator between 2019 and 2040.
"""
import calendar
import datetime
import math
import os
import random
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Simulation"))
_argv, sys.argv = sys.argv, ["model"]  # the generator's model prints for the seeds it is given
from sim_random_model import Model  # noqa: E402
sys.argv = _argv

TICKS_PER_SECOND = 10 ** 7
DAY = 86400 * TICKS_PER_SECOND
WEEK = 7 * DAY
MAX_TICKS = 3652059 * DAY - 1
M32 = 0xFFFFFFFF


def ticks(dt):
    """Engine ticks of a naive datetime (days since 0001-01-01 and the time of day)."""
    whole = (dt.toordinal() - 1) * DAY
    return whole + ((dt.hour * 60 + dt.minute) * 60 + dt.second) * TICKS_PER_SECOND + dt.microsecond * 10


EPOCH = ticks(datetime.datetime(2020, 1, 1))


def to_float32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def seconds_2020(t):
    f = to_float32(float(t - EPOCH) / 1e7)
    if f <= 0:
        return 0
    if f >= 2.0 ** 32:
        return M32
    return int(f)


def from_seconds_2020(s):
    return math.floor(float(EPOCH) + float(s) * 1e7 + 0.5)


def clamp(t):
    return min(max(t, 0), MAX_TICKS)


def split(t):
    d = datetime.date.fromordinal(t // DAY + 1)
    return d.year, d.month, d.day, t % DAY


def month_length(y, m):
    return calendar.monthrange(y, m)[1]


def from_days(y, m, d, time_of_day):
    return clamp((datetime.date(y, m, 1).toordinal() - 1 + d - 1) * DAY + time_of_day)


def to_int32(x):
    x &= M32
    return x - (1 << 32) if x & 0x80000000 else x


def advance(t, frequency, n):
    if frequency == 0:
        return clamp(t + n * DAY)
    if frequency == 1:
        return clamp(t + to_int32(7 * n) * DAY)
    y, m, d, tod = split(t)
    if frequency == 2:
        while True:
            m += n
            y += (m - 1) // 12
            m = (m - 1) % 12 + 1
            if y > 9999:
                return MAX_TICKS
            if y < 1:
                return 0
            if month_length(y, m) >= d:
                return from_days(y, m, d, tod)
    if frequency == 3:
        if y + n > 9999:
            return MAX_TICKS
        if y + n < 1:
            return 0
        return from_days(y + n, m, d, tod)
    return t


# A community-goal configuration starting 2021-03-01 with week-long periods.
GOAL_START = (datetime.datetime(2021, 3, 1) - datetime.datetime(2020, 1, 1)).days * 86400
GOAL_LENGTH = 168 * 3600


def goal_period(s):
    elapsed = (s - GOAL_START) & M32
    period = elapsed // GOAL_LENGTH
    return period, (elapsed - period * GOAL_LENGTH) * 7 // GOAL_LENGTH


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


FISHING_START = ticks(datetime.datetime(2020, 1, 6))


def rotation(t, period, rows):
    n = to_int32(trunc_div(t - FISHING_START, period))
    return n, (n % (1 << 64)) % rows


# The fixture's weekly challenges: StartUTC 2024-01-01, a 7-day period, a 6-day challenge, queue W0 W1 W2, only W2
# with rewards: (tier, item, min, max) in table order and the tier scores.
WEEKLY_START = ticks(datetime.datetime(2024, 1, 1))
WEEKLY_FREQUENCY = 7 * DAY
WEEKLY_DURATION = 6 * DAY
QUEUE_REWARDS = [[], [], [(0, "ItemA", 1, 5), (0, "ItemB", 2, 2), (1, "ItemC", 10, 20)]]
TIER_SCORES = [100, 200, 300]


def weekly(t, offset):
    period = trunc_div(t - WEEKLY_START, WEEKLY_FREQUENCY) + offset
    position = period % len(QUEUE_REWARDS)
    start = clamp(WEEKLY_START + period * WEEKLY_FREQUENCY)
    generator = Model((start // TICKS_PER_SECOND) & M32)
    seen = [0, 0, 0]
    chosen = [None, None, None]
    for tier, item, lo, hi in QUEUE_REWARDS[position]:
        if generator.random_range(0, seen[tier]) == 0:
            chosen[tier] = (item, to_int32(generator.random_range(lo, hi)))
        seen[tier] += 1
    rewards = ["%s:%d:%d" % (c[0], c[1], TIER_SCORES[tier]) for tier, c in enumerate(chosen)
               if c is not None and TIER_SCORES[tier] >= 1 and c[1] >= 1]
    return "%d %d %d %d %s" % (to_int32(period), position, start, clamp(start + WEEKLY_DURATION),
                               ",".join(rewards) or "-")


def line(t, n):
    s = seconds_2020(t)
    period, position = goal_period(s)
    fish_n, fish_row = rotation(t, DAY, 3)
    region_n, region_row = rotation(t, WEEK, 7)
    region_start = FISHING_START + int(float(region_n) * float(WEEK))
    fields = [t, n, s, from_seconds_2020(s)]
    fields += [advance(t, frequency, n) for frequency in range(5)]
    fields += [period, position, fish_row, region_row, region_start]
    return " ".join(str(x) for x in fields) + " " + weekly(t, 0) + " " + weekly(t, n % 5 - 2)


def edge_moments():
    dt = datetime.datetime
    return [
        ticks(dt(2019, 12, 31, 23, 59, 59)), EPOCH, EPOCH + 9990000, ticks(dt(2020, 3, 1, 0, 0, 1)),
        ticks(dt(2020, 7, 13, 4, 20, 16)), ticks(dt(2024, 5, 1, 0, 0, 7)), ticks(dt(2024, 5, 1, 0, 0, 8)),
        ticks(dt(2024, 5, 1, 0, 0, 9)), ticks(dt(2024, 1, 31, 10, 30)), ticks(dt(2024, 2, 29)),
        ticks(dt(2021, 12, 31)), ticks(dt(2020, 1, 5)), ticks(dt(2020, 1, 5, 0, 0, 1)), ticks(dt(2020, 1, 6)),
        ticks(dt(2023, 12, 31, 23, 59, 59)), WEEKLY_START, WEEKLY_START + 3 * WEEKLY_FREQUENCY,
        ticks(dt(2021, 3, 1)) - TICKS_PER_SECOND, ticks(dt(2021, 3, 1)), ticks(dt(2156, 2, 7, 6, 28, 15)),
        ticks(dt(2156, 2, 7, 6, 28, 16)), ticks(dt(9999, 12, 31)),
    ]


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    generator = random.Random(20240501)
    low = ticks(datetime.datetime(2019, 1, 1))
    high = ticks(datetime.datetime(2041, 1, 1))
    moments = [(t, n) for t in edge_moments() for n in (0, 1, -1, 2, 12)]
    moments += [(generator.randrange(low, high), generator.randrange(-30, 40)) for _ in range(count)]
    for t, n in moments:
        print(line(t, n))


if __name__ == "__main__":
    main()
