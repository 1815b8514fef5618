"""The help of trekwood: `trekwood --help` a short list of the commands, play first, and each command's own help,
asked any of three ways, the same text within 100 columns with its exit codes and examples; every example runs as
written from the repository's root (and shows what it is there to show); every usage error is one line naming its
command and the hint; "-" stands for standard input and output wherever a command reads or writes one file.

Usage: help_command.py TREKWOOD ROOT
"""
import concurrent.futures
import os
import re
import shlex
import shutil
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

# What an example must show beyond its exit code, by its command: the case the example is there to show.
SHOWS = {"platform": (r"^Device mapping: \[IOSDeviceMappings\] \S+=\S+$", "a device profile picked by a mapping")}
for command, words in examples:
    if command in SHOWS and command not in NEEDS:
        pattern, what = SHOWS[command]
        done = run(*words[1:], cwd=ROOT)
        check(re.search(pattern, done.stdout, re.M) is not None, "example '%s' shows %s" % (shlex.join(words), what),
              done.stdout[-400:])

# Usage errors: one line "trekwood: CMD: ..." (or "trekwood: CMD JOB: ...") and the hint to the command's help,
# whatever went wrong.
USAGE_ERRORS = [
    (["save"], None), (["save", "new"], "new needs the save FILE"), (["savegame", "decode"], None),
    (["savegame", "encode", "r.json"], None), (["analytics"], None), (["play", "-x"], "unexpected argument '-x'"),
    (["ui", "render"], None), (["ui", "render", "x.json"], "--out"), (["ui"], None),
    (["sim", "info", "-x"], "unexpected argument '-x'"), (["savegame", "list", "-x"], "unexpected argument '-x'"),
    (["minigame", "hunt", "--seed", "1", "-x"], "unexpected argument '-x'"), (["minigame", "hunt"], "--seed"),
    (["minigame", "raft"], "--seed"), (["minigame"], None), (["tessel", "asset"], "NAME and the FILE"),
    (["tessel", "asset", "maps/north.json"], "FILE"), (["check", "--bogus"], "unknown option '--bogus'"),
]
for args, said in USAGE_ERRORS:
    done = run(*args)
    lines = done.stderr.splitlines()
    named = ("trekwood: %s: " % args[0],) + (("trekwood: %s %s: " % tuple(args[:2]),) if len(args) > 1 else ())
    check(done.returncode == 2 and len(lines) == 2 and lines[0].startswith(named) and
          lines[1] == "Try 'trekwood %s --help'." % args[0] and (said is None or said in lines[0]),
          "trekwood %s: one error line 'trekwood: %s: ...'%s and the hint" % (
              shlex.join(args), args[0], " saying %r" % said if said else ""), "exit %d: %r" % (done.returncode, lines))

