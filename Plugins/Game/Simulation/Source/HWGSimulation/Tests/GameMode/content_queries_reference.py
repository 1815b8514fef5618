#!/usr/bin/env python3
"""Independent figures for GameModeContentQueriesTests: the days to the next location, the wagon damage
percentages and the waypoint connection progress over the same fixture rows, computed from their definitions."""
import math

PACES = {  # row: (start h, start m, end h, end m, miles an hour)
    0: (8, 0, 18, 0, 2.0),
    1: (7, 30, 20, 15, 3.0),
    2: (6, 0, 6, 0, 2.5),
    3: (9, 0, 17, 0, 0.0),
}
ROUTE_MILES = 100.0
CURRENT_PACE = 0


def days_to_next(progress, time_of_day, asked, arrived=False):
    if arrived:
        return 0
    remaining = ROUTE_MILES - progress
    sh, sm, eh, em, speed = PACES[CURRENT_PACE]
    begin, end = sh * 3600 + sm * 60, eh * 3600 + em * 60
    t = max(time_of_day, begin)
    if t < end:
        remaining -= speed * (end - t) / 3600
        if remaining < 0:
            return 0
    sh, sm, eh, em, speed = PACES[asked]
    hours = (((eh - sh) * 3600 + (em - sm) * 60) % 2**32) // 3600
    if speed <= 0 or hours <= 0:
        return 0  # a pace that never gets anywhere has no estimate
    return max(0, math.ceil(remaining / speed / hours))


def damage_percent(cells, limit):
    if limit == 0:
        return 0, 0
    return cells.count(1) * 100 // limit, cells.count(2) * 100 // limit


def segment_progress(progress, start, end):
    return 0.0 if end == start else (progress - start) / (end - start)


if __name__ == "__main__":
    for case in [(10, 12 * 3600, 1), (10, 6 * 3600, 0), (10, 19 * 3600, 1), (95, 12 * 3600, 0), (40, 12 * 3600, 0),
                 (10, 12 * 3600, 2), (10, 12 * 3600, 3)]:
        print("days", case, days_to_next(*case))
    print("days arrived", days_to_next(10, 12 * 3600, 1, arrived=True))
    for cells, limit in [([1, 1, 2] + [0] * 9, 4), ([1, 2, 2, 2, 1] + [0] * 7, 4), ([1, 2, 2] + [0] * 9, 3),
                         ([1, 2] + [0] * 10, 0)]:
        print("damage", limit, damage_percent(cells, limit))
    print("segment", segment_progress(52.0, 40.0, 70.0), segment_progress(52.0, 40.0, 40.0))
