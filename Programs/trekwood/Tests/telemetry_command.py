"""trekwood telemetry: a crash raised by the command leaves a report naming its signal; the next collection prints
the crashReport event and posts it to a local stub server; the Info.plist Boolean keeps the collector off. Against a
hostile server: a post redirected into a body-less GET, the configured exit code, a huge reply and a password in the
address are no delivery, no success and no leak; a user id with a quote keeps the collector on."""

import json
import os
import plistlib
import subprocess
import sys
import tempfile

PROGRAM, STUB = sys.argv[1], sys.argv[2]
failures = []


def expect(name, got, want):
    if got != want:
        failures.append(f"{name}: got {got!r}, want {want!r}")


def write_bundle(folder, extra):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Info.plist"), "wb") as f:
        plistlib.dump(dict({"CFBundleIdentifier": "org.example.trail"}, **extra), f)


with tempfile.TemporaryDirectory() as root:
    bundle = os.path.join(root, "Bundle")
    write_bundle(bundle, {})
    env = dict(os.environ, TREKWOOD_PROJECT_DIR=os.path.join(root, "Project"),
               TREKWOOD_USER_DIR=os.path.join(root, "User"))
    run = lambda *args, b=bundle: subprocess.run([PROGRAM, "telemetry", *args, "--bundle", b], env=env,
                                                 capture_output=True, text=True)
    folder = os.path.join(root, "User", "Caches", "org.example.trail", "VellmarkCrashCollector")
    report = os.path.join(folder, "crash.report")

    crash = run("crash", "--signal", "sigbus")
    expect("crash exit", crash.returncode, 1)
    expect("crash folder", crash.stdout.splitlines()[:2], ["Crash report folder: " + folder, "Raising SIGBUS"])
    expect("handler line", "Crash handler exit" in crash.stderr, True)
    with open(report) as f:
        text = f.read()
    expect("report signal", "\nSignal: SIGBUS 7\n" in text, True)

    stub_dir = os.path.join(root, "stub")
    os.makedirs(stub_dir)
    rules, log = os.path.join(stub_dir, "rules.json"), os.path.join(stub_dir, "log.jsonl")
    with open(rules, "w") as f:
        f.write("{}")
    server = subprocess.Popen([sys.executable, STUB, rules, log], stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().split()[1])
        collect = run("collect", "--server", f"http://127.0.0.1:{port}/ingest", "--user", "scout-3")
        expect("collect exit", collect.returncode, 0)
        lines = collect.stdout.splitlines()
        event = json.loads(lines[0])
        expect("event name", event["name"], "crashReport")
        expect("event category", event["category"], "diagnostics")
        expect("event extra", event["extra"], [{}])
        expect("event value", "Exception Type:  SIGBUS (7)" in event["value"], True)
        expect("data alone on stdout", len(lines), 1)
        expect("posted line", collect.stderr.splitlines()[-1:], [f"Posted to http://127.0.0.1:{port}/ingest"])
        rows = [json.loads(l) for l in open(log)]
        sent = [e for r in rows for e in json.loads(r["body"])["events"]]
        expect("sent", [e["value"] for e in sent], [event["value"]])
        expect("report purged", os.path.exists(report), False)
    finally:
        server.terminate()
        server.wait()

    # Two addresses, the last listed probed first: it answers 503, the other 200. That answer is taken, the event goes
    # there by the post timer, and the process ends cleanly (the collector's handler and its timer go before the
    # core ticker does; under the sanitizer build anything else is reported here).
    expect("second crash exit", run("crash", "--signal", "SIGILL").returncode, 1)
    pair_dir = os.path.join(root, "pair")
    os.makedirs(pair_dir)
    rules, log = os.path.join(pair_dir, "rules.json"), os.path.join(pair_dir, "log.jsonl")
    with open(rules, "w") as f:
        json.dump({"routes": {"/b": {"statuses": [503]}}}, f)
    server = subprocess.Popen([sys.executable, STUB, rules, log], stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().split()[1])
        pair = run("collect", "--server", f"http://127.0.0.1:{port}/a;http://127.0.0.1:{port}/b")
        expect("pair exit", pair.returncode, 0)
        expect("pair posted line", pair.stderr.splitlines()[-1:], [f"Posted to http://127.0.0.1:{port}/a"])
        for marker in ("AddressSanitizer", "LeakSanitizer", "runtime error:"):
            expect(f"pair stderr without {marker}", marker in pair.stderr, False)
        rows = [json.loads(l) for l in open(log)]
        expect("pair requests", [(r["path"], r["body"] == '{"probe":true}') for r in rows],
               [("/b", True), ("/a", True), ("/a", False)])
        sent = json.loads(rows[-1]["body"])["events"] if rows else []
        expect("pair event", [("Exception Type:  SIGILL (4)" in e["value"]) for e in sent], [True])
    finally:
        server.terminate()
        server.wait()

    # Nothing pending and no server: the event still goes into the cache, with an empty value.
    again = run("collect")
    expect("again exit", again.returncode, 0)
    expect("again value", json.loads(again.stdout.splitlines()[0])["value"], "")
    expect("again kept", again.stderr.splitlines()[-1:], ["No server configured: the event waits in the file cache."])

    # A crash while that payload waits starts the collector as the game does: the payload stays, and the next
    # collection holds both it and the crash's report.
    payloads = lambda: sorted(n for n in os.listdir(folder) if n.endswith(".payload"))
    waiting = [open(os.path.join(folder, n)).read() for n in payloads()]
    expect("waiting payload", len(waiting), 1)
    expect("crash beside a waiting payload", run("crash", "--signal", "SIGFPE").returncode, 1)
    expect("waiting payload kept", [open(os.path.join(folder, n)).read() for n in payloads()], waiting)
    after = run("collect")
    expect("after crash exit", after.returncode, 0)
    expect("after crash value", "Exception Type:  SIGFPE (8)" in json.loads(after.stdout)["value"], True)
    bodies = [open(os.path.join(folder, n)).read() for n in payloads()]
    expect("both wait", [waiting[0] in bodies, any("SIGFPE (8)" in b for b in bodies)], [True, True])
    expect("report purged once kept", os.path.exists(report), False)

    # A hostile ingestion endpoint, each case in a user folder of its own so that only its event waits.
    hostile_dir = os.path.join(root, "hostile")
    os.makedirs(hostile_dir)
    rules, log = os.path.join(hostile_dir, "rules.json"), os.path.join(hostile_dir, "log.jsonl")
    with open(rules, "w") as f:
        json.dump({"routes": {"/moved": {"statuses": [302], "location": "/sink"},
                              "/kept": {"statuses": [307], "location": "/sink"},
                              "/teapot": {"statuses": [418], "body": "closed\nFake: line"},
                              "/huge": {"body_size": 50 * 1024 * 1024}}}, f)
    server = subprocess.Popen([sys.executable, STUB, rules, log], stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().split()[1])
        cases = [
            # name, server path, extra engine configuration, exit, a part of stderr, delivered
            ("302 turns the post into a GET", f"http://127.0.0.1:{port}/moved", "", 1,
             "a redirect turned the post into a GET without its body", False),
            ("307 re-posts the body", f"http://127.0.0.1:{port}/kept", "", 0, "Posted to", True),
            ("the configured exit code", f"http://127.0.0.1:{port}/teapot", "ResponseExitCode=418\n", 1,
             "the event was not delivered", False),
            ("a 50 MB reply", f"http://127.0.0.1:{port}/huge", "", 1, "the answer is larger than 65536 bytes", False),
            ("a password in the address", f"http://walker:secret@127.0.0.1:{port}/kept", "", 0,
             f"Posted to http://***@127.0.0.1:{port}/kept", True),
        ]
        for name, server_url, engine, want_exit, said, delivered in cases:
            case_root = os.path.join(hostile_dir, name.replace(" ", "-"))
            os.makedirs(os.path.join(case_root, "Project", "Config"))
            with open(os.path.join(case_root, "Project", "Config", "DefaultEngine.ini"), "w") as f:
                f.write("[VellmarkCrashCollector]\n" + engine)
            case_env = dict(env, TREKWOOD_PROJECT_DIR=os.path.join(case_root, "Project"),
                            TREKWOOD_USER_DIR=os.path.join(case_root, "User"))
            before = len(open(log).readlines()) if os.path.exists(log) else 0
            done = subprocess.run([PROGRAM, "telemetry", "collect", "--server", server_url, "--bundle", bundle],
                                  env=case_env, capture_output=True, text=True)
            expect(f"{name}: exit", done.returncode, want_exit)
            expect(f"{name}: says {said!r}", said in done.stderr, True)
            expect(f"{name}: posted only when delivered", "Posted to" in done.stderr, delivered)
            expect(f"{name}: no password anywhere", "secret" in done.stdout + done.stderr, False)
            expect(f"{name}: the reply is quoted only in part", len(done.stderr) < 20000, True)
            expect(f"{name}: no fake line", "\nFake: line" in done.stderr, False)
            cache = subprocess.run([PROGRAM, "analytics", "cache", "VellmarkCrashCollector", "--bundle", bundle],
                                   env=case_env, capture_output=True, text=True)
            expect(f"{name}: what waits", "payloads: %d" % (0 if delivered else 1) in cache.stdout, True)
            seen = [json.loads(l) for l in open(log).readlines()[before:]]
            if name.startswith("302"):
                expect(f"{name}: the sink got a GET without the event",
                       [(r["method"], r["path"], r["body"]) for r in seen],
                       [("POST", "/moved", seen[0]["body"]), ("GET", "/sink", "")])
            if name.startswith("307") or name.startswith("a password"):
                expect(f"{name}: the sink got the event", [(r["method"], r["path"]) for r in seen][-1:],
                       [("POST", "/sink")])
                expect(f"{name}: its body", "crashReport" in seen[-1]["body"], True)

        # A user id with a quote is the user id: the collector stays on and the event goes out.
        quoted_root = os.path.join(hostile_dir, "quoted")
        quoted_env = dict(env, TREKWOOD_PROJECT_DIR=os.path.join(quoted_root, "Project"),
                          TREKWOOD_USER_DIR=os.path.join(quoted_root, "User"))
        quoted = subprocess.run([PROGRAM, "telemetry", "collect", "--server", f"http://127.0.0.1:{port}/kept",
                                 "--user", 'a"b', "--bundle", bundle], env=quoted_env, capture_output=True, text=True)
        expect("a quoted user id: exit", quoted.returncode, 0)
        expect("a quoted user id: posted", "Posted to" in quoted.stderr, True)
    finally:
        server.terminate()
        server.wait()

    off = os.path.join(root, "Off")
    write_bundle(off, {"VellmarkCrashCollector": True})
    stays_off = run("crash", b=off)
    expect("off exit", stays_off.returncode, 1)
    expect("off message", "stayed off" in stays_off.stderr, True)
    expect("off no report", os.path.exists(report), False)

    for bad in (["crash", "--signal", "SIGUSR2"], ["crash", "--server", "x"], ["collect", "--signal", "SIGSEGV"],
                ["purge"], []):
        expect(f"usage {bad}", run(*bad).returncode, 2)
    expect("help", run("--help").returncode, 0)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
