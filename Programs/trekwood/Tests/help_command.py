"""The help of trekwood: `trekwood --help` a short list of the commands, play first, and each command's own help,
asked any of three ways, the same text within 100 columns with its exit codes and examples; every example runs as
written from the repository's root.

Usage: help_command.py TREKWOOD ROOT
"""
import concurrent.futures
import os
import re
import shlex
import subprocess
import sys
import tempfile

PROGRAM, ROOT = os.path.abspath(sys.argv[1]), sys.argv[2]
WIDTH = 100
# Examples that need what a test cannot give them here: they are checked for their command name, and their help must
# say how to get it first.
NEEDS = {"services": "tessel_stub.py", "tessel": "tessel_stub.py"}
failures = []


def check(condition, what, detail=""):
    if not condition:
        failures.append(what + (": " + detail if detail else ""))


def run(*args, **kwargs):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=600, **kwargs)


def section(lines, heading):
    """The indented lines under a heading, to the next blank line."""
    if heading not in lines:
        return []
    body = []
    for line in lines[lines.index(heading) + 1:]:
        if not line.strip():
            break
        body.append(line)
    return body


listing = run("--help")
lines = listing.stdout.splitlines()
check(listing.returncode == 0 and not listing.stderr, "trekwood --help", listing.stderr)
check(all(len(line) <= WIDTH for line in lines), "trekwood --help within 100 columns",
      "\n".join(line for line in lines if len(line) > WIDTH))
commands = [line.split()[0] for line in lines if re.match(r"  [a-z][a-z-]*  +\S", line)]
check(len(commands) > 20 and len(set(commands)) == len(commands), "each command listed once", " ".join(commands))
check(commands[0] == "play" and "check" in commands[:5], "play first, check soon after", " ".join(commands))
check(len(lines) < 2 * len(commands), "one line a command", "%d lines for %d commands" % (len(lines), len(commands)))

examples = []
with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
    helps = list(pool.map(lambda command: [run(command, "--help"), run(command, "-h"), run("help", command)],
                          commands))
for command, asked in zip(commands, helps):
    out = asked[0].stdout
    check(all(done.returncode == 0 and not done.stderr and done.stdout == out for done in asked),
          command + ": --help, -h and help give the same help", " | ".join(done.stderr for done in asked))
    helped = out.splitlines()
    check(all(len(line) <= WIDTH for line in helped), command + ": within 100 columns",
          "\n".join(line for line in helped if len(line) > WIDTH))
    codes = [re.match(r"  ([0-4])  \S", line) for line in section(helped, "Exit codes:")]
    listed = [int(code.group(1)) for code in codes if code]
    check(listed == sorted(set(listed)) and {0, 2} <= set(listed), command + ": its exit codes, 0 and 2 among them",
          repr(listed))
    if command in NEEDS:
        check(NEEDS[command] in out.replace("\n", " "), command + ": its help says what its example needs first",
              NEEDS[command])
    shown = section(helped, "Example:") or section(helped, "Examples:")
    check(bool(shown), command + ": an example")
    for example in shown:
        words = shlex.split(example)
        check(words[:2] == ["trekwood", command], command + ": an example of itself", example)
        examples.append((command, words))

# A command's job named with --help: the job's own help, still the command's exit codes and examples.
raft = run("minigame", "raft", "--help").stdout
check("Usage: trekwood minigame raft" in raft and "Usage: trekwood minigame hunt" not in raft and "Exit codes:" in raft,
      "minigame raft --help", raft)
hunt_and_raft = run("minigame", "--help").stdout
check("Usage: trekwood minigame hunt" in hunt_and_raft and "Usage: trekwood minigame raft" in hunt_and_raft,
      "minigame --help documents every job")

# Every example as a user types it at the root: here a folder of its own whose Content/ is the repository's, so
# that what the examples write stays out of the tree, and a user folder of its own.
with tempfile.TemporaryDirectory() as work:
    os.symlink(os.path.join(ROOT, "Content"), os.path.join(work, "Content"))
    env = dict(os.environ, TREKWOOD_USER_DIR=os.path.join(work, "user"), XDG_DATA_HOME=os.path.join(work, "data"))

    def play(words):
        return run(*words[1:], cwd=work, env=env)

    # Examples of one command run in order (save check reads what save new wrote); commands at once.
    by_command = {}
    for command, words in examples:
        if command not in NEEDS:
            by_command.setdefault(command, []).append(words)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        done = pool.map(lambda runs: [(words, play(words)) for words in runs], by_command.values())
        for results in done:
            for words, result in results:
                check(result.returncode == 0, "example '%s' exits 0" % shlex.join(words),
                      "exit %d: %s" % (result.returncode, result.stderr.strip()[-400:]))

for failure in failures:
    print("FAIL: " + failure)
print("%d commands, %d examples" % (len(commands), len(examples)))
sys.exit(1 if failures else 0)
