#!/usr/bin/env python3
"""Gathers the figure lines the benchmarks print ("bench-figure", name, measured, bound, target, verdict, split by
tabs) from their saved outputs into one table, and with --json FILE writes the same rows as JSON.

A verdict is "met", "over", "not measured" (filtered out or not run) or "failed" (its subject did not load, parse or
run). A benchmark that Google Benchmark reports as stopped with an error ("ERROR OCCURRED") is listed after the table
too, whether or not its program reported a figure for it, and in the JSON as a row of its own with the verdict
"failed" and no figure.

Usage: bench_table.py [--json FILE] OUTPUT...   (each OUTPUT is one benchmark's saved output, named after it)
Exits 1 when a figure is over its target or failed, or a benchmark stopped with an error.
"""
import argparse
import json
import os
import re
import sys

# Google Benchmark's console line for a benchmark that called SkipWithError.
ERROR_LINE = re.compile(r"^(\S+)\s+ERROR OCCURRED: '(.*)'\s*$")

parser = argparse.ArgumentParser()
parser.add_argument("--json", metavar="FILE")
parser.add_argument("outputs", nargs="*")
args = parser.parse_args()

rows = []
errors = []
for path in args.outputs:
    program = os.path.basename(path)
    with open(path, encoding="utf-8", errors="replace") as out:
        for line in out:
            line = line.rstrip("\n")
            stopped = ERROR_LINE.match(line)
            if stopped:
                errors.append({"benchmark": program, "run": stopped.group(1), "error": stopped.group(2)})
                continue
            parts = line.split("\t")
            if len(parts) != 6 or parts[0] != "bench-figure":
                continue
            _, name, measured, bound, target, verdict = parts
            rows.append({"benchmark": program, "figure": name, "measured": float(measured), "bound": bound,
                         "target": float(target), "verdict": verdict})

print("== Every figure against its target (each measured against its bare baseline in the same run)")
if rows:
    width = max(len(f"{row['benchmark']} {row['figure']}") for row in rows)
    print(f"{'Figure':<{width}}  {'Measured':>9}  {'Target':<17}  Verdict")
    for row in rows:
        name = f"{row['benchmark']} {row['figure']}"
        measured = "-" if row["verdict"] in ("not measured", "failed") else f"{row['measured']:#.3g}"
        print(f"{name:<{width}}  {measured:>9}  {row['bound'] + ' ' + format(row['target'], 'g'):<17}  "
              f"{row['verdict']}")
else:
    print("No figures were reported.")
if errors:
    print("Stopped with an error:")
    for error in errors:
        print(f"  {error['benchmark']} {error['run']}: {error['error']}")
over = sum(row["verdict"] == "over" for row in rows)
failed = sum(row["verdict"] == "failed" for row in rows)
print(f"{len(rows) - over - failed} of {len(rows)} figures met or not measured, {over} over, {failed} failed; "
      f"{len(errors)} benchmark runs stopped with an error")
if args.json:
    with open(args.json, "w", encoding="utf-8") as out:
        json.dump(rows + [{"benchmark": error["benchmark"], "figure": None, "run": error["run"], "measured": None,
                           "bound": None, "target": None, "verdict": "failed", "error": error["error"]}
                          for error in errors], out, indent=1)
        out.write("\n")
sys.exit(1 if over or failed or errors else 0)
