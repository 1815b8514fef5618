#!/usr/bin/env python3
"""Independent figures for GameModeContentQueriesTests: the days to the next location, the wagon damage
percentages and the waypoint connection progress, computed from their definitions in the game's single precision.

The test hands over its fixture rows and its cases and compares the lines printed by answer() with its own:
    answer(paces, route_miles, days_cases, damage_cases, segment_cases) -> str
"""
import math

import numpy as np

f32 = np.float32


def days_to_next(paces, route_miles, current_pace, progress, time_of_day, asked, arrived):
    """Whole days still needed after today at pace `asked`; paces maps a row to (start h, start m, end h, end m,
    miles an hour)."""
    if arrived:
        return 0
    remaining = f32(route_miles) - f32(progress)
    if current_pace in paces:
        sh, sm, eh, em, speed = paces[current_pace]
        begin, end = sh * 3600 + sm * 60, eh * 3600 + em * 60
        t = max(time_of_day, begin)
        if t < end:  # what is left of today's travel window
            remaining = remaining - f32(speed) * f32(end - t) / f32(3600)
            if remaining < 0:
                return 0
    if asked not in paces:
        return 0
    sh, sm, eh, em, speed = paces[asked]
    hours = f32((((eh - sh) * 3600 + (em - sm) * 60) % 2**32) // 3600)
    if not f32(speed) > 0 or not hours > 0:
        return 0  # a pace that never gets anywhere has no estimate
    return max(0, math.ceil(float(remaining / f32(speed) / hours)))


def damage_percent(weakened, exposed, limit):
    if limit == 0:
        return 0, 0
    return weakened * 100 // limit, exposed * 100 // limit


def segment_progress(progress, start, end):
    length = f32(end) - f32(start)
    if length == 0:
        return 0.0
    value = (f32(progress) - f32(start)) / length
    return float(value) if math.isfinite(value) else 0.0


def answer(paces, route_miles, days_cases, damage_cases, segment_cases):
    lines = []
    for progress, time_of_day, current, asked, arrived in days_cases:
        days = days_to_next(paces, route_miles, current, progress, time_of_day, asked, arrived)
        lines.append("days %.9g %d %d %d %d: %d" % (progress, time_of_day, current, asked, arrived, days))
    for weakened, exposed, disabled, limit in damage_cases:
        lines.append("damage %d %d %d %d: %d %d" % ((weakened, exposed, disabled, limit)
                                                   + damage_percent(weakened, exposed, limit)))
    for progress, start, end in segment_cases:
        lines.append("segment %.9g %.9g %.9g: %.9g" % (progress, start, end, segment_progress(progress, start, end)))
    return "\n".join(lines) + "\n"
