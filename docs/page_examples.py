"""Runs the examples of README.md and docs/*.md as written and checks that each does what its page says.

Usage: page_examples.py TREKWOOD ROOT

Every `trekwood ...` span of the pages is read from the pages themselves:
- a span of plain words (`trekwood sim info`) names a command: its help must answer (exit 0);
- a span with a placeholder (FILE, ID, [--seed S], a|b) is a form: its command's help must answer, and the README's
  forms that it says how to fill (the stand-in service for `services` and `tessel services`) are run so filled;
- any other span is an example: it runs as written (from a folder holding the checkout's Content/ and Bundle/, with a
  user folder of its own) and must exit 0, with the key lines below where its page claims something of its output.
docs/play.md's figures of the sample journey (days, steps, the limits that stop it, its log's lines) are read from
its sentences and checked against one run each.
Facts, not whole outputs: other wording may change, what the page claims may not.
"""
import glob
import json
import os
import re
import runpy
import shlex
import shutil
import subprocess
import sys
import tempfile

TREKWOOD, ROOT = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
unlike_reference = runpy.run_path(os.path.join(ROOT, "Engine/Tests/UI/png_pixels.py"),
                                  run_name="png_pixels")["unlike_reference"]
failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what)


def spans(page):
    """The page's `trekwood ...` spans, each as one line, fenced blocks left out."""
    with open(os.path.join(ROOT, page)) as f:
        text = re.sub(r"^```.*?^```", "", f.read(), flags=re.S | re.M)
    return [" ".join(m.group(1).split()) for m in re.finditer(r"`([^`]+)`", text)
            if m.group(1).split()[:1] == ["trekwood"]]


def words_of(span):
    """The span's words with their quotes kept: a quoted word is an argument as written, never a placeholder."""
    lexer = shlex.shlex(span, posix=False)
    lexer.whitespace_split = True
    return list(lexer)


def is_form(words):
    return any(not w.startswith(("'", '"')) and (re.fullmatch(r"[A-Z][A-Z0-9_]*", w) or w.startswith(("[", "<")) or
                                                 w.endswith("]") or "|" in w or w == "...") for w in words)


def is_name(words):
    return all(re.fullmatch(r"[a-z][a-z-]*", w) for w in words[1:])


def split(example):
    # The pages quote as a POSIX shell does; shlex reads it the same way.
    return shlex.split(example)


work = tempfile.mkdtemp()
cwd = os.path.join(work, "run")
os.makedirs(cwd)
for folder in ("Content", "Bundle"):
    os.symlink(os.path.join(ROOT, folder), os.path.join(cwd, folder))
env = dict(os.environ, TREKWOOD_USER_DIR=os.path.join(work, "user"))
env.pop("TREKWOOD_CONTENT_DIR", None)


def run(args, timeout=900, extra=None):
    done = subprocess.run([TREKWOOD] + args, cwd=cwd, capture_output=True, text=True, timeout=timeout,
                          env=dict(env, **(extra or {})))
    return done.returncode, done.stdout, done.stderr


def lines_of(out):
    return dict(line.split(": ", 1) for line in out.splitlines() if ": " in line)


def magic(path, head):
    try:
        with open(os.path.join(cwd, path), "rb") as f:
            return f.read(len(head)) == head
    except OSError:
        return False


README = open(os.path.join(ROOT, "README.md")).read()


def live(example, out):
    got = lines_of(out)
    # "seconds since 2020 as saves store them, the weekly challenge, the daily fish, the weekly fishing region and
    # the fishing event": each is there and names something.
    for key in ("seconds2020", "weekly.challenge", "daily_fish.fish", "weekly_region.modifier", "fishing_event.row"):
        if got.get(key, "none").startswith("none"):
            fail("%s: no %s: %r" % (example, key, out))


def steps(example, out):
    claim = re.search(r"just past its second landmark, ([A-Z][\w ]+?) \(([\d.]+) m from the start\)", README)
    if not claim or claim.group(1) not in out or claim.group(2) not in out:
        fail("%s: the README's landmark %s is not in %r" % (example, claim and claim.groups(), out))


