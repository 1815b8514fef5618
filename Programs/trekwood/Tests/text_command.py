"""trekwood text: split against a model of the splitting built with Python's re, and the documented examples."""

import concurrent.futures
import random
import re
import subprocess
import sys

PROGRAM = sys.argv[1]
SEP = " \t\n\r\u200b\u3000"
WORD_AND_SEPARATOR = re.compile("([^" + SEP + "]*)((\r\n|[" + SEP + "]))")
TYPES = {" ": "Space", "\t": "Tab", "\n": "NewLine", "\r": "NewLine", "\r\n": "NewLine",
         "\u200b": "ZeroWidthSpace", "\u3000": "FullWidthSpace"}


def model(text):
    """Plain splitting in a Latin culture: words, then each separator; LF and CR read as CR LF."""
    parts, end = [], 0
    for m in WORD_AND_SEPARATOR.finditer(text):
        if m.group(1):
            parts.append((m.group(1), "Word"))
        sep = m.group(2)
        if m.group(3) == "\n":
            sep = sep.replace("\n", "\r\n")
        elif m.group(3) == "\r":
            sep = sep.replace("\r", "\r\n")
        parts.append((sep, TYPES[m.group(3)]))
        end = m.end()
    if text[end:]:
        parts.append((text[end:], "Word"))
    return parts


def unescape(quoted):
    body = quoted[1:-1]
    return re.sub(r"\\(x[0-9A-F]{2}|.)",
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x" and len(m.group(1)) == 3
                  else {"t": "\t", "n": "\n", "r": "\r"}.get(m.group(1), m.group(1)), body)


def run(*args):
    done = subprocess.run([PROGRAM, "text"] + list(args), capture_output=True)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def split(text, *options):
    code, out, err = run("split", text, *options)
    assert code == 0, (text, code, err)
    parts = []
    for line in out.split("\n")[:-1]:
        if "--chars" in options:
            parts.append(unescape(line))
        else:
            quoted, kind = line.rsplit(" ", 1)
            parts.append((unescape(quoted), kind))
    return parts


failures = []


def expect(name, got, want):
    if got != want:
        failures.append(f"{name}: got {got!r}, want {want!r}")


expect("plain", split("Hello world"), [("Hello", "Word"), (" ", "Space"), ("world", "Word")])
expect("chinese", [p for p, _ in split("你好，世界", "--culture", "zh-Hans")], ["你", "好，", "世", "界"])
expect("english keeps chinese whole", split("你好，世界", "--culture", "en-US"), [("你好，世界", "Word")])
expect("rich", split("<b>Hello world</>", "--rich"),
       [("<b>Hello</>", "Word"), ("<b> </>", "Space"), ("<b>world</>", "Word")])
expect("rich chars", split("<b>ab</>c", "--rich", "--chars"), ["<b>a</>", "<b>b</>", "c"])
expect("astral char", split("a\U0001F332", "--chars"), ["a", "\U0001F332"])

rng = random.Random(65)
alphabet = ["a", "b", "Z", "é", "你", " ", "\t", "\r", "\n", "\u200b", "\u3000"]
texts = ["".join(rng.choice(alphabet) for _ in range(rng.randint(1, 14))) for _ in range(150)]
# Four programs at a time: each case is a process of its own.
with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
    for text, parts in zip(texts, pool.map(split, texts)):
        expect(f"random {text!r}", parts, model(text))

for args, want in ((("1609.34", "meters", "--units", "imperial", "--max-fraction", "2"), "1 mi\n"),
                   (("1609.34", "meters", "--units", "metric", "--max-fraction", "3"), "1.609 km\n"),
                   (("1609.34", "meters", "--culture", "en-GB", "--max-fraction", "2"), "1 mi\n"),
                   (("1500", "meters", "--culture", "en"), "1.5 km\n"),
                   (("2", "miles", "--units", "metric", "--min-fraction", "2", "--max-fraction", "2"), "3.22 km\n"),
                   # Past single precision's seven digits the figure is still the decimal's, as Python figures it.
                   (("1e15", "meters", "--units", "metric"), f"{1e15 * 0.001:,.0f} km\n"),
                   (("1e15", "meters", "--units", "imperial", "--max-fraction", "0"), f"{1e15 * 0.00062137276:,.0f} mi\n"),
                   (("123456789", "miles", "--units", "metric", "--max-fraction", "2"), f"{123456789 * 1.60934:,.2f} km\n")):
    code, out, err = run("distance", *args)
    expect(f"distance {args}", (code, out), (0, want))

for args in (("distance", "abc", "meters"), ("distance", "1", "furlongs"), ("distance", "1", "meters", "--units", "x"),
             ("distance", "1", "meters", "--max-fraction", "-1"), ("split",), ("spin", "x"),
             ("split", "x", "--culture", "no-such-culture-xx")):
    code, out, err = run(*args)
    expect(f"bad usage {args}", code, 2)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("text command: all cases agree")
