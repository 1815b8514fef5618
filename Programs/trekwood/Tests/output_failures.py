"""What trekwood cannot write is a failure, never success. Standard output that is closed or full is exit 3 with
the reason on stderr, after a command and after the help or the version alike; a reader that goes away ends the
program by SIGPIPE, as it ends any other. An output file that cannot be written whole (a full disk, here a file size
limit) leaves the old file byte for byte, names the path and the reason and exits 3; a pipe given as the output is
written in place and stays a pipe. Usage errors name the command once and point at its own help, and an input
file that is not there, or is a folder, is exit 3 with its reason.

Usage: output_failures.py TREKWOOD ROOT
"""
import json
import os
import resource
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import time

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

# Every output option, through every kind of name it may be given. A link stays a link and the file it ends in gets
# the new bytes; a name of standard output (a link of the test's own to /proc/self/fd/1, and /dev/stdout itself in a
# private mount namespace when the test may make one) writes into the file or the socket standard output is, and "-"
# is standard output holding the bytes alone; devices (nodes of the test's own), a pipe nobody reads, a folder that
# does not exist and an over-long name end at once in exit 3 naming the reason, the node left as it was.
PLAY_SHORT = ["play", "--max-steps", "400"]


def output_options(folder):
    script = os.path.join(folder, "script.txt")
    with open(script, "w") as f:
        f.write("step 50\n")
    fixtures = os.path.join(folder, "fixtures")
    subprocess.run([sys.executable, os.path.join(ROOT, "Plugins", "Platform", "GameCenter", "Tests",
                                                 "savegame_fixtures.py"), "write", fixtures], check=True,
                   stdout=subprocess.DEVNULL)
    with open(os.path.join(fixtures, "manifest.json"), encoding="utf-8") as f:
        record = json.load(f)["good"][0]["record"]
    record_file = os.path.join(folder, "record.json")
    with open(record_file, "w", encoding="utf-8") as f:
        json.dump(record, f)
    save = os.path.join(folder, "GameSave.json")
    done = run(["save", "new", save])
    check(done.returncode == 0, "save new of the edit's input", done.stderr)
    bank = os.path.join(CONTENT, "aumbra", "demo.aumbrabnk")
    png = b"\x89PNG\r\n\x1a\n"
    # The command for an output name, how its bytes begin and its exit code (a journey cut short by --max-steps is
    # over a limit, 4, its log written all the same).
    return {
        "sim run --log": (lambda out: ["sim", "run", script, "--log", out], b'{"kind":', 0),
        "play --log": (lambda out: [*PLAY_SHORT, "--quiet", "--log", out], b'{"kind":', 4),
        "sound tone --out": (lambda out: ["sound", "tone", "--seconds", "0.1", "--out", out], b"RIFF", 0),
        "sound render --out": (lambda out: ["sound", "render", "--bank", bank, "--action", "play_tone", "--seconds",
                                            "0.1", "--out", out], b"RIFF", 0),
        "ui render --out": (lambda out: ["ui", "render", os.path.join(CONTENT, "UI", "WrapBoxRows.json"), "--out",
                                         out], png, 0),
        "savegame encode": (lambda out: ["savegame", "encode", record_file, out, "--key-text", "k"], b"", 0),
        "save new": (lambda out: ["save", "new", out], b"{", 0),
        "save edit -o": (lambda out: ["save", "edit", save, "set-gallery-tokens", "3", "-o", out], b"{", 0),
    }


def in_namespace_possible():
    if os.geteuid() != 0 or shutil.which("unshare") is None:
        return False
    return subprocess.run(["unshare", "-m", "true"], capture_output=True).returncode == 0


def read_socket(sock, into):
    while True:
        piece = sock.recv(1 << 16)
        if not piece:
            break
        into.append(piece)


