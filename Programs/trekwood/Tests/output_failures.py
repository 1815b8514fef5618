"""What trekwood cannot write is a failure, never success. Standard output that is closed or full is exit 3 with
the reason on stderr, after a command and after the help or the version alike; a reader that goes away ends the
program by SIGPIPE, as it ends any other. An output file that cannot be written whole (a full disk, here a file size
limit) leaves the old file byte for byte, names the path and the reason and exits 3; a pipe given as the output is
written in place and stays a pipe. Usage errors name the command once and point at its own help, and an input
file that is not there, or is a folder, is exit 3 with its reason.

Usage: output_failures.py TREKWOOD ROOT
"""
import os
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import threading

PROGRAM, ROOT = sys.argv[1], sys.argv[2]
CONTENT = os.path.join(ROOT, "Content")
failures = []


def check(condition, what, output=""):
    if not condition:
        failures.append("%s\n%s" % (what, output[-1500:]))


def run(args, stdout=subprocess.PIPE, preexec_fn=None):
    return subprocess.run([PROGRAM, *args], stdout=stdout, stderr=subprocess.PIPE, text=True, preexec_fn=preexec_fn,
                          timeout=600)


def file_size_limit(size):
    def limit():
        # Past the limit a write fails with EFBIG instead of raising SIGXFSZ: a disk that is full.
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


# Standard output closed, or a full device, under a command, the help and the version.
streams = [("closed", lambda: os.close(1), None, "Bad file descriptor")]
if os.path.exists("/dev/full"):
    streams.append(("full", None, "/dev/full", "No space left on device"))
for args in (["check", "--content", CONTENT], ["sim", "info"], ["play", "--json"], ["--help"], ["--version"],
             ["help", "sim"], ["tiles", "--help"], ["row", "--help"]):
    for name, close, device, reason in streams:
        with open(device or os.devnull, "w") as target:
            done = run(args, stdout=None if close else target, preexec_fn=close)
        # A command's error names the command; the program's own help and version have none to name, and a
        # command's help is named when the command prints it itself.
        command = None if args[0].startswith("--") else args[1] if args[0] == "help" else args[0]
        helps = "help" in args or "--help" in args
        said = ["trekwood: %scannot write standard output: %s\n" % (who, reason)
                for who in ([command + ": "] if command else []) + ([""] if helps or not command else [])]
        check(done.returncode == 3 and any(done.stderr.endswith(line) for line in said),
              "%s with standard output %s: exit %d" % (" ".join(args), name, done.returncode), done.stderr)

