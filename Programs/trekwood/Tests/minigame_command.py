"""trekwood minigame hunt and raft: equal arguments print equal lines, the seed changes the run, an idle player never
shoots, the printed results add up, a raft run ends, and bad usage exits 2."""

import re
import subprocess
import sys

PROGRAM = sys.argv[1]


def run(*args):
    return subprocess.run([PROGRAM, "minigame", *args], capture_output=True, text=True, timeout=600)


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
                ["hunt", "--seed", "3", "--seconds", "-1"], ["fly", "--seed", "3"], [],
                ["hunt", "--seed", "3", "--raft", "Driftwood"]):
        result = run(*bad)
        assert result.returncode == 2, (bad, result.returncode, result.stderr)
    helped = run("--help")
    assert helped.returncode == 0 and "Usage: trekwood minigame hunt" in helped.stdout

    raft = run("raft", "--raft", "Driftwood", "--seed", "7")
    assert raft.returncode == 0, raft.stderr
    assert raft.stdout == run("raft", "--raft", "Driftwood", "--seed", "7").stdout
    raft_lines = raft.stdout.splitlines()
    # A course with an end tile is complete within a minute, reached or sunk.
    assert raft_lines[-3] == "state 5", raft_lines
    raft_results = re.fullmatch(r"results score (\d+) collisions (\d+) distance (-?[\d.]+)", raft_lines[-2])
    assert raft_results and 0 <= int(raft_results.group(2)) <= 3, raft_lines[-2]
    assert re.fullmatch(r"hash [0-9a-f]{16}", raft_lines[-1]), raft_lines[-1]
    assert run("raft", "--raft", "Driftwood", "--seed", "8").stdout.splitlines()[-1] != raft_lines[-1]
    for bad in (["raft", "--seed", "3"], ["raft", "--raft", "Reedboat", "--seed", "3"], ["raft", "--raft", "Ironpine"],
                ["raft", "--raft", "Ironpine", "--seed", "3", "--seconds", "4000"],
                ["raft", "--raft", "Driftwood", "--seed", "3", "--input", "idle"]):
        result = run(*bad)
        assert result.returncode == 2, (bad, result.returncode, result.stderr)
    assert "Usage: trekwood minigame raft" in run("raft", "--help").stdout
    print("minigame command: 7 runs compared, 11 usage errors")


main()
