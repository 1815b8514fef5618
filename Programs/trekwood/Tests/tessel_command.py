#!/usr/bin/env python3
"""`trekwood tessel` against the service's stub: the service list, a download, its 304, refused addresses, usage, and
a service that never answers (exit code 4 after 30 s).

Usage: tessel_command.py TREKWOOD TESSEL_STUB
"""
import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

PROGRAM, STUB = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what)


with tempfile.TemporaryDirectory() as root:
    rules = os.path.join(root, "rules.json")
    log = os.path.join(root, "log.jsonl")

    def set_rules(value):
        with open(rules + ".tmp", "w") as f:
            json.dump(value, f)
        os.replace(rules + ".tmp", rules)

    set_rules({"files": {"maps/north.json": {"body": "{\"fish\": 3}", "etag": "\"n1\""}}})
    open(log, "w").close()
    server = subprocess.Popen([sys.executable, STUB, rules, log], stdout=subprocess.PIPE, text=True)
    # Takes connections into its backlog and never reads them: a service that does not answer.
    silent = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    silent.bind(("127.0.0.1", 0))
    silent.listen(8)
    try:
        port = int(server.stdout.readline().split()[1])
        base = "http://127.0.0.1:%d/" % port
        project = os.path.join(root, "Project")
        os.makedirs(os.path.join(project, "Config"))
        with open(os.path.join(project, "Config", "DefaultGame.ini"), "w") as f:
            f.write("[Vellmark]\nOru=%s\nClientId=trail-client\nSilent=http://127.0.0.1:%d/\n"
                    % (base, silent.getsockname()[1]))
        env = dict(os.environ, TREKWOOD_PROJECT_DIR=project, TREKWOOD_USER_DIR=os.path.join(root, "User"))

        def run(*args):
            return subprocess.run([PROGRAM, "tessel", *args], capture_output=True, text=True, env=env, timeout=600)

        listed = run("services")
        check(listed.returncode == 0, "services exits 0: %r" % (listed.stderr,))
        check(listed.stdout.splitlines() == ["game-data = https://data.example/", "status = ok",
                                             "tessel = %s" % base], "services lists the stub's answer: %r" % listed.stdout)

        target = os.path.join(root, "Assets", "north.json")
        first = run("asset", "maps/north.json", target)
        check(first.returncode == 0 and first.stdout == target + ": written\n", "the first download writes: %r %r"
              % (first.stdout, first.stderr))
        check(open(target).read() == "{\"fish\": 3}", "the asset's bytes")
        check(open(target + ".etag").read() == "\"n1\"", "the ETag file")
        second = run("asset", "maps/north.json", target)
        check(second.stdout == target + ": unchanged\n", "a 304 leaves the file: %r" % second.stdout)
        requests = [json.loads(line) for line in open(log)]
        last = dict((k.lower(), v) for k, v in requests[-1]["headers"])
        check(requests[-1]["path"] == "/files/maps/north.json" and last.get("if-none-match") == "\"n1\"",
              "the second download sends the ETag: %r" % requests[-1])
        check(any(r["path"] == "/v1/assets/trail-client/maps/north.json/url" for r in requests),
              "the asset's sub-path keeps its slash")
        before = len(requests)
        kept = run("asset", "maps/north.json", target, "--no-etag-check")
        check(kept.stdout == target + ": unchanged\n", "--no-etag-check keeps a present file: %r" % kept.stdout)
        check(len(open(log).readlines()) == before + 2, "--no-etag-check asks for the list only")

        # An address that is not the network's is refused, and nothing is written.
        set_rules({"asset_url": "file:///etc/hostname"})
        refused = run("asset", "maps/north.json", os.path.join(root, "Assets", "other.json"))
        check(refused.returncode == 1 and "failed" in refused.stderr, "a file:// address fails: %r" % refused.stderr)
        check(not os.path.exists(os.path.join(root, "Assets", "other.json")), "nothing is written for it")

        # A name with a "." or ".." segment is refused before any request goes out.
        before = len(open(log).readlines())
        for name in ("../../etc/passwd", "maps/./north.json"):
            escaped = run("asset", name, os.path.join(root, "Assets", "escaped"))
            check(escaped.returncode == 1 and "'.' or '..' segment" in escaped.stderr,
                  "a dot segment is refused: %d %r" % (escaped.returncode, escaped.stderr))
        check(len(open(log).readlines()) == before, "no request for a dot segment")
        check(not os.path.exists(os.path.join(root, "Assets", "escaped")), "nothing is written for a dot segment")

        # No base address configured: nothing starts.
        missing = run("services", "--key", "Elsewhere")
        check(missing.returncode == 1 and "[Vellmark] Elsewhere is not configured" in missing.stderr,
              "an unconfigured key: %r" % missing.stderr)

        # No answer: the command stops waiting after 30 s, well before the HTTP module's own 60 s time-out.
        started = time.monotonic()
        stuck = run("services", "--key", "Silent")
        waited = time.monotonic() - started
        check(stuck.returncode == 4 and "did not arrive within 30 s" in stuck.stderr,
              "a silent service ends with exit code 4: %d %r" % (stuck.returncode, stuck.stderr))
        check(29.0 <= waited < 50.0, "it waits about 30 s: %.1f s" % waited)

        for bad in ([], ["asset", "x"], ["services", "--no-etag-check"], ["bogus"]):
            usage = run(*bad)
            check(usage.returncode == 2, "usage error for %r: %d" % (bad, usage.returncode))

        # The base address as the README sets it: Oru in the user folder's Config/Game.ini, the client by --client.
        user = os.path.join(root, "ByHand")
        os.makedirs(os.path.join(user, "Config"))
        with open(os.path.join(user, "Config", "Game.ini"), "w") as f:
            f.write("[Vellmark]\nOru=%s\n" % base)
        by_hand = subprocess.run([PROGRAM, "tessel", "services", "--client", "by-hand"], capture_output=True,
                                 text=True, timeout=600, env=dict(os.environ, TREKWOOD_USER_DIR=user))
        check(by_hand.returncode == 0 and "tessel = %s" % base in by_hand.stdout.splitlines(),
              "services with Oru set in the user folder's Game.ini: %r" % (by_hand.stderr,))
        # Neither --client nor [Vellmark] ClientId: a usage error that says where the id comes from, no request.
        before = len(open(log).readlines())
        no_client = subprocess.run([PROGRAM, "tessel", "services"], capture_output=True, text=True, timeout=600,
                                   env=dict(os.environ, TREKWOOD_USER_DIR=user))
        check(no_client.returncode == 2 and "--client" in no_client.stderr and "ClientId" in no_client.stderr
              and "[Vellmark]" in no_client.stderr, "no client id is a usage error: %d %r"
              % (no_client.returncode, no_client.stderr))
        check(len(open(log).readlines()) == before, "no request without a client id")
    finally:
        silent.close()
        server.terminate()
        server.wait()