# A reader that stops after the first line: the program ends by SIGPIPE, saying nothing.
reader = subprocess.Popen([PROGRAM, "sim", "characters", "--count", "20000"], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
reader.stdout.readline()
reader.stdout.close()
said = reader.stderr.read().decode()
check(reader.wait(timeout=600) == -signal.SIGPIPE and said == "",
      "a closed pipe ends the program by SIGPIPE: %r" % reader.returncode, said)

def run_on_full_disk(args, path, old, limit):
    """Runs a command whose output file can grow to limit bytes only: it fails with exit 3 naming the path and the
    reason. Answers the run and whether the old file was kept byte for byte."""
    with open(path, "wb") as f:
        f.write(old)
    done = run(args, preexec_fn=file_size_limit(limit))
    with open(path, "rb") as f:
        kept = f.read() == old
    check(done.returncode == 3 and path in done.stderr and "File too large" in done.stderr,
          "%s on a full disk: exit %d" % (" ".join(args[:2]), done.returncode), done.stderr)
    return done, kept


with tempfile.TemporaryDirectory() as folder:
    fixture = os.path.join(CONTENT, "UI", "WrapBoxRows.json")

    # A render that cannot be written whole leaves the old PNG as it was, and no temporary beside it.
    out_dir = os.path.join(folder, "renders")
    os.makedirs(out_dir)
    png = os.path.join(out_dir, "rows.png")
    old = b"the old picture " * 64
    done, kept = run_on_full_disk(["ui", "render", fixture, "--out", png], png, old, 100)
    check(kept and os.listdir(out_dir) == ["rows.png"], "ui render keeps the old file whole",
          repr(os.listdir(out_dir)))
    done = run(["ui", "render", fixture, "--out", png])
    with open(png, "rb") as f:
        check(done.returncode == 0 and f.read(8) == b"\x89PNG\r\n\x1a\n", "ui render without a limit", done.stderr)

    # A pipe as the output gets the bytes and stays a pipe.
    fifo = os.path.join(folder, "picture.fifo")
    os.mkfifo(fifo)
    got = []
    drain = threading.Thread(target=lambda: got.append(open(fifo, "rb").read()))
    drain.start()
    done = run(["ui", "render", fixture, "--out", fifo])
    drain.join(timeout=600)
    check(done.returncode == 0 and got and got[0][:8] == b"\x89PNG\r\n\x1a\n" and
          stat.S_ISFIFO(os.stat(fifo).st_mode), "ui render into a pipe: exit %d" % done.returncode, done.stderr)

    # sim run --log: a log that cannot be written whole leaves the old one; a script that is not there is exit 3.
    script = os.path.join(folder, "script.txt")
    with open(script, "w") as f:
        f.write("step 50\n")
    log = os.path.join(folder, "run.jsonl")
    old = b'{"kind":"old"}\n' * 40
    done, kept = run_on_full_disk(["sim", "run", script, "--log", log], log, old, 64)
    check(kept, "sim run --log keeps the old log whole", done.stderr)
    done = run(["sim", "run", script, "--log", log])
    with open(log) as f:
        check(done.returncode == 0 and f.read().startswith('{"kind":"end"'), "sim run --log writes the log",
              done.stderr)
    done = run(["sim", "run", os.path.join(folder, "absent.txt")])
    check(done.returncode == 3 and "No such file or directory" in done.stderr, "sim run of a missing script",
          done.stderr)
    with open(script, "w") as f:
        f.write("step 1\nNoSuchCommand 1\n")
    done = run(["sim", "run", script])
    check(done.returncode == 2 and done.stderr.startswith("trekwood: sim: %s line 2: " % script) and
          done.stderr.endswith("\nTry 'trekwood sim --help'.\n"), "a bad script line is bad usage", done.stderr)

# Input files that are not there, or are folders: exit 3 and the reason.
with tempfile.TemporaryDirectory() as folder:
    absent = os.path.join(folder, "absent.json")
    for args in (["media", "{}"], ["event", "--file", "{}"], ["sim", "run", "{}"], ["ui", "render", "{}", "--out",
                 os.path.join(folder, "x.png")], ["steps", "--distance", "5", "--db", "{}"], ["save", "check", "{}"]):
        for path, reason in ((absent, "No such file or directory"), (folder, "")):
            done = run([arg.replace("{}", path) for arg in args])
            check(done.returncode == 3 and path in done.stderr and reason in done.stderr,
                  "%s of %s: exit %d" % (" ".join(args[:2]), path, done.returncode), done.stderr)

# Every command names itself once and points at its own help; an unknown command points at the program's.
listing = run(["--help"]).stdout.splitlines()
commands = [line.split()[0] for line in listing[listing.index("Commands:") + 1:]
            if line.startswith("  ") and not line.startswith("   ")]
check(len(commands) > 20, "the help lists the commands", "\n".join(listing))
for command in commands:
    done = run([command, "--no-such-option"])
    check(done.returncode == 2 and done.stderr == "trekwood: %s: unknown option '--no-such-option'\n"
          "Try 'trekwood %s --help'.\n" % (command, command), "%s: usage error" % command, done.stderr)
for args in (["tiles", "nonsense"], ["tessel", "nope"], ["minigame", "hunt", "--seed", "0"],
             ["save", "notifications", "x.json", "--from", "soon"]):
    done = run(args)
    first = done.stderr.splitlines()[0] if done.stderr else ""
    check(done.returncode == 2 and first.startswith("trekwood: %s" % args[0]) and
          "%s: %s" % (args[0], args[0]) not in first and
          "Try 'trekwood %s --help'." % args[0] in done.stderr, "%s: the command named once" % args[0], done.stderr)
done = run(["no-such-command"])
check(done.returncode == 2 and done.stderr.endswith("Try 'trekwood --help'.\n"), "unknown command", done.stderr)

for failure in failures:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
