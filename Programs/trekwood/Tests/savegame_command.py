"""trekwood savegame against containers written by the Python fixture script, and its own containers read back by
openssl and zlib through that script."""

import base64
import hashlib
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


def tree_state(top):
    """Every file and folder below top with a digest of each file, to see that nothing changed."""
    state = {}
    for folder, dirs, files in os.walk(top):
        state[os.path.relpath(folder, top) + "/"] = None
        for name in files:
            with open(os.path.join(folder, name), "rb") as f:
                state[os.path.relpath(os.path.join(folder, name), top)] = hashlib.sha256(f.read()).hexdigest()
    return state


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

    # What a container that does not decode means: under a wrong key, a damaged file or a wrong key; decrypted and
    # inflated but no record, not the key.
    good = manifest["good"][0]
    for name, path, key, meaning in (
            ("wrong key", os.path.join(fixtures, good["name"] + ".save"), good["keyText"] + "x",
             "the key text is wrong, or the file is damaged"),
            ("no record", os.path.join(fixtures, "json_array.save"),
             next(c for c in manifest["damaged"] if c["name"] == "json_array")["keyText"],
             "the container opens under this key, but holds no savegame record")):
        done = run("decode", path, "--key-text", key)
        expect(name + " exit", done.returncode, 1)
        expect(name + " meaning", meaning in done.stderr, True)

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

    # list: the saves of one user in both layouts, read only. The user folder holds an unclaimed save in both
    # layouts (listed twice), a save in both (listed once, current copy), an old-layout save that a migration would
    # move (listed, not moved) and a damaged file (skipped).
    user_dir = os.path.join(root, "User")
    current = os.path.join(user_dir, "Application Support", "Savegames")
    old = os.path.join(user_dir, "Documents", "Savegames")
    folder = base64.b64encode("hiker-3".encode()).decode()
    def put(path, uuid, **fields):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rec = dict(manifest["good"][0]["record"], uUId=uuid, **fields)
        src = os.path.join(root, "rec.json")
        with open(src, "w", encoding="utf-8") as f:
            json.dump(rec, f)
        expect("list fixture " + uuid, run("encode", src, path, "--key-text", "k").returncode, 0)
    put(os.path.join(current, folder, "Both.save"), "Both", version=1, deleted=True)
    put(os.path.join(old, folder, "Both.save"), "Both", version=9)
    put(os.path.join(old, folder, "Old.save"), "Old", version=1, gameSaveVersion=4)
    put(os.path.join(current, "VW5jbGFpbWVk", "U.save"), "U", version=1)
    put(os.path.join(old, "VW5jbGFpbWVk", "U.save"), "U", version=1)
    with open(os.path.join(current, folder, "Damaged.save"), "wb") as f:
        f.write(b"not a container")
    before = tree_state(user_dir)
    env_user = dict(os.environ, TREKWOOD_USER_DIR=user_dir)
    done = subprocess.run([PROGRAM, "savegame", "list", "--user", "hiker-3", "--key-text", "k"], env=env_user,
                          capture_output=True, text=True)
    expect("list exit", done.returncode, 0)
    lines = done.stdout.splitlines()
    # The folders it read come first, the user's before the unclaimed saves', each layout in turn.
    expect("list folders", [line for line in lines if line.startswith("folder: ")],
           ["folder: " + os.path.join(base, key) + "/" for base in (current, old) for key in (folder, "VW5jbGFpbWVk")])
    rows = [line.split("\t") for line in lines if not line.startswith("folder: ")]
    expect("list header", rows[0] if rows else None,
           ["uuid", "unclaimed", "deleted", "modified", "version", "gameSaveVersion"])
    expect("list rows", sorted((r[0], r[1], r[2], r[4], r[5]) for r in rows[1:]),
           [("Both", "no", "yes", "1", "7"), ("Old", "no", "no", "1", "4"), ("U", "yes", "no", "1", "7"),
            ("U", "yes", "no", "1", "7")])
    expect("list changes no file", tree_state(user_dir) == before, True)
    expect("list --user elsewhere", run("decode", "x.save", "--user", "a", "--key-text", "k").returncode, 2)

    # save: the Game Center subsystem run offline in a fresh user folder writes one unclaimed, confirmed record.
    fresh = os.path.join(root, "fresh")
    env_fresh = dict(os.environ, TREKWOOD_USER_DIR=fresh)
    save_args = ["save", "--data", "hello", "--game-save-version", "11", "--key-text", "k"]
    done = subprocess.run([PROGRAM, "savegame", *save_args], env=env_fresh, capture_output=True, text=True)
    expect("save exit", done.returncode, 0)
    lines = done.stdout.splitlines()
    expect("save first events", lines[:2], ["OnGameCenterUserChange DummyUser", "OnICloudUserChange "])
    expect("save loads", sorted(lines[2:4]), ["OnRoamingSettingsUpdated", "OnSavegamesLoaded 0"])
    expect("save answer", lines[4:5], ["OnSavegameSaved true None"])
    written = lines[5][len("file "):] if len(lines) > 5 and lines[5].startswith("file ") else ""
    folder = os.path.join(fresh, "Application Support", "Savegames", "VW5jbGFpbWVk")
    expect("save file place", os.path.dirname(written), folder)
    expect("save files", os.listdir(folder) if os.path.isdir(folder) else [], [os.path.basename(written)])
    decoded = run("decode", written, "--key-text", "k")
    record = json.loads(decoded.stdout) if decoded.returncode == 0 else {}
    expect("save record", {k: record.get(k) for k in ("isUnclaimed", "hash", "version", "gameSaveVersion", "data")},
           {"isUnclaimed": True, "hash": "0" * 32, "version": 1, "gameSaveVersion": 11, "data": "hello"})
    expect("save file name", os.path.basename(written), record.get("uUId", "") + ".save")
    # Application Support cannot be made: the game hears the failure and the command says so.
    blocked = os.path.join(root, "blocked")
    os.makedirs(blocked)
    with open(os.path.join(blocked, "Application Support"), "w") as f:
        f.write("a file where the folder belongs")
    done = subprocess.run([PROGRAM, "savegame", *save_args], env=dict(os.environ, TREKWOOD_USER_DIR=blocked),
                          capture_output=True, text=True)
    expect("save failure exit", done.returncode, 1)
    expect("save failure event", "OnSavegameSaved false Unknown" in done.stdout, True)
    expect("no file named for a save not written", [l for l in done.stdout.splitlines() if l.startswith("file ")], [])
    expect("failure said on stderr", "the save was not written" in done.stderr, True)
    expect("save without data", run("save", "--key-text", "k").returncode, 2)
    expect("save bad version", run("save", "--data", "x", "--game-save-version", "-1").returncode, 2)
    expect("data elsewhere", run("list", "--data", "x").returncode, 2)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("savegame command: all cases pass")
