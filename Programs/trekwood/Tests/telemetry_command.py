"""trekwood telemetry: a crash raised by the command leaves a report naming its signal; the next collection prints
the crashReport event and posts it to a local stub server; the Info.plist Boolean keeps the collector off."""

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