def output_rows():
    namespace = in_namespace_possible()
    if not namespace:
        print("NOTE: no private mount namespace here: /dev/stdout itself is not checked, only a link like it")
    with tempfile.TemporaryDirectory() as folder:
        commands = output_options(folder)
        own_nodes = True
        for name, (command, starts, code) in commands.items():
            where = os.path.join(folder, name.replace(" ", "_"))
            os.makedirs(where)

            def ends_at_once(out, reason, what):
                try:
                    done = subprocess.run([PROGRAM, *command(out)], capture_output=True, timeout=120)
                except subprocess.TimeoutExpired:
                    check(False, "%s into %s: did not end" % (name, what))
                    return
                said = done.stderr.decode(errors="replace")
                check(done.returncode == 3 and reason in said, "%s into %s: exit %d, wanted 3 and %r" % (
                    name, what, done.returncode, reason), said)

            # A plain file: the bytes every other row is held to.
            plain = os.path.join(where, "plain.out")
            done = run(command(plain))
            with open(plain, "rb") as f:
                bytes_ = f.read()
            check(done.returncode == code and bytes_.startswith(starts) and len(bytes_) > 8,
                  "%s into a file: exit %d" % (name, done.returncode), done.stderr)

            # A link is written through: it stays, and the file it ends in is replaced whole.
            real = os.path.join(where, "real.out")
            with open(real, "wb") as f:
                f.write(b"old bytes")
            link = os.path.join(where, "link.out")
            os.symlink("real.out", link)
            done = run(command(link))
            with open(real, "rb") as f:
                got = f.read()
            check(done.returncode == code and os.path.islink(link) and got.startswith(starts) and len(got) > 8,
                  "%s through link.out: exit %d, a link %s" % (name, done.returncode, os.path.islink(link)),
                  done.stderr)

            # A name of standard output, standard output a file: the file holds the bytes, the name stays a link.
            own = os.path.join(where, "stdout")
            os.symlink("/proc/self/fd/1", own)
            streamed = os.path.join(where, "streamed.out")
            for out in (own, "-"):
                with open(streamed, "wb") as target:
                    done = subprocess.run([PROGRAM, *command(out)], stdout=target, stderr=subprocess.PIPE,
                                          timeout=600)
                with open(streamed, "rb") as f:
                    got = f.read()
                check(done.returncode == code and got.startswith(starts) and len(got) > 8 and os.path.islink(own),
                      "%s into %s, standard output a file: exit %d, %d bytes" % (name, out, done.returncode,
                                                                                 len(got)), done.stderr.decode())
                # Standard output holds the bytes alone: what the command says of them went to stderr.
                check(len(got) <= len(bytes_) + 64 and b"Wrote " not in got and b"wrote " not in got,
                      "%s into %s: the report is not among the bytes" % (name, out), got[-200:].decode(errors="replace"))

            # A name as long as the folder takes, and one that leaves no room for a suffix: written, nothing beside.
            for length in (245, 255):
                long_name = os.path.join(where, "N" * length)
                done = run(command(long_name))
                with open(long_name, "rb") as f:
                    got = f.read()
                check(done.returncode == code and got.startswith(starts) and len(got) > 8 and
                      not [n for n in os.listdir(where) if ".tmp." in n],
                      "%s into a %d-byte name: exit %d" % (name, length, done.returncode), done.stderr)
                os.remove(long_name)

            # Standard error a file that already holds lines, named by a link of /proc: written after them, in place,
            # never read as an old file nor backed up beside the link.
            own_err = os.path.join(where, "stderr")
            os.symlink("/proc/self/fd/2", own_err)
            logged = os.path.join(where, "logged.txt")
            with open(logged, "wb") as target:
                target.write(b"an earlier line\n")
                target.flush()
                done = subprocess.run([PROGRAM, *command(own_err)], stdout=subprocess.PIPE, stderr=target,
                                      timeout=600)
            with open(logged, "rb") as f:
                got = f.read()
            earlier = b"an earlier line\n"
            check(done.returncode == code and got.startswith(earlier) and starts in got[len(earlier):] and
                  len(got) > len(earlier) + 8 and os.path.islink(own_err)
                  and not [n for n in os.listdir(where) if n.startswith(("stderr.", "logged.txt."))],
                  "%s into standard error, a file with lines: exit %d, entries %s" % (
                      name, done.returncode, sorted(os.listdir(where))), got[:300].decode(errors="replace"))

            # /dev/null with standard output closed is written as named: the stand-in of a closed stream is not it.
            # A command that reports on standard output still fails for that report, and says so.
            reports = bool(run(command(plain)).stdout)
            done = run(command(os.devnull), stdout=None, preexec_fn=lambda: os.close(1))
            check(done.returncode == (3 if reports else code) and
                  (reports or "cannot write standard output" not in done.stderr),
                  "%s into /dev/null, standard output closed: exit %d" % (name, done.returncode), done.stderr)

            # Standard output a socket, named by the link.
            ours, theirs = socket.socketpair()
            got = []
            reader = threading.Thread(target=read_socket, args=(ours, got))
            reader.start()
            done = subprocess.run([PROGRAM, *command(own)], stdout=theirs, stderr=subprocess.PIPE, timeout=600)
            theirs.close()
            reader.join(timeout=600)
            ours.close()
            got = b"".join(got)
            check(done.returncode == code and got.startswith(starts) and len(got) > 8,
                  "%s into %s, standard output a socket: exit %d, %d bytes" % (name, own, done.returncode, len(got)),
                  done.stderr.decode())

            # /dev/stdout itself, in a mount namespace of its own whose /dev the test makes: it stays a link.
            if namespace:
                inner = os.path.join(where, "ns.out")
                shell = ('mount -t tmpfs none /dev && ln -s /proc/self/fd/1 /dev/stdout && '
                         'ln -s /proc/self/fd/2 /dev/stderr && mknod /dev/null c 1 3 && mknod /dev/urandom c 1 9 && '
                         '"$@" > "$OUT"; code=$?; test -L /dev/stdout || code=99; exit $code')
                done = subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c", shell, "sh", PROGRAM,
                                       *command("/dev/stdout")], env=dict(os.environ, OUT=inner),
                                      capture_output=True, timeout=600)
                with open(inner, "rb") as f:
                    got = f.read()
                check(done.returncode == code and got.startswith(starts) and len(got) > 8,
                      "%s into /dev/stdout in a namespace: exit %d (99: /dev/stdout is no longer a link), %d bytes" %
                      (name, done.returncode, len(got)), done.stderr.decode())

            # A read-only file system: the message names the file asked for, never a temporary.
            if namespace:
                frozen = os.path.join(where, "frozen")
                os.makedirs(frozen)
                out = os.path.join(frozen, "x.out")
                done = subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c",
                                       'mount -t tmpfs -o ro none "$DIR" && exec "$@"', "sh", PROGRAM, *command(out)],
                                      env=dict(os.environ, DIR=frozen), capture_output=True, timeout=600)
                said = done.stderr.decode(errors="replace")
                check(done.returncode == 3 and "cannot write '%s': Read-only file system" % out in said and
                      ".tmp." not in said, "%s into a read-only file system: exit %d" % (name, done.returncode), said)

            # Devices of the test's own: a full one fails and stays, a block device is refused, nothing reads a pipe.
            full, block = os.path.join(where, "full"), os.path.join(where, "block")
            try:
                os.mknod(full, 0o600 | stat.S_IFCHR, os.makedev(1, 7))
                os.mknod(block, 0o600 | stat.S_IFBLK, os.makedev(7, 250))
            except OSError:
                own_nodes = False
            if own_nodes:
                ends_at_once(full, "No space left on device", "a full device")
                ends_at_once(block, "block device", "a block device")
                check(stat.S_ISCHR(os.stat(full).st_mode) and stat.S_ISBLK(os.stat(block).st_mode),
                      "%s: the device nodes stay" % name)
            fifo = os.path.join(where, "unread.fifo")
            os.mkfifo(fifo)
            ends_at_once(fifo, "nothing reads it", "a pipe nobody reads")
            check(stat.S_ISFIFO(os.stat(fifo).st_mode), "%s: the pipe stays" % name)

            # A folder that is not there is named, and not made, the name's own or that of the file its link ends in; a
            # name too long for the system is said so.
            typo = os.path.join(where, "typo", "dir", "x.out")
            os.symlink(os.path.join("gone", "x.out"), os.path.join(where, "gone.out"))
            for out, missing, what in ((typo, os.path.dirname(typo), "a missing folder"),
                                       (os.path.join(where, "gone.out"), os.path.join(where, "gone"),
                                        "a link into a missing folder")):
                ends_at_once(out, "there is no folder '%s'" % missing, what)
                check(not os.path.exists(missing), "%s into %s: no folder is made" % (name, what))
            ends_at_once(os.path.join(where, "a" * 300, "x.out"), "File name too long", "an over-long name")
        if not own_nodes:
            print("NOTE: no device nodes of the test's own (mknod refused): devices are not checked")

        # The save writers never read what is not a regular file: a device is written as it is, a pipe that nobody
        # reads is refused at once, and a journey whose save is such a pipe ends instead of waiting for a reader.
        if own_nodes:
            zero = os.path.join(folder, "zero")
            os.mknod(zero, 0o600 | stat.S_IFCHR, os.makedev(1, 5))
            done = run(["save", "new", zero])
            check(done.returncode == 0 and stat.S_ISCHR(os.stat(zero).st_mode), "save new into a zero device: exit %d"
                  % done.returncode, done.stderr)
        saves = os.path.join(folder, "saves")
        os.makedirs(saves)
        os.mkfifo(os.path.join(saves, "GameSave.json"))
        try:
            done = subprocess.run([PROGRAM, "play", "--max-days", "2", "--quiet", "--save-dir", saves],
                                  capture_output=True, text=True, timeout=300)
            check(done.returncode == 3 and "nothing reads it" in done.stderr,
                  "play --save-dir with a pipe for its save: exit %d" % done.returncode, done.stderr)
        except subprocess.TimeoutExpired:
            check(False, "play --save-dir with a pipe for its save did not end")

        # play --log -: standard output holds only the journey's lines, the summary goes to stderr.
        done = run([*PLAY_SHORT, "--log", "-"])
        lines = done.stdout.splitlines()
        check(done.returncode == 4 and lines and all(json.loads(line).get("kind") for line in lines) and
              "Journey (run seed" in done.stderr, "play --log -: exit %d" % done.returncode, done.stderr)
        # A full standard output under --log - is said once, with the reason it met first.
        if own_nodes:
            full = os.path.join(folder, "full")
            os.mknod(full, 0o600 | stat.S_IFCHR, os.makedev(1, 7))
            with open(full, "w") as target:
                done = run([*PLAY_SHORT, "--log", "-"], stdout=target)
            check(done.returncode == 3 and done.stderr.count("\n") == 1 and
                  done.stderr.endswith("cannot write standard output: No space left on device\n"),
                  "play --log - into a full device: exit %d" % done.returncode, done.stderr)


