"""`trekwood play` on the sample content: equal inputs write byte-identical logs whatever the output options, and every
event start in them names its script and trigger; a journey of exactly --max-days days or --max-steps steps finishes,
one past either does not; a faster travel scale takes fewer steps; a run stopped at a location writes a prefix of the whole run's log, and each resume of
its stop file plays on to the end the same way, saving first the very text it loaded and then going on as the
uninterrupted run did; the sample contract plays its scenario's road, and a table of runner cases (a contract
stopped and resumed, contract launches that are bad usage, stops that never come, saves with no run to resume, the
event tester on the sample) gives each its exit and its line; the content, save and usage failures exit as
documented; a log is replaced only by a whole one (a run that fails first, a full disk or a full device keep the old
log; a name of standard output is the stream). With --seeds it plays seeds 1 to 20 instead: each ends with exit 0 or 1, names its seed, and between them they
take more than one route. Python's json reads every line back."""

import datetime
import json
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile


def fnv(data):
    value = 14695981039346656037
    for byte in data:
        value = ((value ^ byte) * 1099511628211) % (1 << 64)
    return "%016x" % value


class Runner:
    def __init__(self, program, content, work):
        self.program, self.content, self.work = program, content, work

    def play(self, *args, content=None):
        return subprocess.run([self.program, "play", "--content", content or self.content] + list(args),
                              capture_output=True, text=True)

    def command(self, name, *args):
        return subprocess.run([self.program, name, "--content", self.content] + list(args), capture_output=True,
                              text=True)

    def logged(self, name, *args):
        path = os.path.join(self.work, name)
        done = self.play("--log", path, *args)
        with open(path, "rb") as f:
            return done, f.read()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def check_lines(data, failures, what):
    for number, line in enumerate(data.decode().splitlines(), 1):
        entry = json.loads(line)
        if list(entry)[0] != "kind" or entry["kind"] not in ("sim", "command", "host", "save", "resume", "milestone"):
            failures.append("%s line %d: %s" % (what, number, line[:120]))
            return


def summary(done):
    return json.loads(done.stdout.splitlines()[-1])


def event_starts(run, data, failures):
    """Each event's start names its script, a row of the database, and what triggered it."""
    with open(os.path.join(run.content, "DB", "GameDB.json")) as f:
        scripts = json.load(f)["GeneratedEventScripts"]
    starts = [json.loads(l) for l in data.decode().splitlines() if '"Name":"EventStart"' in l]
    bad = [s for s in starts if s.get("Script") not in scripts or s.get("Trigger") in (None, "?")]
    if not starts or bad:
        failures.append("%d event starts, these without a script or trigger: %s" % (len(starts), bad[:2]))


def main_journeys(run, failures):
    done, first = run.logged("a.jsonl", "--seed", "1", "--json")
    if done.returncode != 0 or summary(done)["status"] != "Success":
        failures.append("seed 1: exit %d: %s %s" % (done.returncode, done.stdout, done.stderr))
        return 0, b""
    check_lines(first, failures, "seed 1")
    event_starts(run, first, failures)
    steps, locations = summary(done)["steps"], len(summary(done)["locations"])
    days = summary(done)["days"]
    # A journey of exactly the limits finishes; one more day or step than they allow does not.
    for args, code in ((("--max-days", str(days)), 0), (("--max-steps", str(steps)), 0),
                       (("--max-days", str(days - 1)), 4), (("--max-steps", str(steps - 1)), 4)):
        limited = run.play("--seed", "1", "--json", *args)
        status = summary(limited)["status"] if limited.stdout else None
        if limited.returncode != code or status != ("Success" if code == 0 else "Timeout"):
            failures.append("%s: exit %d, %s: %s" % (" ".join(args), limited.returncode, status,
                                                      limited.stderr.strip()[-200:]))
    saves = os.path.join(run.work, "saves")
    _, second = run.logged("b.jsonl", "--seed", "1", "--save-dir", saves, "--quiet")
    if first != second:
        failures.append("the log differs with --save-dir and --quiet")
    if not os.path.isfile(os.path.join(saves, "GameSave.json")):
        failures.append("no GameSave.json in the save folder")
    done = run.play("--seed", "1", "--travel-scale", "4", "--json", "--quiet")
    if done.stdout:
        failures.append("--quiet printed %r" % done.stdout[:80])
    done = run.play("--seed", "1", "--travel-scale", "4", "--json")
    if done.returncode not in (0, 1) or not summary(done)["steps"] * 2 < steps:
        failures.append("travel scale 4: exit %d, %s steps against %d" % (
            done.returncode, done.stdout.strip()[-200:], steps))
    return locations, first


