"""The records of a finished sample journey read alike everywhere: after `trekwood play --save-dir`, the high score
that `save details` gives the main trail is the one `save stats` gives the main trail's scenario type, and no other
type (the fishing journey's, the weekly challenge's, ...) shows the journey's records.

    sample_records.py PROGRAM CONTENT
"""

import os
import re
import subprocess
import sys
import tempfile

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]


def run(*args):
    result = subprocess.run([PROGRAM, *args, "--content", CONTENT], capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        print(f"FAIL: {' '.join(args)} exits {result.returncode}")
        print(result.stdout + result.stderr)
        sys.exit(1)
    return result.stdout


with tempfile.TemporaryDirectory() as folder:
    run("play", "--save-dir", folder, "--quiet")
    save = os.path.join(folder, "GameSave.json")
    details = run("save", "details", save)
    stats = run("save", "stats", save)
    main = re.search(r"^main trail: high score (\d+), 1 successful attempts", details, re.M)
    # "  <type>: <n> attempts, ...; high score total <n> (...)", one line a scenario type.
    types = {name: (int(attempts), int(total)) for name, attempts, total in
             re.findall(r"^  (\w+): (\d+) attempts, .*; high score total (-?\d+) \(", stats, re.M)}
    problems = []
    if not main or int(main.group(1)) <= 0:
        problems.append("save details names no high score of a finished main trail")
    played = {name: value for name, value in types.items() if value != (0, 0)}
    if main and list(played.values()) != [(1, int(main.group(1)))]:
        problems.append(f"the types with records are {played}, where one type holds 1 attempt and the main "
                        f"trail's {main.group(1)}")
    if problems:
        print("FAIL: " + "; ".join(problems))
        print(details + stats)
        sys.exit(1)
    print(f"ok: the main trail's high score {main.group(1)} under {next(iter(played))}, {len(types) - 1} other types "
          "without records")
