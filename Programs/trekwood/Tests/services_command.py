"""trekwood services and trekwood stats against the remote configuration stub on 127.0.0.1: a first start downloads
the statistics, a second start asks with the ETag and gets 304, a download cut short or an answer refused for want of a
version is fetched whole at the next start instead of being confirmed by its ETag, a user folder that cannot be written is exit 3, a stopped server fails
the run, bad usage is 2. Data goes to stdout, log lines to stderr.

Usage: services_command.py TREKWOOD STUB"""
import json
import os
import resource
import signal
import subprocess
import sys
import tempfile

TREKWOOD, STUB = sys.argv[1], sys.argv[2]
BODY = json.dumps({"version": 2, "metrics": {"MoneySpent": {"TimeSpan": "Total", "Value": 77}}})
RULES = {"services": {"tessel": "{self}/", "game-analytics": "{self}/analytics/", "game-data": "{self}/data/"},
         "files": {"globalStats.json": {"etag": "\"w1\"", "body": BODY}}}


def run(*args, preexec_fn=None):
    done = subprocess.run([TREKWOOD, *args], capture_output=True, text=True, timeout=600, preexec_fn=preexec_fn)
    return done.returncode, done.stdout, done.stderr


def full_disk():
    # Past 16 bytes a write fails with EFBIG instead of raising SIGXFSZ: a disk that is full.
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (16, 16))


def expect(condition, what, output=""):
    if not condition:
        sys.exit("FAILED: " + what + "\n" + output[-3000:])