def contract(run, failures):
    """The sample contract plays its scenario's road; its seed comes from its schedule, not from --seed."""
    seeds, whole = {}, None
    for seed in ("1", "2"):
        done = run.play("--contract", "WillowRunTrial", "--seed", seed, "--json")
        whole = whole or done
        if done.returncode not in (0, 1) or summary(done)["status"] in ("Stuck", "Timeout"):
            failures.append("contract, seed %s: exit %d: %s %s" % (seed, done.returncode, done.stdout,
                                                                    done.stderr.strip()[-300:]))
            return
        result = summary(done)
        seeds[seed] = result["runSeed"]
        if result["locations"][0] != "Emberfield" or (result["status"] == "Success" and
                                                      result["locations"][-1] != "Thistlemere"):
            failures.append("contract, seed %s: went %s" % (seed, result["locations"]))
    if seeds["1"] != seeds["2"]:
        failures.append("the contract's run seed follows --seed: %s" % seeds)
    done = run.play("--contract", "Nowhere", "--quiet")
    if done.returncode != 2 or "no contract 'Nowhere'" not in done.stderr:
        failures.append("unknown contract: exit %d: %s" % (done.returncode, done.stderr.strip()))
    return whole


def runner_cases(run, failures, locations, contract_run):
    """The runner's answers as one table: each case's command and options, its exit code and a line of its output.
    The contract stopped at its second location resumes from stop.json and ends as the uninterrupted run does."""
    stops = os.path.join(run.work, "contract")
    late = os.path.join(run.work, "late_date.json")
    with open(os.path.join(run.work, "stop", "stop.json")) as f:
        save = json.loads(json.load(f)["save"])

    def date_of(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if key == "DateTime" and isinstance(item, list) and len(item) == 2:
                    return item
                found = date_of(item)
                if found:
                    return found
        return None
    # A run that started on the last day of the year before: its days count across New Year.
    early = os.path.join(run.work, "early_start.json")
    for slot in save["VovovIza"].values():
        slot["StartTime"] = [slot["DateTime"][0] - 1, 364 * 86400]
    with open(early, "w") as f:
        json.dump(save, f)
    done = run.command("play", "--load", early, "--json")
    ended = summary(done) if done.stdout else {}
    start = datetime.date(int(ended.get("startDate", "1-1-1")[:4]), 12, 31) if ended else None
    if done.returncode not in (0, 1) or not ended or ended["startDate"] != start.isoformat() or ended["days"] != (
            datetime.date.fromisoformat(ended["endDate"]) - start).days:
        failures.append("a start in the year before: exit %d, %s: %s" % (done.returncode, ended,
                                                                         done.stderr.strip()[-300:]))
    date_of(save["VovovIza"])[1] = 4294967295
    with open(late, "w") as f:
        json.dump(save, f)
    ended = summary(contract_run)
    cases = [
        (0, '"status":"Stopped"', "play", "--contract", "WillowRunTrial", "--save-dir", stops, "--stop-at-location",
         "2", "--json"),
        (contract_run.returncode, '"status":"%s"' % ended["status"], "play", "--contract", "WillowRunTrial", "--load",
         os.path.join(stops, "stop.json"), "--json"),
        (3, 'the save holds no run "WillowRun" to resume (it holds "', "play", "--load",
         os.path.join(stops, "stop.json")),
        (3, "does not read (Error_Version)", "play", "--load", late),
        (2, "--contract WillowRunTrial takes a --clock from 2020-01-01T00:00:01Z on", "play", "--contract",
         "WillowRunTrial", "--clock", "2019-12-31T23:59:59Z"),
        (2, "--contract launches the contract's own journey: it takes no --zen", "play", "--contract",
         "WillowRunTrial", "--zen"),
        (1, "no stop at location 9: the journey reached %d locations" % locations, "play", "--stop-at-location", "9",
         "--save-dir", os.path.join(run.work, "never")),
        (1, "no stop at location %d: the journey reached %d locations, and its last writes no autosave to stop at" % (
            locations, locations), "play", "--stop-at-location", str(locations), "--save-dir",
         os.path.join(run.work, "never")),
        (2, "--stall-frames must be at least 3000", "play", "--stall-frames", "800"),
        (0, "tests 1, stuck 0, not started 0", "test-events", "--profiles", "WillowRunStart", "--events", "WillowFord"),
    ]
    results = {}
    for code, line, name, *args in cases:
        done = run.command(name, *args)
        results[tuple(args)] = done
        if done.returncode != code or line not in done.stdout + done.stderr:
            failures.append("%s %s: exit %d, not %d, without %r: %s %s" % (
                name, " ".join(args), done.returncode, code, line, done.stdout.strip()[-300:],
                done.stderr.strip()[-300:]))
    resumed = results[("--contract", "WillowRunTrial", "--load", os.path.join(stops, "stop.json"), "--json")]
    if resumed.returncode == contract_run.returncode:
        # The resumed run lists the locations from the stop's on.
        again = dict(summary(resumed), locations=ended["locations"][:1] + summary(resumed)["locations"])
        for key in ("status", "endDate", "locations", "score", "runSeed"):
            if again[key] != ended[key]:
                failures.append("the resumed contract's %s is %s, the uninterrupted run's %s" % (
                    key, again[key], ended[key]))


def stop_and_resume(run, failures):
    saves = os.path.join(run.work, "stop")
    done, stopped = run.logged("stop.jsonl", "--seed", "2", "--save-dir", saves, "--stop-at-location", "2", "--json")
    if done.returncode != 0 or summary(done)["status"] != "Stopped" or len(summary(done)["locations"]) != 2:
        failures.append("stop: exit %d: %s %s" % (done.returncode, done.stdout, done.stderr))
        return
    _, whole = run.logged("whole.jsonl", "--seed", "2")
    if not whole.startswith(stopped) or stopped == whole:
        failures.append("the stopped run's log is no prefix of the whole run's")
    stop_path = os.path.join(saves, "stop.json")
    with open(stop_path, "rb") as f:
        stop_bytes = f.read()
    stop = json.loads(stop_bytes)
    last_save = [json.loads(l) for l in stopped.decode().splitlines() if l.startswith('{"kind":"save"')][-1]
    if fnv(stop["save"].encode()) != last_save["fnv"] or last_save["state"] != "Location":
        failures.append("stop.json holds another save than the last one at the location")
    logs = []
    for name in ("r1.jsonl", "r2.jsonl"):
        done, log = run.logged(name, "--load", stop_path, "--json")
        logs.append(log)
        if done.returncode not in (0, 1) or summary(done)["status"] in ("Stuck", "Timeout"):
            failures.append("resume: exit %d: %s" % (done.returncode, done.stderr.strip()[-300:]))
            return
        if summary(done)["locations"][0] != summary(run.play("--seed", "2", "--save-dir", saves,
                                                             "--stop-at-location", "2", "--json"))["locations"][1]:
            failures.append("the resumed run did not go on from the stop's location")
    if logs[0] != logs[1]:
        failures.append("two resumes of one stop.json wrote different logs")
    # The run start's own calls come first; then the resume and its save, before any step.
    lines = [json.loads(l) for l in logs[0].decode().splitlines()]
    at = next((i for i, l in enumerate(lines) if l["kind"] == "resume"), len(lines) - 1)
    if at + 1 >= len(lines) or lines[at + 1] != dict(last_save, step=0):
        failures.append("the resumed run's first save is not the text it loaded: %s" % lines[at:at + 2])
    # After that save the resumed run goes on as the uninterrupted one did, save texts included; only the steps
    # count from the resume.
    def tail(entries):
        return [dict(entry, step=None) if entry["kind"] == "save" else entry for entry in entries]
    rest = [json.loads(l) for l in whole.decode().splitlines()[len(stopped.decode().splitlines()):]]
    resumed = tail(lines[at + 2:])
    if resumed != tail(rest):
        first = next((i for i, (a, b) in enumerate(zip(resumed, tail(rest))) if a != b), min(len(resumed), len(rest)))
        failures.append("the resumed run departs from the uninterrupted one at its line %d: %s against %s" % (
            at + 3 + first, resumed[first:first + 1], tail(rest)[first:first + 1]))
    with open(stop_path, "rb") as f:
        if f.read() != stop_bytes:
            failures.append("resuming changed stop.json")
    # On a resumed run the stop counts the journey's locations from its start: the stop at the third after a stop at
    # the second is the uninterrupted run's stop at the third, save for save.
    later = [os.path.join(run.work, name) for name in ("stop3_resumed", "stop3_whole")]
    resumed = run.play("--load", stop_path, "--save-dir", later[0], "--stop-at-location", "3", "--json")
    straight = run.play("--seed", "2", "--save-dir", later[1], "--stop-at-location", "3", "--json")
    if resumed.returncode != 0 or straight.returncode != 0 or summary(resumed)["status"] != "Stopped" or \
            summary(resumed)["locations"] != summary(straight)["locations"][1:] or \
            read_bytes(os.path.join(later[0], "GameSave.json")) != read_bytes(os.path.join(later[1], "GameSave.json")):
        failures.append("a resumed stop at location 3: exit %d: %s %s" % (
            resumed.returncode, resumed.stdout.strip()[-300:], resumed.stderr.strip()[-300:]))


def failures_exit(run, failures):
    broken = os.path.join(run.work, "broken")
    shutil.copytree(os.path.join(run.content, "DB"), os.path.join(broken, "DB"))
    shutil.copytree(os.path.join(run.content, "Events"), os.path.join(broken, "Events"))
    path = os.path.join(broken, "DB", "GameDB.json")
    with open(path) as f:
        db = json.load(f)
    # Without the arrival event the run waits at the final location until the stall detector ends it.
    del db["LocationEvents"]["Thistlemere#ThistlemereArrival#Pre#1800"]
    with open(path, "w") as f:
        json.dump(db, f)
    done = run.play("--seed", "1", "--stall-frames", "3000", "--quiet", content=broken)
    if done.returncode != 4 or "at the final location, waiting for the journey to be finished" not in done.stderr:
        failures.append("no arrival event: exit %d: %s" % (done.returncode, done.stderr.strip()))
    del db["Routes"]
    with open(path, "w") as f:
        json.dump(db, f)
    done = run.play("--quiet", content=broken)
    if done.returncode != 3 or 'table "Routes"' not in done.stderr:
        failures.append("missing table: exit %d: %s" % (done.returncode, done.stderr.strip()))

    truncated = os.path.join(run.work, "truncated.json")
    with open(os.path.join(run.work, "saves", "GameSave.json"), "rb") as f:
        text = f.read()
    with open(truncated, "wb") as f:
        f.write(text[:len(text) // 2])
    done = run.play("--load", truncated, "--quiet")
    with open(truncated, "rb") as f:
        kept = f.read() == text[:len(text) // 2]
    if done.returncode != 3 or "Failed to init simulation" not in done.stderr or not kept:
        failures.append("truncated save: exit %d, file kept %s: %s" % (done.returncode, kept, done.stderr.strip()))

    # A stop file whose kept state does not read is refused before the run starts.
    with open(os.path.join(run.work, "stop", "stop.json")) as f:
        stop = json.load(f)
    bad_stops = []
    for name, change in (("no_generator", {"platformRandom": None}), ("fraction", {"playSecondFraction": 1.5}),
                         ("pause", {"autoPlayPause": {"elapsed": 0, "state": "Napping", "node": 0}}),
                         ("frame", {"frameLeft": "half"})):
        bad_stops.append(os.path.join(run.work, "stop_%s.json" % name))
        with open(bad_stops[-1], "w") as f:
            json.dump({k: v for k, v in dict(stop, **change).items() if v is not None}, f)

    empty = os.path.join(run.work, "empty.json")
    open(empty, "w").close()

    # A stop that cannot be written (its name taken by a folder) fails the run; the save before it stays whole.
    taken = os.path.join(run.work, "stop_taken")
    os.makedirs(os.path.join(taken, "stop.json"))

    cases = [
        (3, "the stop could not be kept", ["--stop-at-location", "2", "--save-dir", taken]),
        (3, "lacks its save or a generator", ["--load", bad_stops[0]]),
        (3, "playSecondFraction is not a number from 0 to below 1", ["--load", bad_stops[1]]),
        (3, "autoPlayPause names no game state", ["--load", bad_stops[2]]),
        (3, "frameLeft is neither", ["--load", bad_stops[3]]),
        (4, "over the limit of 1 day (", ["--max-days", "1"]),
        (4, "over the limit of 500 steps", ["--max-steps", "500"]),
        (2, "no scenario 'Nowhere'", ["--scenario", "Nowhere"]),
        (2, "--travel-scale takes", ["--travel-scale", "0"]),
        (2, "--travel-scale takes", ["--travel-scale", "200.5"]),
        (2, "--clock takes", ["--clock", "yesterday"]),
        (2, "needs --save-dir", ["--stop-at-location", "2"]),
        (2, "needs --save-dir", ["--stop-at-location", "2", "--zen", "--save-dir", run.work]),
        (2, "takes no --log", ["--runs", "2", "--log", "-"]),
        (3, "cannot read '%s': No such file or directory" % os.path.join(run.work, "none.json"),
         ["--load", os.path.join(run.work, "none.json")]),
        (3, "cannot read '%s': it is a folder" % run.work, ["--load", run.work]),
        (3, "Failed to init simulation: '%s' is empty" % empty, ["--load", empty]),
        (3, "cannot make the save folder '%s': " % truncated, ["--save-dir", truncated]),
        (3, "cannot make the save folder '%s': " % os.path.join(truncated, "saves"),
         ["--save-dir", os.path.join(truncated, "saves")]),
        # A slower travel scale stretches a slow wagon's mile: the stall guard's floor grows with it.
        (2, "--stall-frames must be at least 12000 at --travel-scale 0.25", ["--travel-scale", "0.25",
                                                                            "--stall-frames", "3000"]),
        (2, "--stall-frames must be at least 14999999747064250368 at --travel-scale 2e-16",
         ["--travel-scale", "2e-16", "--stall-frames", "3000"]),
        # Past a count's largest value no floor holds: no --stall-frames is enough, and the guard stays off, so a
        # wagon that barely moves runs into the step limit rather than the stall guard.
        (2, "--stall-frames cannot be given at --travel-scale 1.6e-16", ["--travel-scale", "1.6e-16",
                                                                        "--stall-frames", "3000"]),
        (2, "--stall-frames cannot be given at --travel-scale 1e-20", ["--travel-scale", "1e-20",
                                                                      "--stall-frames", "3000"]),
        (4, "over the limit of 70000 steps (state Travelling", ["--travel-scale", "1e-20", "--max-steps", "70000"]),
    ]
    for code, expect, args in cases:
        done = run.play("--quiet", *args)
        if done.returncode != code or expect not in done.stderr:
            failures.append("%s: exit %d, not %d: %s" % (" ".join(args), done.returncode, code, done.stderr.strip()))


def log_writes(run, failures, whole_log):
    """The log appears whole or not at all: a run that fails before it begins, or whose log cannot be written (a
    full disk, a full device), leaves an old log byte for byte and no temporary beside it, names the path and the
    reason and exits 3 (2 for bad usage); a finished run replaces it."""
    folder = os.path.join(run.work, "logs")
    os.makedirs(folder)
    path = os.path.join(folder, "old.jsonl")
    old = b'{"kind":"an old log"}\n'
    with open(path, "wb") as f:
        f.write(old)
    other_run = os.path.join(run.work, "contract", "stop.json")

    def small_disk():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (1 << 20, 1 << 20))

    cases = [
        (2, "no scenario 'Nowhere'", ["--scenario", "Nowhere"], None),
        (3, "cannot read", ["--load", os.path.join(run.work, "none.json")], None),
        (3, "the save holds no run", ["--load", other_run], None),
        (3, "the log is not written: cannot write '%s': File too large" % path, [], small_disk),
    ]
    for code, expect, args, limit in cases:
        done = subprocess.run([run.program, "play", "--content", run.content, "--quiet", "--log", path] + args,
                              capture_output=True, text=True, preexec_fn=limit)
        with open(path, "rb") as f:
            kept = f.read() == old
        if done.returncode != code or expect not in done.stderr or not kept or os.listdir(folder) != ["old.jsonl"]:
            failures.append("log over an old one, %s: exit %d, old log kept %s, folder %s: %s" % (
                " ".join(args) or "a small disk", done.returncode, kept, os.listdir(folder), done.stderr.strip()))
    if os.path.exists("/dev/full"):
        done = run.play("--log", "/dev/full", "--quiet")
        if done.returncode != 3 or "cannot write '/dev/full': No space left on device" not in done.stderr:
            failures.append("--log /dev/full: exit %d: %s" % (done.returncode, done.stderr.strip()))
    done = run.play("--seed", "1", "--log", path, "--quiet")
    with open(path, "rb") as f:
        if done.returncode != 0 or f.read() != whole_log:
            failures.append("a finished run did not replace the old log with its own: exit %d" % done.returncode)
    # A name of standard output is the stream, even where that stream is a file.
    streamed = os.path.join(run.work, "streamed.jsonl")
    with open(streamed, "wb") as out:
        code = subprocess.run([run.program, "play", "--content", run.content, "--quiet", "--log", "/dev/stdout"],
                              stdout=out).returncode
    if code != 0 or read_bytes(streamed) != whole_log:
        failures.append("--log /dev/stdout into a file: exit %d, %d bytes" % (code, len(read_bytes(streamed))))


def seeds(run, failures):
    done = run.play("--runs", "20", "--seed", "1", "--json")
    lines = [json.loads(l) for l in done.stdout.splitlines()]
    results, totals = lines[:-1], lines[-1]
    if [r.get("seed") for r in results] != list(range(1, 21)):
        failures.append("the runs name the seeds %s" % [r.get("seed") for r in results])
    if len(results) != 20 or totals["stuck"] != 0 or done.returncode not in (0, 1):
        failures.append("seeds 1-20: exit %d, %s: %s" % (done.returncode, totals, done.stderr.strip()[-300:]))
    routes = {tuple(r["locations"]) for r in results}
    if len(routes) < 2:
        failures.append("seeds 1-20 all took %s" % routes)
    return routes


def main():
    program, root = sys.argv[1:3]
    content = os.path.join(root, "Content")
    failures = []
    with tempfile.TemporaryDirectory() as work:
        run = Runner(program, content, work)
        if "--seeds" in sys.argv:
            routes = seeds(run, failures)
            message = "play: seeds 1 to 20 end within the limits over %d routes" % len(routes)
        else:
            locations, whole_log = main_journeys(run, failures)
            contract_run = contract(run, failures)
            stop_and_resume(run, failures)
            if not failures:
                runner_cases(run, failures, locations, contract_run)
                failures_exit(run, failures)
                log_writes(run, failures, whole_log)
            message = ("play: logs repeat byte for byte, the stop is a prefix and its resumes agree, the sample "
                       "contract plays, failures exit as documented")
    if failures:
        print("\n".join(failures))
        return 1
    print(message)
    return 0


if __name__ == "__main__":
    sys.exit(main())