# The stand-in service's own usage: its help, a missing argument, rules that do not read, and an interrupt.
with tempfile.TemporaryDirectory() as root:
    helped = subprocess.run([sys.executable, STUB, "--help"], capture_output=True, text=True)
    check(helped.returncode == 0 and helped.stdout.startswith("usage: ") and "Exit codes:" in helped.stdout
          and not helped.stderr, "the stub's --help: %d %r" % (helped.returncode, helped.stderr))
    missing = subprocess.run([sys.executable, STUB], capture_output=True, text=True)
    check(missing.returncode == 2 and "usage: " in missing.stderr and "Traceback" not in missing.stderr,
          "the stub without arguments: %d %r" % (missing.returncode, missing.stderr))
    log = os.path.join(root, "log.jsonl")
    absent = subprocess.run([sys.executable, STUB, os.path.join(root, "none.json"), log], capture_output=True,
                            text=True)
    check(absent.returncode == 1 and "none.json" in absent.stderr and "Traceback" not in absent.stderr,
          "the stub with no rules file: %d %r" % (absent.returncode, absent.stderr))
    rules = os.path.join(root, "rules.json")
    with open(rules, "w") as f:
        f.write("{}")
    stub = subprocess.Popen([sys.executable, STUB, rules, log], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)
    stub.stdout.readline()
    stub.send_signal(signal.SIGINT)
    stopped = stub.wait(timeout=60)
    said = stub.stderr.read()
    check(stopped == 0 and said == "", "the stub stops at an interrupt: %d %r" % (stopped, said))
    stub.stdout.close()
    stub.stderr.close()

if failures:
    raise SystemExit("%d checks failed" % len(failures))
print("tessel command checks passed")
