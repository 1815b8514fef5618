"""The command line's conventions under trekwood: "--" ends the options, "-" is standard input where a command reads
one file (and a standard input larger than an input may be is refused), every error line names its command once,
the content folder defaults to the current folder's Content/, and test-events says its finding on standard output
alone.

Usage: conventions.py TREKWOOD CONTENT
"""
import os
import subprocess
import sys
import tempfile

PROGRAM, CONTENT = os.path.abspath(sys.argv[1]), sys.argv[2]
failures = []


def check(condition, what, output=""):
    if not condition:
        failures.append("%s\n%s" % (what, output[-1500:]))


def run(args, stdin=None, data=None):
    return subprocess.run([PROGRAM, *args], input=data, stdin=stdin, capture_output=True, timeout=600)


def text(done):
    return done.stdout.decode("utf-8", "replace") + done.stderr.decode("utf-8", "replace")


# "--" ends the options: what follows is positional, "-x" and "--help" too.
for word in ("-x", "--help", "--"):
    done = run(["text", "split", "--", word])
    check(done.returncode == 0 and done.stdout.decode().startswith('"%s" ' % word), "text split -- %s" % word,
          text(done))
done = run(["text", "split", "--", "a", "b"])
check(done.returncode == 2 and b"split takes one text" in done.stderr, "after --, two words are two", text(done))

with tempfile.TemporaryDirectory() as folder:
    save = os.path.join(folder, "GameSave.json")
    done = run(["save", "new", save, "--content", CONTENT])
    check(done.returncode == 0 and os.path.isfile(save), "save new", text(done))
    with open(save, "rb") as f:
        save_bytes = f.read()
    script = os.path.join(folder, "script.txt")
    with open(script, "w") as f:
        f.write("step 50\n")
    with open(script, "rb") as f:
        script_bytes = f.read()

    trail = os.path.join(CONTENT, "DBStepTracker", "StepTrackerDB.json")
    with open(trail, "rb") as f:
        trail_bytes = f.read()

    # "-" reads standard input, whatever it is (a pipe here, a file there): the answer is the file's.
    for args, path, data in ((["save", "check"], save, save_bytes), (["save", "details"], save, save_bytes),
                             (["save", "stats"], save, save_bytes), (["sim", "run"], script, script_bytes),
                             (["steps", "--distance", "5", "--db"], trail, trail_bytes)):
        named = run(args + [path, "--content", CONTENT])
        piped = run(args + ["-", "--content", CONTENT], data=data)
        with open(path, "rb") as f:
            redirected = run(args + ["-", "--content", CONTENT], stdin=f)
        same = [line.replace(path.encode(), b"-") for line in named.stdout.splitlines()]
        for way, done in (("a pipe", piped), ("a file", redirected)):
            check(done.returncode == named.returncode and done.stdout.splitlines() == same,
                  "%s - from %s answers as %s does" % (" ".join(args), way, path), text(done) + text(named))

    # save edit - reads standard input through the same reader: the edited text goes to standard output (what the
    # edit says to stderr), as -o - writes it from the file, or to the file -o names.
    edit = ["save", "edit", "-", "set-gallery-tokens", "9", "--now", "2024-05-01T12:00:00Z", "--content", CONTENT]
    named = run(["save", "edit", save, *edit[3:], "-o", "-"])
    piped = run(edit, data=save_bytes)
    edited = os.path.join(folder, "edited.json")
    into = run(edit + ["-o", edited], data=save_bytes)
    check(piped.returncode == 0 and piped.stdout == named.stdout and b'"GalleryTokens": 9' in piped.stdout and
          b"written" in piped.stderr, "save edit - answers on standard output as -o - does", text(piped) + text(named))
    with open(edited, "rb") as f:
        check(into.returncode == 0 and f.read() == named.stdout, "save edit - -o FILE", text(into))
    with open(save, "rb") as f:
        check(f.read() == save_bytes, "save edit - leaves the file it was fed from")

    # A savegame container through standard input decodes as the file does.
    container = os.path.join(folder, "save.sav")
    record = os.path.join(folder, "record.json")
    with open(record, "w") as f:
        f.write('{"Data": "a text"}')
    done = run(["savegame", "encode", "-", container, "--key-text", "k"], data=b'{"Data": "a text"}')
    check(done.returncode == 0 and os.path.isfile(container), "savegame encode - FILE", text(done))
    named = run(["savegame", "decode", container, "--key-text", "k"])
    with open(container, "rb") as f:
        piped = run(["savegame", "decode", "-", "--key-text", "k"], data=f.read())
    check(named.returncode == 0 and piped.returncode == 0 and piped.stdout == named.stdout and b"a text" in piped.stdout,
          "savegame decode - answers as the file does", text(piped) + text(named))