def fountain(example, out):
    reference = os.path.join(ROOT, "Plugins/UIParticle/UIParticle/Source/UIParticle/Tests/Reference/"
                                   "ParticleFountain_1.5s.png")
    unlike = unlike_reference(os.path.join(cwd, "f.png"), reference)
    if unlike:
        fail("%s: %s" % (example, unlike))


# What the README says of an example's output, by the example's first words.
CLAIMS = [
    ("trekwood live --now", live),
    ("trekwood steps --distance", steps),
    ("trekwood ui render Content/UI/ParticleFountain.json", fountain),
    ("trekwood ui render Content/UI/WrapBoxRows.json",
     lambda e, out: magic("rows.png", b"\x89PNG") or fail(e + ": no PNG written")),
    ("trekwood sound render", lambda e, out: magic(split(e)[split(e).index("--out") + 1], b"RIFF") or
     fail(e + ": no WAV written")),
    ("trekwood row Items A", lambda e, out: out.startswith("F") and "Items[" in out.splitlines()[0] or
     fail(e + ": no row header: %r" % out[:200])),
    ("trekwood particles simulate", lambda e, out: "hash" in out or fail(e + ": no hash of the tree: %r" % out[-300:])),
    ("trekwood save new GameSave.json", lambda e, out: magic("GameSave.json", b"{") or fail(e + ": no save written")),
    ("trekwood event WillowFord", lambda e, out: "Nodes" in out or "node" in out.lower() or
     fail(e + ": no nodes shown: %r" % out[:300])),
]

pages = ["README.md"] + sorted(os.path.relpath(p, ROOT) for p in glob.glob(os.path.join(ROOT, "docs", "*.md")))
examples, forms, names = [], set(), set()
for page in pages:
    for span in spans(page):
        words = words_of(span)
        if is_form(words):
            forms.add(span)
        elif is_name(words):
            names.add(span)
        elif page == "README.md":
            examples.append(span)
        else:
            # The other pages' spans with options are fragments of a sentence (`trekwood play --save-dir`).
            names.add(" ".join(w for w in words if re.fullmatch(r"[a-z][a-z-]*", w)))

# The README's examples go in the order a reader meets them; one that writes a file another reads comes first.
for needed in ("trekwood live --now", "trekwood steps --distance", "trekwood ui render", "trekwood sound render"):
    if not any(e.startswith(needed) for e in examples):
        fail("the README shows no `%s ...` example any more" % needed)
seen = set()
for example in examples:
    if example in seen:
        continue
    seen.add(example)
    code, out, err = run(split(example)[1:])
    if code != 0:
        fail("%s: exit %d: %s" % (example, code, err.strip()[-500:]))
        continue
    for start, check in CLAIMS:
        if example.startswith(start):
            check(example, out)

# Named commands and forms: the command's help answers, asked once per command (the first span naming it stands
# for the others in a failure).
commands = {}
for span in sorted(names | forms):
    commands.setdefault((span.split() + [""])[1], span)
for command, span in sorted(commands.items()):
    if command in ("", "help") or command.startswith("-"):
        continue
    code, out, err = run([command, "--help"], timeout=120)
    if code != 0:
        fail("`%s`: %s --help exits %d: %s" % (span, command, code, err.strip()[-300:]))

# The README's own procedure for the stand-in service: started with its rules, Oru of [Vellmark] in the user folder's
# Config/Game.ini for `tessel`, the address for `services`.
stub_form = re.search(r"`python3 (Plugins/\S+/tessel_stub\.py) RULES\.json LOG\.jsonl`", README)
if not stub_form:
    fail("the README no longer says how to start the stand-in service")
