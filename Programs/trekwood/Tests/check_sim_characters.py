"""Checks `trekwood sim characters` against the sample database: the same lines for the same seed, and every
character one the database allows, its skills worked out here from GameDB.json alone.

Usage: check_sim_characters.py TREKWOOD CONTENT_DIR
"""
import json
import subprocess
import sys

SKILLS = ["Carpentry", "Medical", "Shooting", "Wayfinding", "Loyalty", "Attitude", "Wit", "Composure"]


def run(program, content, seed, count):
    out = subprocess.run([program, "sim", "characters", "--content", content, "--seed", str(seed), "--count",
                          str(count)], check=True, capture_output=True, text=True).stdout
    return out.splitlines()


def expected_skill(db, cls, traits, stat):
    settings = db["StatSettings"]
    # A stat without settings takes the first row's, as the simulation does.
    row = settings.get(stat, settings[sorted(settings, key=lambda k: SKILLS.index(k) if k in SKILLS else 99)[0]])
    base = row["DefaultValue"] + sum(v["Amount"] for k, v in db["ClassStatModifiers"].items() if k == f"{cls}#{stat}")
    base += sum(v["Amount"] for k, v in db["TraitStatModifiers"].items()
                if k.split("#")[1] == stat and k.split("#")[0] in traits)
    lo, hi = 0.0, 6.0
    for key, cap in db["TraitStatCaps"].items():
        trait, capped = key.split("#")
        if capped == stat:
            for t in traits:
                if t == trait:
                    lo, hi = max(lo, cap["Min"]), min(hi, cap["Max"])
    low = min(max(lo, 0.0), 6.0)
    high = min(max(row["MaxLowest"], lo, hi, 0.0), 6.0)
    return min(max(base, low), high)


def main(program, content):
    db = json.load(open(f"{content}/DB/GameDB.json", encoding="utf-8"))
    first = run(program, content, 7, 6)
    if first != run(program, content, 7, 6):
        sys.exit("the same seed gave different characters")
    if len(first) != 6:
        sys.exit(f"asked for 6 characters, got {len(first)} lines")
    if first == run(program, content, 8, 6):
        sys.exit("seeds 7 and 8 gave the same six characters")
    exclusive = {tuple(k.split("#")) for k in db["TraitExclusions"]}
    for line in first:
        words = line.split()
        cls, look, traits, skills = words[0], words[1], words[2:4], dict(w.split("=") for w in words[4:])
        variant = db["ClassVisualVariants"].get(f"{cls}#{look}")
        if variant is None or not variant["Draftable"]:
            sys.exit(f"{line}: {look} is no draftable look of {cls}")
        for trait in traits:
            if not db["TraitSettings"][trait]["IsStartup"]:
                sys.exit(f"{line}: {trait} is no starting trait")
        if traits[0] == traits[1] or tuple(traits) in exclusive or tuple(reversed(traits)) in exclusive:
            sys.exit(f"{line}: the two traits may not go together")
        if list(skills) != SKILLS:
            sys.exit(f"{line}: the skills are not the eight in order")
        for stat in SKILLS:
            want = expected_skill(db, cls, traits, stat)
            if abs(float(skills[stat]) - want) > 1e-6:
                sys.exit(f"{line}: {stat} should be {want:g}")
    print("\n".join(first))


if __name__ == "__main__":
    main(*sys.argv[1:])
