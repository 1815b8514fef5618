"""Texts from outside nested 200,000 deep, through every command that reads one, on a 512 KiB stack as a phone's
secondary threads have: each answers as it answers a damaged text (its exit code, no sanitizer report), with the
reason where it prints one. A save with bytes that are not UTF-8 reads as a minor recovery, and `save edit` writes
what Python's json reads; `analytics cache` prints a damaged user id escaped."""

import json
import os
import plistlib
import resource
import struct
import subprocess
import sys
import tempfile

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
DEPTH = 200000
TOO_DEEP = "nested deeper than 256"
failures = []


def expect(name, condition, output=""):
    if not condition:
        failures.append(f"{name}\n{output[-2000:]}")


def small_stack():
    resource.setrlimit(resource.RLIMIT_STACK, (512 * 1024, 512 * 1024))


def run(*args, env=None):
    result = subprocess.run([PROGRAM, *args], capture_output=True, env=env, preexec_fn=small_stack)
    return result.returncode, (result.stdout + result.stderr).decode("utf-8", "replace")


def deep_arrays():
    return "[" * DEPTH + "]" * DEPTH


def deep_objects():
    return '{"a":' * (DEPTH - 1) + "{}" + "}" * (DEPTH - 1)


def binary_plist_arrays(levels):
    out = bytearray(b"bplist00")
    offsets = []
    for index in range(levels):
        offsets.append(len(out))
        out += b"\xa0" if index == levels - 1 else b"\xa1" + struct.pack(">I", index + 1)
    table = len(out)
    for offset in offsets:
        out += struct.pack(">I", offset)
    out += b"\0" * 6 + bytes([4, 4]) + struct.pack(">QQQ", levels, 0, table)
    return bytes(out)


def same_as_damaged(name, damaged, deep, says_why):
    """Runs the command (a function of the file's bytes) on a damaged text and on each deep one."""
    want_code, want_out = damaged()
    expect(f"{name}: the damaged text runs cleanly", "Sanitizer" not in want_out, want_out)
    for label, text in (("arrays", deep_arrays()), ("objects", deep_objects())):
        code, out = deep(text)
        expect(f"{name}, {label}: exit {code}, want {want_code}", code == want_code and "Sanitizer" not in out, out)
        if says_why:
            expect(f"{name}, {label}: says why", TOO_DEEP in out, out)


with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "text.json")

    def on_file(*args, env=None):
        def command(text):
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return run(*args, env=env)
        return command

    damaged = '{"VersionSave": 11, "Profile": '
    for sub in ("check", "details", "stats"):
        command = on_file("save", sub, path, "--content", CONTENT)
        same_as_damaged(f"save {sub}", lambda: command(damaged), command, sub == "check")
    command = on_file("save", "edit", path, "set-gallery-tokens", "5", "--content", CONTENT)
    same_as_damaged("save edit", lambda: command(damaged), command, False)
    command = on_file("play", "--load", path, "--content", CONTENT)
    same_as_damaged("play --load", lambda: command(damaged), command, True)
    command = on_file("stats", "--file", path, "--content", CONTENT)
    same_as_damaged("stats --file", lambda: command('{"version": 12'), command, True)
    command = on_file("live", "--stats", path, "--now", "2024-06-01T12:00:00Z", "--content", CONTENT)
    same_as_damaged("live --stats", lambda: command('{"version": 1'), command, True)

    # A cached payload whose body is nested too deep is listed as one without readable events, and left as it is.
    bundle = os.path.join(folder, "Bundle")
    os.makedirs(bundle)
    with open(os.path.join(bundle, "Info.plist"), "wb") as f:
        plistlib.dump({"CFBundleIdentifier": "org.example.trail"}, f)
    env = dict(os.environ, TREKWOOD_PROJECT_DIR=os.path.join(folder, "Project"),
               TREKWOOD_USER_DIR=os.path.join(folder, "User"))
    stats = os.path.join(folder, "User", "Caches", "org.example.trail", "TrailStats")
    os.makedirs(stats)
    payload = os.path.join(stats, "0.payload")

    def analytics(body, user="walker"):
        with open(payload, "wb") as f:
            f.write(user.encode("latin-1") + b"\n" + body.encode() + b"\n2024.03.01-12.30.05")
        return run("analytics", "cache", "TrailStats", "--bundle", bundle, env=env)

    same_as_damaged("analytics cache", lambda: analytics("not json"), analytics, False)
    code, out = analytics("not json")
    expect("analytics cache: a payload too deep has no readable events", out.endswith("no readable events\n"), out)
    code, out = analytics("{}", user="wa\x1b[31mlk\\er\xff")
    expect("analytics cache: a damaged user id prints escaped",
           "user wa\\x1B[31mlk\\\\er\\xFF, created" in out and "\x1b" not in out, out)

    # The bundle's Info.plist, XML and binary.
    plist = os.path.join(bundle, "Info.plist")

    def platform(data):
        with open(plist, "wb") as f:
            f.write(data)
        return run("platform", "--bundle", bundle)

    want_code, want_out = platform(b"<?xml version=\"1.0\"?><plist><dict><key>a</key>")
    for label, data in (("XML", b"<plist>" + b"<array>" * DEPTH + b"</array>" * DEPTH + b"</plist>"),
                        ("binary", binary_plist_arrays(DEPTH))):
        code, out = platform(data)
        expect(f"platform --bundle, {label}: exit {code}, want {want_code}",
               code == want_code and "Sanitizer" not in out, out)
        expect(f"platform --bundle, {label}: says why", "nested deeper than 64 levels" in out, out)

    # Bytes that are not UTF-8 in a kept run's member name: a minor recovery naming the member, and an edit that
    # writes the run back with only those bytes replaced, which Python's json reads.
    path = os.path.join(folder, "named.json")
    code, out = run("save", "new", path, "--content", CONTENT)
    expect("save new", code == 0, out)
    document = json.load(open(path, encoding="utf-8"))
    document["VovovIza"] = {"Kept": {"VersionSave": 11, "VersionMin": 4, "Party": [{"Name": "NAME"}]}}
    text = json.dumps(document, ensure_ascii=False).encode().replace(b"NAME", b"Wal\xffker\xe2\x82")
    with open(path, "wb") as f:
        f.write(text)
    code, out = run("save", "check", path, "--content", CONTENT)
    expect("save check: invalid UTF-8 is a minor recovery", "profile only: OK_Recover_Minor" in out, out)
    expect("save check: names the member once",
           out.count("VovovIza.Kept.Party[0].Name: repaired (invalid UTF-8 replaced with U+FFFD)") == 1, out)
    code, out = run("save", "edit", path, "set-gallery-tokens", "5", "--content", CONTENT)
    expect("save edit on it", code == 0, out)
    with open(path, "rb") as f:
        written = f.read()
    try:
        edited = json.loads(written.decode("utf-8"))
        expect("the kept run keeps its name, mended",
               edited["VovovIza"]["Kept"]["Party"][0]["Name"] == "Wal\ufffdker\ufffd", written.decode("utf-8"))
    except (UnicodeDecodeError, ValueError, KeyError) as error:
        expect(f"Python reads the edited save: {error!r}", False)

if failures:
    print("\n\n".join(failures))
    sys.exit(1)
