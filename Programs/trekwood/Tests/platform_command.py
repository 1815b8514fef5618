"""trekwood platform against bundles written by plistlib and game configurations written here."""

import os
import plistlib
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]


def run(plist, game_ini="", profiles_ini="", args=(), raw_plist=None):
    with tempfile.TemporaryDirectory() as root:
        project = os.path.join(root, "Project")
        bundle = os.path.join(root, "Bundle")
        os.makedirs(os.path.join(project, "Config"))
        os.makedirs(bundle)
        if plist is not None or raw_plist is not None:
            with open(os.path.join(bundle, "Info.plist"), "wb") as f:
                if raw_plist is not None:
                    f.write(raw_plist)
                else:
                    plistlib.dump(plist, f, fmt=plistlib.FMT_BINARY if "binary" in args else plistlib.FMT_XML)
        for name, text in (("DefaultGame.ini", game_ini), ("DefaultDeviceProfiles.ini", profiles_ini)):
            with open(os.path.join(project, "Config", name), "w") as f:
                f.write(text)
        env = dict(os.environ, TREKWOOD_PROJECT_DIR=project, TREKWOOD_USER_DIR=os.path.join(root, "User"))
        env.pop("TREKWOOD_BUNDLE_DIR", None)
        done = subprocess.run([PROGRAM, "platform", "--bundle", bundle] + [a for a in args if a != "binary"],
                              env=env, capture_output=True, text=True)
        facts = dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)
        return done.returncode, facts, done.stderr, root


failures = []


def expect(name, got, want):
    if got != want:
        failures.append(f"{name}: got {got!r}, want {want!r}")


CASES = [
    # name, Info.plist, game configuration, key, expected
    ("Info.plist wins", {"VellmarkPId": "A"}, "[Vellmark]\nPId=B\n", "PId", "A"),
    ("empty entry falls through", {"VellmarkPId": ""}, "[Vellmark]\nPId=B\n", "PId", "B"),
    ("neither set", {}, "", "PId", "generic"),
    ("binary plist", {"VellmarkStudio": "North"}, "", "Studio", "North"),
    ("retail demo marker", {"CFBundleIdentifier": "com.vellmark.trail.RetailDemo", "VellmarkRetailDemo": False}, "",
     "IsRetailDemo", "true"),
    ("no retail demo", {"CFBundleIdentifier": "com.vellmark.trail"}, "", "IsRetailDemo", "false"),
    ("development build by identifier", {"CFBundleIdentifier": "com.vellmark.trail.bne"}, "", "IsGold", "false"),
    ("distribution switch wins", {"CFBundleIdentifier": "com.vellmark.trail.bne", "VellmarkDistribution": "YES"}, "",
     "IsGold", "true"),
    ("studio bundle", {"CFBundleIdentifier": "com.vellmark.trail.north"}, "[Vellmark]\nStudio=North\n",
     "IsStudioBundle", "true"),
    ("arcade", {"NSApplicationRequiresArcade": True}, "", "RequiresAppleArcade", "true"),
]
for name, plist, game_ini, key, want in CASES:
    code, facts, err, _ = run(plist, game_ini, args=("binary",) if "binary" in name else ())
    expect(name + " exit", code, 0)
    expect(name, facts.get(key), want)

code, facts, err, root = run({"CFBundleIdentifier": "com.vellmark.trail"})
expect("cache root", facts.get("Cache root"), os.path.join(root, "User", "Caches", "com.vellmark.trail"))
expect("network", facts.get("Network"), "connected (Ethernet)")

MAPPINGS = "[Handset_Low DeviceProfile]\n[IOSDeviceMappings]\nHandset1=A\nHandset12,1=B\n"
# The entry that picked the profile, or why the profile is the fallback.
FALLBACK = ", so Default_IOS_High, the fallback"
for name, profiles, machine, want, mapping in [
    ("whole match", MAPPINGS, "Handset12,1", "B", "[IOSDeviceMappings] Handset12,1=B"),
    ("partial match", "[IOSDeviceMappings]\nHandset1=A\n", "Handset12,1", "A", "[IOSDeviceMappings] Handset1=A"),
    ("empty section", "[IOSDeviceMappings]\n", "Handset12,1", "Default_IOS_High",
     "none of the 0 entries of [IOSDeviceMappings] matches Handset12,1" + FALLBACK),
    ("unknown machine", MAPPINGS, "bogus", "Default_IOS_High",
     "none of the 2 entries of [IOSDeviceMappings] matches bogus" + FALLBACK),
    ("empty profile", "[IOSDeviceMappings]\nHandset12,1=\n", "Handset12,1", "Default_IOS_High",
     "[IOSDeviceMappings] Handset12,1= names no profile" + FALLBACK),
]:
    code, facts, err, _ = run({}, profiles_ini=profiles, args=("--machine", machine))
    expect(name + " exit", code, 0)
    expect(name + " machine", facts.get("Machine"), machine)
    expect(name, facts.get("Device profile"), want)
    expect(name + " mapping", facts.get("Device mapping"), mapping)

code, facts, err, _ = run(None, raw_plist=b"<plist><dict><key>a</key>")
expect("broken Info.plist exit", code, 3)
expect("broken Info.plist message", "Info.plist" in err, True)
code, facts, err, root = run(None)
expect("missing Info.plist exit", code, 3)
expect("missing Info.plist message", err.strip(), "trekwood: platform: no Info.plist at " +
       os.path.join(root, "Bundle", "Info.plist"))
expect("missing Info.plist prints no facts", facts, {})
code, facts, err, _ = run({}, args=("extra",))
expect("stray argument exit", code, 2)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(CASES) + 9} platform cases passed")
