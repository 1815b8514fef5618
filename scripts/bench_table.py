#!/usr/bin/env python3
"""Gathers the figure lines the benchmarks print ("bench-figure", name, measured, bound, target, verdict, split by
tabs) from their saved outputs into one table, and with --json FILE writes the same rows as JSON.

Usage: bench_table.py [--json FILE] OUTPUT...   (each OUTPUT is one benchmark's saved output, named after it)
Exits 1 when a figure is over its target.
"""
import argparse
import json
import os
import sys

parser = argparse.ArgumentParser()
parser.add_argument("--json", metavar="FILE")
parser.add_argument("outputs", nargs="*")
args = parser.parse_args()

rows = []
for path in args.outputs:
    program = os.path.basename(path)
    with open(path, encoding="utf-8", errors="replace") as out:
        for line in out:
            parts = line.rstrip("\n").split("\t")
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
        measured = "-" if row["verdict"] == "not measured" else f"{row['measured']:#.3g}"
        print(f"{name:<{width}}  {measured:>9}  {row['bound'] + ' ' + format(row['target'], 'g'):<17}  "
              f"{row['verdict']}")
else:
    print("No figures were reported.")
over = sum(row["verdict"] == "over" for row in rows)
print(f"{len(rows) - over} of {len(rows)} figures met or not measured, {over} over")
if args.json:
    with open(args.json, "w", encoding="utf-8") as out:
        json.dump(rows, out, indent=1)
        out.write("\n")
sys.exit(1 if over else 0)
