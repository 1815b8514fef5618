#!/usr/bin/env python3
"""Test: the content make_large_gamedb.py writes passes `trekwood check`, at one row a table and at forty.

    python3 large_gamedb_checks.py TREKWOOD
"""

from __future__ import annotations

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def main(argv) -> int:
    if len(argv) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    trekwood = argv[0]
    failed = False
    with tempfile.TemporaryDirectory() as temp:
        for rows in (1, 40):
            content = os.path.join(temp, f"Content{rows}")
            subprocess.run([sys.executable, os.path.join(HERE, "make_large_gamedb.py"), "--rows", str(rows),
                            "--out", os.path.join(temp, f"GameDB{rows}.json"), "--content", content], check=True)
            run = subprocess.run([trekwood, "check", "--content", content], capture_output=True, text=True,
                                 timeout=600)
            if run.returncode != 0:
                failed = True
                faults = [line for line in (run.stdout + run.stderr).splitlines() if line.startswith("trekwood")]
                print(f"{rows} rows a table: check answered {run.returncode}:", *faults[:20], sep="\n  ")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