with tempfile.TemporaryDirectory() as tmp:
    rules, log = os.path.join(tmp, "rules.json"), os.path.join(tmp, "log.jsonl")
    with open(rules, "w") as f:
        json.dump(RULES, f)
    stub = subprocess.Popen(["/usr/bin/python3", STUB, rules, log], stdout=subprocess.PIPE, text=True)
    try:
        port = int(stub.stdout.readline().split()[1])
        base = "http://127.0.0.1:%d/" % port
        user = os.path.join(tmp, "user")
        common = ["services", "--player", "G:Wren", "--tessel-base", base, "--user-dir", user]
        code, out, err = run(*common, "--consent", "16=1,17=1,21=1,22=1")
        expect(code == 0, "first start exits 0", out + err)
        expect("call InitializeAPI(Oru,trekwood-cli)" in out, "the addresses are asked", out)
        expect("SetUserGameStatsConsent tes: Enabled:Posting" in err, "consent goes out with the tag tes", err)
        expect("Display:" not in out, "no log line among the data", out)
        expect("figures available: yes" in out, "the figures are available", out)
        cached = os.path.join(user, "Caches", "com.vellmark.trekwood", "Stats", "globalStats.json")
        expect(open(cached).read() == BODY and open(cached + ".etag").read() == "\"w1\"", "file and ETag land")
        before = os.stat(cached).st_mtime_ns

        code, out, err = run(*common)
        expect(code == 0, "second start exits 0", out + err)
        downloads = [json.loads(l) for l in open(log) if json.loads(l)["path"] == "/files/globalStats.json"]
        expect(len(downloads) == 2 and ["If-None-Match", "\"w1\""] in downloads[-1]["headers"], "304 by ETag", out)
        expect(os.stat(cached).st_mtime_ns == before, "the file is untouched")

        code, out, err = run("stats", "--file", cached)
        expect(code == 0 and "MoneySpent: Total 77" in out, "stats reads the file", out)
        expect("Parsing 'metrics' data completed" in err and "Display:" not in out, "stats logs on stderr", out)
        code, out, err = run("stats", "--file", os.path.join(tmp, "none.json"))
        expect(code == 3 and out == "" and "none.json" in err and "No such file" in err, "stats without a file",
               out + err)
        # Standard input through the program's one bounded reader, as the file itself.
        with open(cached) as f:
            piped = subprocess.run([TREKWOOD, "stats", "--file", "-"], stdin=f, capture_output=True, text=True,
                                   timeout=600)
        expect(piped.returncode == 0 and "MoneySpent: Total 77" in piped.stdout, "stats reads standard input",
               piped.stdout + piped.stderr)
        # Standard output full or closed: the real reason, once, and exit 3.
        for target, reason in ((">/dev/full", "No space left on device"), (">&-", "Bad file descriptor")):
            lost = subprocess.run("%s stats --file %s %s" % (TREKWOOD, cached, target), shell=True,
                                  capture_output=True, text=True, timeout=600)
            expect(lost.returncode == 3 and lost.stderr.count("trekwood: stats: cannot write standard output: " +
                                                              reason) == 1,
                   "stats with standard output %s" % target, lost.stderr)
        # A file over the bound is refused unread; the file's texts reach the terminal escaped.
        big = os.path.join(tmp, "big.json")
        with open(big, "w") as f:
            f.write(BODY + " " * (4 << 20))
        code, out, err = run("stats", "--file", big)
        expect(code == 1 and "available: no" in out and "larger than 4194304 bytes" in err, "an oversized file",
               out + err)
        hostile = os.path.join(tmp, "hostile.json")
        with open(hostile, "w") as f:
            json.dump({"version": 2, "metrics": {"MostCommonFish": {"TimeSpan": "Total", "Value": "B\nFake: 1\u001b[2J"}}},
                      f)
        code, out, err = run("stats", "--file", hostile)
        expect("MostCommonFish: Total 'B\\x0AFake: 1\\x1B[2J' row 0" in out.splitlines() and "\x1b" not in out,
               "the file's texts are escaped", out)

        # A download cut short (as by a Content-Length too short) does not parse, and an answer without a valid
        # version parses but is refused: either loses its ETag, and the next start fetches the file whole instead of
        # hearing 304 for the refused copy.
        refused = [("cut", BODY[:25], "invalid JSON format"),
                   ("unversioned", json.dumps({"metrics": {"MoneySpent": {"Value": 1}}}), "Invalid version (-1)")]
        for name, body, reason in refused:
            folder = os.path.join(tmp, name)
            with open(rules, "w") as f:
                json.dump(dict(RULES, files={"globalStats.json": {"etag": "\"bad\"", "body": body}}), f)
            again = ["services", "--player", "G:Wren", "--tessel-base", base, "--user-dir", folder]
            code, out, err = run(*again, "--consent", "16=1,17=1,21=1,22=1")
            expect("figures available: no" in out and reason in err, name + ": the file is refused", out + err)
            kept = os.path.join(folder, "Caches", "com.vellmark.trekwood", "Stats", "globalStats.json")
            expect(os.path.exists(kept) and not os.path.exists(kept + ".etag"), name + ": the file keeps no ETag")
            with open(rules, "w") as f:
                json.dump(RULES, f)
            code, out, err = run(*again)
            downloads = [json.loads(l) for l in open(log) if json.loads(l)["path"] == "/files/globalStats.json"]
            expect(not any(h[0] == "If-None-Match" for h in downloads[-1]["headers"]), name + ": asked whole",
                   str(downloads[-1]))
            expect(code == 0 and "figures available: yes" in out, name + ": the next start has the figures",
                   out + err)

        # A first start answered 304 (nothing on disk that it could confirm) fails, saying why.
        with open(rules, "w") as f:
            json.dump(dict(RULES, files={"globalStats.json": {"status": 304, "body": ""}}), f)
        code, out, err = run("services", "--player", "G:Wren", "--tessel-base", base, "--user-dir",
                             os.path.join(tmp, "first-304"), "--consent", "16=1,17=1,21=1,22=1")
        expect(code == 1 and "outcome: a request failed" in out and "figures available: no" in out and
               "answered 304 (not modified) to a request that named no ETag" in err, "a first start's 304", out + err)
        with open(rules, "w") as f:
            json.dump(RULES, f)

        # Consents changed at a later start on a full disk are stored first of all, before anything else runs: they
        # are not kept, and the run says so.
        code, out, err = run(*common, "--consent", "16=0,21=0", preexec_fn=full_disk)
        expect(code == 3 and "outcome: not kept" in out and "could not be written" in err,
               "consents changed on a full disk", out + err)

        # The user folder cannot be written (its place is taken by a file): nothing is kept, and the run says so.
        blocked = os.path.join(tmp, "blocked")
        with open(blocked, "w") as f:
            f.write("in the way")
        code, out, err = run("services", "--player", "G:Wren", "--consent", "16=1,21=1", "--tessel-base", base,
                             "--user-dir", os.path.join(blocked, "user"))
        expect(code == 3 and "outcome: not kept" in out and "could not be written" in err, "unwritable user folder",
               out + err)
    finally:
        stub.kill()
        stub.wait()

    code, out, err = run("services", "--player", "G:Wren", "--consent", "21=1", "--tessel-base", "http://127.0.0.1:1/")
    expect(code == 1 and "outcome: a request failed" in out, "a stopped server fails the run", out)
    code, out, err = run("services", "--consent", "21=1")
    expect(code == 2, "no player is bad usage", out)
    code, out, err = run("services", "--player", "G:Wren", "--consent", "18=1")
    expect(code == 2, "an unknown switch is bad usage", out)
print("1 passed, 0 failed")