# Standard input beyond the bound is refused, not read on: exit 3 and the reason, naming the command once.
for args in (["save", "check", "-"], ["save", "edit", "-", "set-gallery-tokens", "1"]):
    done = run(args + ["--content", CONTENT], data=b" " * ((64 << 20) + 1))
    check(done.returncode == 3 and done.stderr.decode() ==
          "trekwood: save: cannot read the save: standard input holds more than 64 MiB, more than an input may\n",
          "an oversized standard input to %s" % " ".join(args[:2]), text(done))

# Two "-" of one command cannot both have standard input: the second is refused, not read as empty.
done = run(["sim", "run", "-", "--db", "-", "--content", CONTENT], data=b"step 5\n")
check(done.returncode == 3 and b"cannot read standard input twice" in done.stderr, "sim run - --db -", text(done))

# Every command's error line names it once, whoever printed it.
for args, said in ((["save", "check", "/no/such/save.json"],
                    "trekwood: save: cannot read the save: cannot read '/no/such/save.json': No such file or directory\n"),
                   (["sim", "info", "--scenario", "A"],
                    "trekwood: sim: Failed to init simulation: scenario 'A' is the null scenario\n"),
                   (["event", "--file", "/no/such.json"],
                    "trekwood: event: cannot read '/no/such.json': No such file or directory\n")):
    done = run(args + ["--content", CONTENT])
    check(done.stderr.decode().endswith(said) and done.returncode != 0, " ".join(args), text(done))

# Without --content, the content folder is the current folder's Content/ when it has one, else the checkout's; the
# check's first line names the one it read.
with tempfile.TemporaryDirectory() as folder:
    own = os.path.join(os.path.realpath(folder), "Content")
    os.makedirs(os.path.join(own, "DB"))
    env = {k: v for k, v in os.environ.items() if k != "TREKWOOD_CONTENT_DIR"}
    for where, args, read in ((folder, [], own + "/"), (folder, ["--content", CONTENT], CONTENT),
                              (os.path.join(folder, "DB"), [], os.path.dirname(os.path.abspath(CONTENT)) + "/Content/")):
        os.makedirs(where, exist_ok=True)
        done = subprocess.run([PROGRAM, "check", *args], cwd=where, env=env, capture_output=True, timeout=600)
        first = done.stdout.decode().split("\n", 1)[0]
        check(first.rstrip("/") == "Content: " + read.rstrip("/"), "check %s from %s reads %s" % (args, where, read),
              first + text(done)[-300:])
# An argument echoed in an error line shows a byte of no UTF-8 sequence, a control character and '\\' escaped, never
# raw, whatever the command; valid UTF-8 shows as it is.
for args, said in ((["row", "Items", b"\xff\x1b", "--content", CONTENT], b"no row '\\xFF\\x1B' in Items"),
                   (["row", "Items", b"a\\b", "--content", CONTENT], b"no row 'a\\\\b' in Items"),
                   (["row", "Items", "Trail\u00e9", "--content", CONTENT], "no row 'Trail\u00e9' in Items".encode()),
                   (["sim", "random", "--count", b"9\xff"], b"--count takes a whole number from 0 to 1000000, not '9\\xFF'"),
                   (["event", b"No\x07Such", "--content", CONTENT], b"'No\\x07Such'")):
    done = run(args)
    check(done.returncode == 2 and said in done.stderr and b"\xff" not in done.stderr and b"\x1b" not in done.stderr
          and b"\x07" not in done.stderr, "escaped echo: %r" % args, text(done))

# test-events: the report is its answer, on standard output once; nothing of it on standard error.
done = run(["test-events", "--content", CONTENT])
check(done.returncode == 0 and b"\nEventTester: " in b"\n" + done.stdout and b"EventTester" not in done.stderr,
      "test-events says its finding once, on standard output", text(done))

for failure in failures:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
