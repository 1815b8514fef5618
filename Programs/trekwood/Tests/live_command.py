"""`trekwood live` over the live-content fixture, against the independent Python model of the live content.

Usage: live_command.py TREKWOOD FIXTURE.json MODEL_DIR
"""
import datetime
import subprocess
import sys

trekwood, fixture, model_dir = sys.argv[1:4]
sys.path.insert(0, model_dir)
import live_content_model as model  # noqa: E402

failures = []


def run(*args):
    result = subprocess.run([trekwood, "live", *args], capture_output=True, text=True)
    return result.returncode, result.stdout, result.stderr


def values(*args):
    code, out, err = run(*args)
    if code != 0:
        failures.append("%s: exit %d: %s" % (args, code, err))
        return {}
    return dict(line.split(": ", 1) for line in out.splitlines())


def expect(what, got, wanted):
    if got != wanted:
        failures.append("%s: got %r, wanted %r" % (what, got, wanted))


def iso(t):
    return (datetime.datetime(1, 1, 1) + datetime.timedelta(microseconds=t // 10)).strftime("%Y-%m-%dT%H:%M:%SZ")


# The float granularity of stored times, and whole seconds below 2^24.
for now, seconds in (("2024-05-01T00:00:07Z", "136684800"), ("2024-05-01T00:00:09Z", "136684816"),
                     ("2020-03-01T00:00:01Z", "5184001")):
    expect(now, values("--now", now).get("seconds2020"), seconds)

at = values("--now", "2024-05-01T12:00:00Z", "--utc-offset", "+00:00", "--db", fixture)
period, position, start, end, rewards = model.weekly(model.ticks(datetime.datetime(2024, 5, 1, 12)), 0).split()
expect("period", at.get("weekly.period"), "17")
expect("model period", period, "17")
expect("position", at.get("weekly.position"), position)
expect("position 2", position, "2")
expect("start", at.get("weekly.start"), "2024-04-29T00:00:00Z")
expect("model start", iso(int(start)), "2024-04-29T00:00:00Z")
expect("end", at.get("weekly.end"), iso(int(end)))
expect("rewards", at.get("weekly.rewards"), ", ".join(r.replace(":", " ") for r in rewards.split(",")))
expect("daily fish", (at.get("daily_fish.row"), at.get("daily_fish.fish")), ("2", "Trout"))
expect("weekly region", (at.get("weekly_region.row"), at.get("weekly_region.start")), ("1", "2024-04-29T00:00:00"))
expect("region overrides", at.get("weekly_region.overrides"), "FishingArena")
expect("no event", at.get("fishing_event"), "none")

# Fishing follows local time: 21:00 UTC is 18:30 at -02:30, inside the Monday event of 18:00 to 20:30.
evening = values("--now", "2024-04-29T21:00:00Z", "--utc-offset", "-02:30", "--db", fixture)
expect("local", evening.get("local"), "2024-04-29T18:30:00 (-02:30)")
expect("event", (evening.get("fishing_event.row"), evening.get("fishing_event.start"), evening.get("fishing_event.end")),
       ("2021.03.15-18.00.00", "2024-04-29T18:00:00", "2024-04-29T20:30:00"))
expect("event overrides", evening.get("fishing_event.overrides"), "TrophyChanceMultiplier")
# A zone in --now converts it to UTC.
expect("zoned now", values("--now", "2024-04-29T23:30:00+02:00", "--db", fixture).get("now"), "2024-04-29T21:30:00Z")

for moment in (datetime.datetime(2019, 6, 1), datetime.datetime(2026, 2, 28, 23, 59, 51),
               datetime.datetime(2031, 7, 4, 4, 4, 4), datetime.datetime(2040, 12, 31, 23, 59, 59)):
    expect(str(moment), values("--now", moment.isoformat() + "Z", "--db", fixture).get("seconds2020"),
           str(model.seconds_2020(model.ticks(moment))))

for args, code in ((["--now", "yesterday"], 2), (["--utc-offset", "+01:00"], 2),
                   (["--now", "2024-05-01T00:00:00Z", "--utc-offset", "+1"], 2),
                   (["--now", "2024-05-01T00:00:00Z", "--utc-offset", "+15:00"], 2),
                   (["--now", "2024-05-01T00:00:00Z", "--db", fixture + ".missing"], 3)):
    got, _, err = run(*args)
    expect(" ".join(args), got, code)
    if not err.startswith("trekwood: "):
        failures.append("%s: no one-line failure: %r" % (args, err))

# Contracts: the fixture's Monday-long contract "A" every week from 2021-01-04.
monday = values("--now", "2021-01-11T12:00:00Z", "--until", "2021-01-25T00:00:00Z", "--db", fixture)
expect("running", monday.get("contracts.running"), "A 2021-01-11T00:00:00Z 2021-01-12T00:00:00Z")
expect("upcoming", monday.get("contracts.upcoming"),
       "A 2021-01-18T00:00:00Z 2021-01-19T00:00:00Z, A 2021-01-25T00:00:00Z 2021-01-26T00:00:00Z")
expect("placeholder", values("--now", "2021-01-12T00:00:00Z", "--db", fixture).get("contracts.running"),
       "A 2021-01-12T00:00:00Z 2021-01-04T00:00:00Z")
expect("no window, no upcoming", "contracts.upcoming" in monday and "contracts.upcoming" not in values(
    "--now", "2021-01-12T00:00:00Z", "--db", fixture), True)

# The community goal of the gold configuration "A" (weeks from 2021-03-01) from a statistics file.
import json  # noqa: E402
import os  # noqa: E402
import tempfile  # noqa: E402
import community_goal_model as goal  # noqa: E402

START = goal.start_seconds(2021, 2, 1)
WEEK = 168 * 3600
folder = tempfile.mkdtemp()


def stats_file(name, document):
    path = os.path.join(folder, name)
    with open(path, "w") as out:
        out.write(document if isinstance(document, str) else json.dumps(document))
    return path


def utc(seconds):
    return (datetime.datetime(2020, 1, 1) + datetime.timedelta(seconds=seconds)).strftime("%Y-%m-%dT%H:%M:%SZ")


# Statistics in the last seventh of period 10 with tied totals: period 10 is over, shaped as every client shapes it.
taken = int(10.9 * WEEK)
reply = stats_file("globalStats.json", {"version": 1, "community_goal": [
    {"EventId": "A", "Time": taken, "Items": [{"Index": 10, "Progress": 0.9, "Score": [5000, 5000]}]}]})
now = START + int(10.95 * WEEK)
got = values("--now", utc(now), "--stats", reply, "--db", fixture)
expect("stats read", got.get("stats.read"), "Parsing community_goal data completed successfully, file [%s]" % reply)
expect("stats events", got.get("stats.events"), "A")
expect("goal", (got.get("goal.configuration"), got.get("goal.status"), got.get("goal.period"),
                got.get("goal.position")), ("A", "Active", "10", "6"))
expect("stats time", got.get("goal.stats_time"), utc(START + taken))
start, last_phase, following, union, central = goal.period_times(168, START, 10) + goal.shape("A", 10, 5000, 5000, True)
expect("goal times", (got.get("goal.start"), got.get("goal.last_phase"), got.get("goal.next")),
       (utc(start), utc(last_phase), utc(following)))
expect("goal totals", (got.get("goal.phase"), got.get("goal.union"), got.get("goal.central")), ("6", "5000", "5000"))
expect("prior", (got.get("prior.start"), got.get("prior.union"), got.get("prior.central")),
       (utc(start), str(union), str(central)))
# A week on, the statistics are two periods behind and nothing finished is reported.
later = values("--now", utc(START + int(12.1 * WEEK)), "--stats", reply, "--db", fixture)
expect("outdated", (later.get("goal.status"), later.get("prior")), ("Outdated", "none"))

damaged = stats_file("damaged.json", {"version": 1, "community_goal": [{"EventId": "A"}, 5]})
expect("damaged reply", values("--now", utc(now), "--stats", damaged, "--db", fixture).get("stats.read"),
       "Cannot parse community_goal data from file [%s]" % damaged)
future = stats_file("future.json", {"version": 10, "community_goal": []})
expect("future version", values("--now", utc(now), "--stats", future, "--db", fixture).get("stats.read"),
       "Cannot parse community_goal data from file [%s]: not supported version (1) " % future)
for name, text in (("notjson.json", "{"), ("noversion.json", '{"community_goal": []}'),
                   ("negative.json", '{"version": -1, "community_goal": []}')):
    code, out, err = run("--now", utc(now), "--stats", stats_file(name, text), "--db", fixture)
    expect(name, code, 3)
    expect(name + ": nothing printed before the exit", out, "")
missing = os.path.join(os.path.dirname(reply), "missing.json")
code, out, err = run("--now", utc(now), "--stats", missing, "--db", fixture)
expect("a missing statistics file", (code, out, "'%s': No such file or directory" % missing in err), (3, "", True))
code, _, _ = run("--now", utc(now), "--until", "soon", "--db", fixture)
expect("bad --until", code, 2)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("live: all checks passed")