else:
    rules, log = os.path.join(work, "rules.json"), os.path.join(work, "log.jsonl")
    with open(rules, "w") as f:
        f.write("{}")
    stub = subprocess.Popen(["/usr/bin/python3", os.path.join(ROOT, stub_form.group(1)), rules, log],
                            stdout=subprocess.PIPE, text=True)
    try:
        base = "http://127.0.0.1:%d/" % int(stub.stdout.readline().split()[1])
        filled = 0
        for form in sorted(forms):
            filled += form.startswith("trekwood services --player ID") or form == "trekwood tessel services --client ID"
            if form.startswith("trekwood services --player ID"):
                args = [base if w == "URL" else "G:Reader" if w == "ID" else w for w in split(form)[1:]]
                code, out, err = run(args, extra={"TREKWOOD_USER_DIR": os.path.join(work, "services-user")})
                if code != 0 or "outcome: done" not in out.splitlines():
                    fail("%s with the stand-in: exit %d, %r" % (form, code, out.splitlines()[-1:] + [err[-300:]]))
            elif form == "trekwood tessel services --client ID":
                user = os.path.join(work, "tessel-user")
                os.makedirs(os.path.join(user, "Config"), exist_ok=True)
                with open(os.path.join(user, "Config", "Game.ini"), "w") as f:
                    f.write("[Vellmark]\nOru=%s\n" % base)
                code, out, err = run(["tessel", "services", "--client", "reader"], timeout=120,
                                     extra={"TREKWOOD_USER_DIR": user})
                if code != 0 or "tessel = " + base not in out.splitlines():
                    fail("%s with the stand-in: exit %d, %r %r" % (form, code, out, err[-300:]))
        if filled != 2:
            fail("the README no longer shows `trekwood services --player ID ...` and `trekwood tessel services "
                 "--client ID`")
    finally:
        stub.terminate()
        stub.wait()

# docs/play.md: the sample journey's figures, each read from its sentence.
with open(os.path.join(ROOT, "docs/play.md")) as f:
    play = " ".join(f.read().split())
number = lambda text: int(text.replace(",", ""))
lasts = re.search(r"The sample journey of seed (\d+) lasts (\d+) days and ([\d,]+) steps: `--max-days (\d+)` and "
                  r"`--max-steps (\d+)` let it finish, `--max-days (\d+)` and `--max-steps (\d+)` stop it with exit "
                  r"(\d)", play)
counted = re.search(r"Of the ([\d,]+) lines \(([\d.]+) MB\) of the sample journey of seed (\d+), ([\d,]+) are that "
                    r"line", play)
if not lasts or not counted:
    fail("docs/play.md no longer gives the sample journey's figures as this test reads them")
else:
    seed, days, steps, finish_days, finish_steps, stop_days, stop_steps, stop_code = lasts.groups()
    log = os.path.join(work, "journey.jsonl")
    code, out, err = run(["play", "--seed", seed, "--json", "--max-days", finish_days, "--max-steps", finish_steps,
                          "--log", log])
    summary = json.loads(out) if code == 0 else {}
    if (code, summary.get("days"), summary.get("steps")) != (0, int(days), number(steps)):
        fail("play --seed %s within --max-days %s --max-steps %s: exit %d, %s days, %s steps, not 0, %s, %s: %s" % (
            seed, finish_days, finish_steps, code, summary.get("days"), summary.get("steps"), days, steps, err[-300:]))
    if code == 0 and counted.group(3) == seed:
        with open(log, "rb") as f:
            data = f.read()
        lines = data.splitlines()
        same = sum(1 for line in lines if b'"DisableDebugFlags"' in line)
        if (len(lines), same) != (number(counted.group(1)), number(counted.group(4))):
            fail("the log of seed %s: %d lines, %d of them DisableDebugFlags; docs/play.md says %s and %s" % (
                seed, len(lines), same, counted.group(1), counted.group(4)))
        if "%.1f" % (len(data) / 1e6) != counted.group(2):
            fail("the log of seed %s: %.2f MB, docs/play.md says %s" % (seed, len(data) / 1e6, counted.group(2)))
    for option, value in (("--max-days", stop_days), ("--max-steps", stop_steps)):
        code, _, err = run(["play", "--seed", seed, "--quiet", option, value])
        if code != int(stop_code):
            fail("play --seed %s %s %s: exit %d, docs/play.md says %s" % (seed, option, value, code, stop_code))

shutil.rmtree(work, ignore_errors=True)
if failures:
    sys.exit("%d of the pages' claims do not hold" % len(failures))
print("pages: %d examples run, %d forms and %d command names checked" % (len(seen), len(forms), len(names)))
