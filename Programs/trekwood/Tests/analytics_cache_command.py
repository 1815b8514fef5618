"""trekwood analytics cache over cache folders written here: counts, sizes, users and what is skipped."""

import json
import os
import plistlib
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]
failures = []


def expect(name, got, want):
    if got != want:
        failures.append(f"{name}: got {got!r}, want {want!r}")


with tempfile.TemporaryDirectory() as root:
    bundle = os.path.join(root, "Bundle")
    os.makedirs(bundle)
    with open(os.path.join(bundle, "Info.plist"), "wb") as f:
        plistlib.dump({"CFBundleIdentifier": "org.example.trail"}, f)
    cache = os.path.join(root, "User", "Caches", "org.example.trail")
    stats = os.path.join(cache, "TrailStats")
    os.makedirs(stats)
    os.makedirs(os.path.join(cache, "EmptyOne"))
    events = [json.dumps({"name": "a"}, separators=(",", ":")), json.dumps({"name": "b\u00e9"}, separators=(",", ":"))]
    events_bytes = "".join(e + "\n" for e in events).encode()
    with open(os.path.join(stats, "events.cache"), "wb") as f:
        f.write(events_bytes)
    body = json.dumps({"client_id": "c", "events": [{"n": 1}, {"n": 2}, {"n": 3}]}, separators=(",", ":"))
    payloads = {
        "0.payload": ("walker\n" + body + "\n2024.03.01-12.30.05").encode(),
        "1.payload": ("\n" + body + "\n2024.02.29-08.00.00").encode(),
        "2.payload": b"one line only",
        "10.payload": b"ranger\nnot json\nlater",
    }
    for name, data in payloads.items():
        with open(os.path.join(stats, name), "wb") as f:
            f.write(data)
    before = {n: open(os.path.join(stats, n), "rb").read() for n in os.listdir(stats)}
    env = dict(os.environ, TREKWOOD_PROJECT_DIR=os.path.join(root, "Project"),
               TREKWOOD_USER_DIR=os.path.join(root, "User"))
    run = lambda *args: subprocess.run([PROGRAM, "analytics", *args, "--bundle", bundle], env=env,
                                       capture_output=True, text=True)

    done = run("cache", "TrailStats")
    expect("exit", done.returncode, 0)
    lines = done.stdout.splitlines()
    expect("root", lines[0], "Cache root: " + cache)
    expect("events", f"  events: 2 ({len(events_bytes)} bytes)" in lines, True)
    expect("payload count", "  payloads: 4" in lines, True)
    expect("0", f"    0.payload: user walker, created 2024.03.01-12.30.05, {len(payloads['0.payload'])} bytes, 3 events"
           in lines, True)
    expect("1", f"    1.payload: user (none), created 2024.02.29-08.00.00, {len(payloads['1.payload'])} bytes, 3 events"
           in lines, True)
    expect("2", "    2.payload: skipped (fewer than two lines, 13 bytes)" in lines, True)
    expect("10 last", lines[-1], f"    10.payload: user ranger, created (unreadable, taken as now), "
           f"{len(payloads['10.payload'])} bytes, no readable events")
    expect("read-only", {n: open(os.path.join(stats, n), "rb").read() for n in os.listdir(stats)}, before)

    # A line cut short and one of garbage are skipped, as the handler skips them, and counted.
    damaged = events_bytes + events[0][:5].encode() + b"\nnot an event\n"
    with open(os.path.join(stats, "events.cache"), "wb") as f:
        f.write(damaged)
    expect("damaged", f"  events: 2 ({len(damaged)} bytes), 2 damaged line(s) skipped"
           in run("cache", "TrailStats").stdout.splitlines(), True)
    with open(os.path.join(stats, "events.cache"), "wb") as f:
        f.write(events_bytes)

    every = run("cache")
    expect("all exit", every.returncode, 0)
    expect("all instances", [l for l in every.stdout.splitlines() if not l.startswith(" ")][1:], ["EmptyOne", "TrailStats"])
    # An instance is known by its cache folder: another name is refused, naming the ones there are.
    missing = run("cache", "Nobody")
    expect("missing", (missing.returncode, missing.stdout, missing.stderr),
           (2, "", "trekwood: analytics: no analytics instance 'Nobody' has a cache under %s (those that have: EmptyOne, "
            "TrailStats)\nTry 'trekwood analytics --help'.\n" % cache))
    expect("missing made nothing", os.path.exists(os.path.join(cache, "Nobody")), False)
    # Bytes of no valid UTF-8 sequence print as \xNN wherever a name is echoed.
    odd = os.path.join(cache.encode(), b"Odd\xff")
    os.makedirs(odd)
    listed = subprocess.run([PROGRAM, "analytics", "cache", "--bundle", bundle], env=env, capture_output=True)
    expect("odd listed", b"\nOdd\\xFF\n" in listed.stdout, True)
    refused = subprocess.run([PROGRAM, "analytics", "cache", b"Nob\xffdy", "--bundle", bundle], env=env,
                             capture_output=True)
    expect("odd refused", (refused.returncode, b"'Nob\\xFFdy'" in refused.stderr, b"\xff" in refused.stderr),
           (2, True, False))
    os.rmdir(odd)
    for bad in (["cache", "../x"], ["purge"], ["cache", "a", "b"]):
        expect(f"usage {bad}", run(*bad).returncode, 2)
    expect("help", run("--help").returncode, 0)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