output_rows()


def entries_while(process, folder, wanted):
    """Waits (bounded) until the folder holds an entry wanted() accepts, or the process ends: answers the entries."""
    deadline = time.time() + 600
    while time.time() < deadline and process.poll() is None:
        names = os.listdir(folder)
        if any(wanted(n) for n in names):
            return names
        time.sleep(0.01)
    return os.listdir(folder)


def is_temporary(name):
    return name.startswith(".") and ".tmp." in name


# A run stopped midway leaves none of what it was writing: SIGINT and SIGTERM remove the temporary of an output in
# progress (the old file stays), a scratch folder goes too, and a temporary of a run killed outright is swept by the
# next write into its folder, whatever name that write is for.
def stopped_runs():
    bank = os.path.join(CONTENT, "aumbra", "demo.aumbrabnk")
    long_runs = {
        "sound render --out": lambda out: ["sound", "render", "--bank", bank, "--action", "play_tone", "--seconds",
                                           "3600", "--out", out],
        "play --log": lambda out: ["play", "--quiet", "--log", out, "--content", CONTENT],
    }
    with tempfile.TemporaryDirectory() as folder:
        for name, command in long_runs.items():
            for stop in (signal.SIGINT, signal.SIGTERM):
                where = os.path.join(folder, "%s-%d" % (name.split()[0], stop))
                os.makedirs(where)
                out = os.path.join(where, "take.out")
                with open(out, "wb") as f:
                    f.write(b"the old take")
                process = subprocess.Popen([PROGRAM, *command(out)], stdout=subprocess.DEVNULL,
                                           stderr=subprocess.PIPE)
                seen = entries_while(process, where, is_temporary)
                process.send_signal(stop)
                said = process.communicate(timeout=600)[1].decode(errors="replace")
                with open(out, "rb") as f:
                    kept = f.read() == b"the old take"
                check(any(is_temporary(n) for n in seen) and process.returncode == -stop and kept and
                      os.listdir(where) == ["take.out"], "%s stopped by %s: exit %d, seen %s, left %s, old kept %s" % (
                          name, signal.Signals(stop).name, process.returncode, seen, os.listdir(where), kept), said)

        # Killed outright: the next write into the folder, of another name, sweeps what the killed run left.
        where = os.path.join(folder, "killed")
        os.makedirs(where)
        process = subprocess.Popen([PROGRAM, *long_runs["sound render --out"](os.path.join(where, "take1.wav"))],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seen = entries_while(process, where, is_temporary)
        process.kill()
        process.wait()
        done = run(["sound", "tone", "--seconds", "0.1", "--out", os.path.join(where, "take2.wav")])
        check(any(is_temporary(n) for n in seen) and done.returncode == 0 and os.listdir(where) == ["take2.wav"],
              "a killed render's temporary after the next write: seen %s, left %s" % (seen, os.listdir(where)),
              done.stderr)

        # A services run stopped while it waits for an answer takes its scratch user folder with it.
        scratch = os.path.join(folder, "tmp")
        os.makedirs(scratch)
        silent = socket.socket()
        silent.bind(("127.0.0.1", 0))
        silent.listen(4)
        process = subprocess.Popen([PROGRAM, "services", "--player", "G:Wren", "--consent", "21=1", "--tessel-base",
                                    "http://127.0.0.1:%d/" % silent.getsockname()[1], "--content", CONTENT],
                                   env=dict(os.environ, TMPDIR=scratch), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        silent.settimeout(600)
        try:
            asked, _ = silent.accept()
        except socket.timeout:
            asked = None
        seen = os.listdir(scratch)
        process.send_signal(signal.SIGTERM)
        said = process.communicate(timeout=600)[1].decode(errors="replace")
        if asked:
            asked.close()
        silent.close()
        check(asked is not None and seen and process.returncode == -signal.SIGTERM and os.listdir(scratch) == [],
              "services stopped while it waits: exit %d, seen %s, left %s" % (process.returncode, seen,
                                                                             os.listdir(scratch)), said)


stopped_runs()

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
