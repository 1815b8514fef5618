#!/usr/bin/env python3
"""`trekwood tessel` against the service's stub: the service list, a download, its 304, refused addresses, usage, and
a service that never answers (exit code 4 after 30 s); as a hostile service: a 304 or a 206 that would pin a wrong
file, an asset over the bound, a hop to another host, text that would fake lines on the terminal, base addresses that
cannot work; an asset to standard output.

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

PROGRAM, STUB = os.path.abspath(sys.argv[1]), sys.argv[2]
failures = []
# A loopback server that answers every request by sending the client to another host over plain http.
HOP_SERVER = """
from http.server import BaseHTTPRequestHandler, HTTPServer
class Hop(BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(302)
        self.send_header("Location", "http://files.example.org/files/x")
        self.send_header("Content-Length", "0")
        self.end_headers()
    def log_message(self, *args):
        pass
server = HTTPServer(("127.0.0.1", 0), Hop)
print(server.server_address[1], flush=True)
server.serve_forever()
"""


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

        # A hostile service: each answer fails the download with its reason, and nothing is written.
        hostile = [
            ("a 304 for a file that is not there", {"files": {"x": {"status": 304, "body": ""}}},
             "answered 304 (not modified) to a request that named no ETag"),
            ("a 206 with an ETag", {"files": {"x": {"status": 206, "body": "PART", "etag": "\"full\""}}},
             "answered 206: only a 200 answer carries the asset"),
            ("an asset over 64 MiB", {"files": {"x": {"body_size": 64 * 1024 * 1024 + 1}}},
             "the answer is larger than 67108864 bytes"),
        ]
        got = os.path.join(root, "got.x")
        for name, rules_now, reason in hostile:
            set_rules(rules_now)
            failed = run("asset", "x", got)
            check(failed.returncode == 1 and reason in failed.stderr and failed.stdout == "",
                  "%s fails saying why: %d %r" % (name, failed.returncode, failed.stderr))
            check(not os.path.exists(got) and not os.path.exists(got + ".etag"), name + ": nothing is written")
        # A download address on loopback that sends the client on to another host over plain http.
        hop_server = subprocess.Popen([sys.executable, "-c", HOP_SERVER], stdout=subprocess.PIPE, text=True)
        try:
            hop = "http://127.0.0.1:%s/hop" % hop_server.stdout.readline().strip()
            set_rules({"asset_url": hop})
            hopped = run("asset", "x", got)
            check(hopped.returncode == 1 and "the redirect to http://files.example.org/files/x is refused" in
                  hopped.stderr, "a hop to another host is refused: %r" % hopped.stderr)
            check(not os.path.exists(got), "nothing is written for a hop")
        finally:
            hop_server.kill()
            hop_server.wait()

        # The service's text is shown escaped: no fake line, no colour.
        set_rules({"services": {"tessel": "{self}/", "motd": "ok\nfake = line\u001b[31m"}})
        shown = run("services")
        check(shown.returncode == 0 and "motd = ok\\x0Afake = line\\x1B[31m" in shown.stdout.splitlines()
              and "\x1b" not in shown.stdout, "service text is escaped: %r" % shown.stdout)

        # Standard output: the asset whole, no file named "-" and no ETag kept; no ETag check asked of it.
        set_rules({"files": {"maps/north.json": {"body": "{\"fish\": 3}", "etag": "\"n1\""}}})
        for attempt in (1, 2):
            piped = subprocess.run([PROGRAM, "tessel", "asset", "maps/north.json", "-"], capture_output=True,
                                   env=env, timeout=600, cwd=root)
            check(piped.returncode == 0 and piped.stdout == b"{\"fish\": 3}" and piped.stderr == b"-: written\n",
                  "asset to standard output, run %d: %d %r %r" % (attempt, piped.returncode, piped.stdout,
                                                                 piped.stderr))
        check(not os.path.exists(os.path.join(root, "-")) and not os.path.exists(os.path.join(root, "-.etag")),
              "no file named '-' and no '-.etag'")
        refused = run("asset", "maps/north.json", "-", "--no-etag-check")
        check(refused.returncode == 2 and "standard output" in refused.stderr,
              "--no-etag-check with standard output is bad usage: %d %r" % (refused.returncode, refused.stderr))
        full = subprocess.run("%s tessel asset maps/north.json - >/dev/full" % PROGRAM, shell=True,
                              capture_output=True, text=True, env=env, timeout=600)
        check(full.returncode == 3 and "No space left on device" in full.stderr,
              "a full standard output fails the download: %d %r" % (full.returncode, full.stderr))

        # Base addresses that cannot work, each refused with its reason.
        user_config = os.path.join(root, "Bases")
        os.makedirs(os.path.join(user_config, "Config"))
        for oru, reason in (("%s?v=1" % base, "has a query or fragment"),
                            ("file:///etc/passwd", "only http and https addresses are fetched"),
                            ("http://127.0.0.1:1/", "could not be fetched: ")):
            with open(os.path.join(user_config, "Config", "Game.ini"), "w") as f:
                f.write("[Vellmark]\nOru=%s\n" % oru)
            bad = subprocess.run([PROGRAM, "tessel", "services", "--client", "c"], capture_output=True, text=True,
                                 timeout=600, env=dict(env, TREKWOOD_USER_DIR=user_config))
            check(bad.returncode == 1 and reason in bad.stderr and "root:" not in bad.stdout + bad.stderr,
                  "base %s: %d %r" % (oru, bad.returncode, bad.stderr))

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
