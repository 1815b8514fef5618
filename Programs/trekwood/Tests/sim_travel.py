"""trekwood sim travel: the sample party sets out on the first route and reaches its end, a line a day with the date
counting up one day at a time (checked with Python's datetime); --days stops early (0 at the start); bad options and bad content get
their exit codes."""

import datetime
import os
import re
import subprocess
import sys
import tempfile

PROGRAM, ROOT = sys.argv[1], sys.argv[2]
failures = []


def travel(*args):
    return subprocess.run([PROGRAM, "sim", "travel", *args], capture_output=True, text=True, timeout=600)


LINE = re.compile(r"^(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d)  progress ([\d.]+)/([\d.]+)  food (-?\d+)"
                  r"((?:  \d: health [-\d.]+ stamina [-\d.]+)+)  weather (\S+)$")

done = travel("--seed", "3")
if done.returncode != 0:
    failures.append("arrival: exit %d: %s" % (done.returncode, done.stderr))
lines = done.stdout.splitlines()
days = [LINE.match(line) for line in lines[:-1]]
if not lines or not lines[-1].startswith("arrived after ") or any(m is None for m in days):
    failures.append("unexpected output: %r" % (lines[:3] + lines[-2:],))
else:
    dates = [datetime.date(int(m[1]), int(m[2]), int(m[3])) for m in days]
    # The first line is the start and the last the arrival; each between ends a day, a day after the one before.
    steps = [(b - a).days for a, b in zip(dates[1:-1], dates[2:-1])]
    if any(step != 1 for step in steps):
        failures.append("dates do not rise a day at a time: %s" % dates)
    progress = [float(m[6]) for m in days]
    if progress != sorted(progress) or progress[-1] != float(days[-1][7]):
        failures.append("progress %s does not run up to the route's length" % progress)
    if len(re.findall(r"\d: health", days[0][9])) != 4:
        failures.append("not a party of four: %s" % lines[0])
    if int(lines[-1].split()[2]) != len(days) - 2:
        failures.append("the day count %s does not match %d day lines" % (lines[-1], len(days) - 2))

two = travel("--seed", "3", "--days", "2")
if two.returncode != 0 or len(two.stdout.splitlines()) != 3:
    failures.append("--days 2: exit %d, %r" % (two.returncode, two.stdout))
# No days travels none: the start line alone, the same line the whole journey starts with.
none = travel("--seed", "3", "--days", "0")
if none.returncode != 0 or none.stdout.splitlines() != lines[:1]:
    failures.append("--days 0: exit %d, %r (want the start line %r alone)" % (none.returncode, none.stdout, lines[:1]))
if travel("--days", "x").returncode != 2:
    failures.append("--days x is not bad usage")
with tempfile.TemporaryDirectory() as empty:
    broken = os.path.join(empty, "GameDB.json")
    with open(broken, "w") as f:
        f.write("{")
    if travel("--db", broken).returncode != 3:
        failures.append("an unreadable database is not exit 3")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
