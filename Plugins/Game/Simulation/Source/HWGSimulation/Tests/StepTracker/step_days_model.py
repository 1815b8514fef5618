"""An independent model of the step data's local days and weeks, by Python's datetime.

argv: the fetch's end (ISO, UTC) and the local offset in minutes; stdin: one record a line, "KIND ISO VALUE" with
KIND steps, walk, wheel or pushes. Prints the totals, the eight days (today first) and both weeks as the C++ test
prints its aggregate."""
import datetime as dt
import math
import sys

end = dt.datetime.fromisoformat(sys.argv[1])
offset = dt.timedelta(minutes=int(sys.argv[2]))
local_end = end + offset
midnight = lambda moment: dt.datetime.combine(moment.date(), dt.time())
window = midnight(local_end - dt.timedelta(days=7))
today = midnight(local_end)
this_week = today - dt.timedelta(days=(today.weekday() + 1) % 7)
last_week = this_week - dt.timedelta(days=7)

fields = ("steps", "distance", "walk", "wheel", "pushes")
totals = dict.fromkeys(fields, 0)
days = [dict.fromkeys(fields, 0) for _ in range(8)]
weeks = {"this": [0, 0], "last": [0, 0]}
for line in sys.stdin.read().split("\n"):
    if not line.strip():
        continue
    kind, when, value = line.split()
    local = dt.datetime.fromisoformat(when) + offset
    value = float(value)
    day = days[7 - (local - window).days] if local >= window else None
    if kind in ("steps", "pushes"):
        count = math.floor(value + 0.5)
        for target in filter(None, (totals, day)):
            target[kind] += count
        continue
    if value <= 0:
        continue
    for target in filter(None, (totals, day)):
        target["distance"] += value
        target[kind] += value
    week = "this" if local >= this_week else "last" if local >= last_week else None
    if week:
        weeks[week][0] |= 1 << local.weekday()
        weeks[week][1] += value

show = lambda t: " ".join(f"{name}={t[name]:g}" for name in fields)
print("total", show(totals))
for index, day in enumerate(days):
    print(f"day{index}", show(day))
for name in ("last", "this"):
    bits, distance = weeks[name]
    active = bin(bits).count("1")
    print(f"{name} days={bits} distance={distance:g} average={distance / active if active else 0:g}")