# "-" for every command's one input file (standard input) and one output file (standard output). A reader answers
# as it does for the file by its name (its own name aside); a writer's standard output holds the file's bytes. IN
# and OUT stand for the file; the third field names the file a reader is given.
with tempfile.TemporaryDirectory() as work:
    content = os.path.join(ROOT, "Content")
    save, script, record, container = (os.path.join(work, name) for name in
                                       ("GameSave.json", "script.txt", "record.json", "save.sav"))
    stats = os.path.join(work, "globalStats.json")
    check(run("save", "new", save).returncode == 0, "save new writes the save the rows read")
    # A name that is no script's key: its id is then the count of scripts, as standard input's is.
    sample_event = os.path.join(work, "Sample.json")
    shutil.copy(os.path.join(content, "Events", "WillowFord.json"), sample_event)
    for path, text in ((script, "step 50\n"), (record, '{"Data": "a text"}'),
                       (stats, '{"version": 2, "metrics": {"MoneySpent": {"TimeSpan": "Total", "Value": 1250}}, '
                               '"community_goal": []}')):
        with open(path, "w") as f:
            f.write(text)
    check(run("savegame", "encode", record, container, "--key-text", "k").returncode == 0,
          "savegame encode writes the container the rows read")
    db = os.path.join(content, "DB", "GameDB.json")
    stub = os.path.join(ROOT, "Plugins/Platform/VellmarkTessel/Tests/tessel_stub.py")
    STREAMS = [
        (["save", "check", "IN"], save), (["save", "details", "IN"], save), (["save", "stats", "IN"], save),
        (["save", "notifications", "IN", "--from", "2024-06-01T00:00:00Z", "--to", "2024-06-08T00:00:00Z"], save),
        (["save", "edit", "IN", "set-gallery-tokens", "5", "-o", os.path.join(work, "edited.json")], save),
        (["savegame", "decode", "IN", "--key-text", "k"], container),
        (["savegame", "encode", "IN", os.path.join(work, "again.sav"), "--key-text", "k"], record),
        (["sim", "run", "IN"], script),
        (["steps", "--distance", "5", "--now", "2024-06-01T12:00:00Z", "--db", "IN"],
         os.path.join(content, "DBStepTracker", "StepTrackerDB.json")),
        (["event", "--file", "IN"], sample_event),
        (["live", "--now", "2024-05-01T12:00:00Z", "--stats", "IN"], stats),
        (["play", "--load", "IN", "--quiet"], save),
        (["check", "--db", "IN"], db), (["row", "Items", "A", "--db", "IN"], db),
        (["live", "--now", "2024-05-01T12:00:00Z", "--db", "IN"], db), (["sim", "info", "--db", "IN"], db),
        (["play", "--db", "IN", "--max-days", "1", "--quiet"], db), (["stats", "--file", "IN"], stats),
        (["stats", "--file", stats, "--db", "IN"], db),
        (["ui", "render", "IN", "--out", os.path.join(work, "rows.png")],
         os.path.join(content, "UI", "WrapBoxRows.json")),
        (["ui", "animate", "IN", "--fps", "2"], os.path.join(content, "UI", "TweenBackSize.json")),
        (["ui", "texts", "IN"], os.path.join(content, "UI", "WrapBoxRows.json")),
        (["particles", "describe", "IN"], os.path.join(content, "UIParticles", "Embers.json")),
        (["particles", "simulate", "IN", "--frames", "64", "--fps", "64", "--seed", "1"],
         os.path.join(content, "UIParticles", "Steady8.json")),
        (["media", "IN"], os.path.join(content, "aumbra", "media", "click.wav")),
        (["save", "new", "OUT"], None), (["savegame", "encode", record, "OUT", "--key-text", "k"], None),
        (["sim", "run", script, "--log", "OUT"], None), (["play", "--max-days", "1", "--log", "OUT"], None),
        (["ui", "render", os.path.join(content, "UI", "WrapBoxRows.json"), "--out", "OUT"], None),
        (["sound", "tone", "--seconds", "0.1", "--out", "OUT"], None),
        (["sound", "render", "--bank", os.path.join(content, "aumbra", "demo.aumbrabnk"), "--action", "play_tone",
          "--seconds", "0.2", "--out", "OUT"], None),
        (["tessel", "asset", "globalStats.json", "OUT", "--client", "reader"], None),
    ]
    rules, log, user = (os.path.join(work, name) for name in ("rules.json", "log.jsonl", "user"))
    with open(rules, "w") as f:
        f.write("{}")
    os.makedirs(os.path.join(user, "Config"))
    server = subprocess.Popen(["/usr/bin/python3", stub, rules, log], stdout=subprocess.PIPE, text=True)
    try:
        with open(os.path.join(user, "Config", "Game.ini"), "w") as f:
            f.write("[Vellmark]\nOru=http://127.0.0.1:%d/\n" % int(server.stdout.readline().split()[1]))
        stream_env = dict(os.environ, TREKWOOD_USER_DIR=user)

        def answer(args, data=None):
            done = subprocess.run([PROGRAM, *args], input=data, capture_output=True, timeout=600, cwd=work,
                                  env=stream_env)
            # Log lines carry the time they were written: the rest of each is what must agree.
            return done.returncode, done.stdout, re.sub(rb"^\[[0-9.:-]+\]", b"", done.stderr, flags=re.M)

        def stream_row(row):
            args, named = row
            if named is not None:
                with open(named, "rb") as f:
                    data = f.read()
                by_name = answer([named if a == "IN" else a for a in args])
                piped = answer(["-" if a == "IN" else a for a in args], data)
                same = tuple(part.replace(named.encode(), b"-") if isinstance(part, bytes) else part
                             for part in by_name)
                return piped == same and b"cannot" not in piped[2], "%r, not %r" % (piped, same)
            target = os.path.join(work, "out-%d" % STREAMS.index(row))
            by_name = answer([target if a == "OUT" else a for a in args])
            piped = answer(["-" if a == "OUT" else a for a in args])
            with open(target, "rb") as f:
                wrote = f.read()
            # What a writer says of its file goes to standard error once standard output holds the file.
            return (piped[0] == by_name[0] and piped[1] == wrote and len(wrote) > 0,
                    "exit %d and %d, %d bytes out of %d: %r" % (by_name[0], piped[0], len(piped[1]), len(wrote),
                                                                piped[2][-300:]))

        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(stream_row, STREAMS))
    finally:
        server.terminate()
        server.wait()
    for (args, named), (held, detail) in zip(STREAMS, results):
        shown = " ".join("-" if a in ("IN", "OUT") else os.path.basename(a) if a.startswith((work, ROOT)) else a
                         for a in args)
        check(held, "trekwood %s: '-' %s" % (shown, "reads standard input" if named else "writes standard output"),
              detail)

for failure in failures:
    print("FAIL: " + failure)
print("%d commands, %d examples" % (len(commands), len(examples)))
sys.exit(1 if failures else 0)
