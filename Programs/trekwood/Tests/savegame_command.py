"""trekwood savegame against containers written by the Python fixture script, and its own containers read back by
openssl and zlib through that script."""

import json
import os
import subprocess
import sys
import tempfile

PROGRAM, FIXTURES = sys.argv[1], sys.argv[2]
failures = []


def run(*args, project=None):
    env = dict(os.environ)
    if project:
        env["TREKWOOD_PROJECT_DIR"] = project
        env["TREKWOOD_BUNDLE_DIR"] = os.path.join(project, "NoBundle")
    return subprocess.run([PROGRAM, "savegame", *args], env=env, capture_output=True, text=True)


def expect(name, got, want):
    if got != want:
        failures.append(f"{name}: got {got!r}, want {want!r}")


with tempfile.TemporaryDirectory() as root:
    fixtures = os.path.join(root, "fixtures")
    subprocess.run([sys.executable, FIXTURES, "write", fixtures], check=True)
    with open(os.path.join(fixtures, "manifest.json"), encoding="utf-8") as f:
        manifest = json.load(f)

    for case in manifest["good"]:
        done = run("decode", os.path.join(fixtures, case["name"] + ".save"), "--key-text", case["keyText"])
        expect(case["name"] + " exit", done.returncode, 0)
        if done.returncode == 0:
            expect(case["name"] + " record", json.loads(done.stdout) == case["record"], True)

    for name in ("n_plus_1", "json_array", "length31"):
        case = next(c for c in manifest["damaged"] if c["name"] == name)
        done = run("decode", os.path.join(fixtures, name + ".save"), "--key-text", case["keyText"])
        expect(name + " exit", done.returncode, 1)
        expect(name + " message", done.stderr.startswith("trekwood: savegame: ") and case["messages"][0] in done.stderr,
               True)

    # The configured key text, a record written by us and read by openssl and Python's zlib.
    project = os.path.join(root, "Project")
    os.makedirs(os.path.join(project, "Config"))
    with open(os.path.join(project, "Config", "DefaultGame.ini"), "w") as f:
        f.write("[Vellmark]\nEncryptionKey=Quillmere-Ridge7\n")
    record = dict(manifest["good"][0]["record"], gameContext="written by trekwood \u00e9")
    with open(os.path.join(root, "in.json"), "w", encoding="utf-8") as f:
        json.dump(record, f, ensure_ascii=False)
    out = os.path.join(root, "out.save")
    done = run("encode", os.path.join(root, "in.json"), out, project=project)
    expect("encode exit", done.returncode, 0)
    check = subprocess.run([sys.executable, FIXTURES, "check", out, "Quillmere-Ridge7", os.path.join(root, "in.json")],
                           capture_output=True, text=True)
    expect("encode read by openssl", (check.returncode, check.stderr), (0, ""))
    done = run("decode", out, project=project)
    expect("decode with the configured key", done.returncode == 0 and json.loads(done.stdout) == record, True)

    # No key text anywhere: refused, nothing written.
    with open(os.path.join(project, "Config", "DefaultGame.ini"), "w") as f:
        f.write("[Vellmark]\nEncryptionKey=\n")
    done = run("encode", os.path.join(root, "in.json"), os.path.join(root, "none.save"), project=project)
    expect("no key exit", (done.returncode, os.path.exists(os.path.join(root, "none.save"))), (1, False))

    with open(os.path.join(root, "bad.json"), "w") as f:
        f.write('{"version": "one"}')
    done = run("encode", os.path.join(root, "bad.json"), out, "--key-text", "k")
    expect("bad record", (done.returncode, 'member "version"' in done.stderr), (1, True))
    expect("missing file", run("decode", os.path.join(root, "absent.save"), "--key-text", "k").returncode, 3)
    expect("bad usage", run("frobnicate", "x").returncode, 2)
    expect("help", run("--help").returncode, 0)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("savegame command: all cases pass")
