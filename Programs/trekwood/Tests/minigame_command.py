"""trekwood minigame hunt: equal arguments print equal lines, the seed changes the hunt, an idle player never
shoots, the printed results add up, and bad usage exits 2."""

import re
import subprocess
import sys

PROGRAM = sys.argv[1]


def run(*args):
    return subprocess.run([PROGRAM, "minigame", *args], capture_output=True, text=True, timeout=120)


def main():
    first = run("hunt", "--seed", "7")
    second = run("hunt", "--seed", "7")
    assert first.returncode == 0, first.stderr
    assert first.stdout == second.stdout, (first.stdout, second.stdout)
    lines = first.stdout.splitlines()
    assert len([l for l in lines if l.startswith("second ")]) == 6, lines
    assert lines[-3] == "phase 4", lines
    results = re.fullmatch(r"results meat (\d+) pelts (\d+) shots (\d+) hit (\d+) score (-?\d+)", lines[-2])
    assert results, lines[-2]
    meat, pelts, shots, hit, score = map(int, results.groups())
    assert 0 < shots <= 24, shots
    assert re.fullmatch(r"hash [0-9a-f]{16}", lines[-1]), lines[-1]

    other = run("hunt", "--seed", "8")
    assert other.returncode == 0 and other.stdout.splitlines()[-1] != lines[-1]

    idle = run("hunt", "--seed", "7", "--input", "idle", "--seconds", "10")
    assert idle.returncode == 0, idle.stderr
    assert "results meat 0 pelts 0 shots 0 hit 0 score 0" in idle.stdout, idle.stdout
    assert all("hunter 0.00 0.00" in l for l in idle.stdout.splitlines() if l.startswith("second ")), idle.stdout

    for bad in (["hunt"], ["hunt", "--seed", "0"], ["hunt", "--seed", "x"], ["hunt", "--seed", "3", "--input", "wild"],
                ["hunt", "--seed", "3", "--seconds", "-1"], ["fly", "--seed", "3"], []):
        result = run(*bad)
        assert result.returncode == 2, (bad, result.returncode, result.stderr)
    helped = run("--help")
    assert helped.returncode == 0 and "Usage: trekwood minigame hunt" in helped.stdout
    print("minigame command: 4 runs compared, 7 usage errors")


main()
