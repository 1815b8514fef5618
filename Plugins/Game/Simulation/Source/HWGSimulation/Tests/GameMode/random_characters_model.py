#!/usr/bin/env python3
"""An independent model of the character-setup draw: the platform's source gives the run seed, the character
generator is reseeded from it, and each character's gender, class, look, two traits and name are drawn as the game's
rules describe. Reads the rows and the game's own draws from the JSON file named on the command line (written by
GameModeRunStartTests) and prints "ok", or every draw where the two differ."""
import json
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Simulation"))
from sim_random_model import Model as SimRandom, f32  # noqa: E402  the generator's own independent model


class Draw:
    def __init__(self, data):
        self.d = data

    def available(self, c):
        unlock = self.d["classes"][c]["unlock"]
        return (unlock == self.d["null_scenario_type"] or unlock in self.d["scenario_types_complete"]
                or c in self.d["classes_unlocked"])

    def limits(self, c, scenario_type):
        for row in self.d["class_limits"]:
            if row["class"] == c and row["scenario"] == scenario_type:
                return row
        return None

    def excludes(self, a, b):
        return [a, b] in self.d["exclusions"]

    def weighted(self, rng, candidates, start):
        choice, total = start, 0
        for trait, weight in candidates:
            total += weight
            if rng.random_range(1, total) <= weight:
                choice = trait
        return choice

    def character(self, rng, rules):
        d = self.d
        gender = rng.random_range(0, 1)
        scenario_type = d["scenario_type"]
        best, choice, kept = 4, 0, 0
        for c in range(len(d["classes"])):
            if rules["allowed"]:
                if c not in rules["allowed"]:
                    continue
            elif not (self.available(c) or d["include_locked"]):
                continue
            n = rules["class_counts"][c] if c < len(rules["class_counts"]) else 0
            limit = self.limits(c, scenario_type)
            met = True
            if limit is not None:
                if n > limit["max"]:
                    continue
                met = n >= limit["min"]
            priority = 3 if n > 0 else 2 if c in rules["chosen"] else 1 if met else 0
            if priority < best:
                best, choice, kept = priority, c, 1
            elif priority == best:
                if rng.random_range(0, kept) == 0:
                    choice = c
                kept += 1
        look, matches = 0, 0
        for row, variant in enumerate(d["variants"]):
            if (variant["draftable"] and variant["class"] == choice
                    and d["visuals"][variant["visual"]]["gender"] == gender):
                matches += 1
                if rng.random_range(1, matches) == 1:
                    look = row
        boosted = int(f32(f32(f32(d["weight_increase"]) + 1.0) * 1000.0))
        limit, lean = d["weight_limit"], rules["party_weight"]
        candidates = []
        for row in d["traits"]:
            w = row["weight"]
            if not row["startup"] or not rules["min_weight"] <= w <= rules["max_weight"]:
                continue
            if row["trait"] in rules["excluded"]:
                continue
            weight = 1000
            if lean > limit and lean < -limit:
                weight = 1000 if w == 0 else boosted
            elif lean > limit:
                weight = boosted if w < 0 else 1000
            elif lean < -limit:
                weight = boosted if w > 0 else 1000
            if weight == boosted and boosted == 0:
                continue
            candidates.append((row["trait"], weight))
        first = self.weighted(rng, candidates, d["traits"][0]["trait"])
        second = self.weighted(rng, [(t, w) for t, w in candidates
                                     if t != first and not self.excludes(first, t) and not self.excludes(t, first)],
                               first)
        return {"look": look, "class": d["variants"][look]["class"], "traits": [first, second]}

    def name(self, rng, look, taken):
        d = self.d
        visual = d["visuals"][d["variants"][look]["visual"]]
        eligible, pick = 0, 0
        for row, name in enumerate(d["names"]):
            if eligible == 0 and name["gender"] == visual["gender"]:
                pick = row
            if not name["use"] or row in taken:
                continue
            if any(name["requires"][key] and name[key] != visual[key] for key in ("gender", "ethnicity", "people")):
                continue
            if rng.random_range(0, eligible) == 0:
                pick = row
            eligible += 1
        return pick

    def batch(self, rng, count, party, taken_names):
        d = self.d
        rules = {"chosen": set(), "excluded": set(), "allowed": set(), "min_weight": -100000,
                 "max_weight": 100000, "class_counts": [0] * len(d["classes"]), "party_weight": 0}
        weights = {row["trait"]: row["weight"] for row in reversed(d["traits"])}
        for member in party:
            look_class = d["variants"][member["look"]]["class"] if member["look"] < len(d["variants"]) else -1
            if 0 <= look_class < len(rules["class_counts"]):
                rules["class_counts"][look_class] += 1
            if len(member["traits"]) >= 2:
                rules["party_weight"] += sum(weights.get(t, 0) for t in member["traits"][:2])
        result = []
        for _ in range(count):
            for attempt in range(1, 11):
                drawn = self.character(rng, rules)
                looks = [m["look"] for m in party] + [c["look"] for c in result]
                if attempt == 10 or drawn["look"] not in looks:
                    break
            drawn["name"] = self.name(rng, drawn["look"], set(taken_names) | {c["name"] for c in result})
            rules["chosen"].add(drawn["class"])
            rules["excluded"].update(drawn["traits"])
            result.append(drawn)
        return result


def main(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    platform = SimRandom(data["platform_seed"])
    platform.next()  # the game mode, when made, seeds its character generator from the source once
    run_seed = platform.next() >> 1  # the run start's draw, as the C library's rand would give it
    rng = SimRandom(run_seed + 1234)
    draw = Draw(data)
    faults = []
    for number, batch in enumerate(data["batches"]):
        modelled = draw.batch(rng, len(batch["drawn"]), batch["party"], batch["taken_names"])
        for index, (ours, theirs) in enumerate(zip(modelled, batch["drawn"])):
            if ours != theirs:
                faults.append(f"batch {number} character {index}: model {ours}, game {theirs}")
    print("\n".join(faults) if faults else "ok")


if __name__ == "__main__":
    main(sys.argv[1])
