"""The skill check's rolls, written from the rule's description over the independent generator model.

Reads one case per argument as "seed,level,chance,gain_on_success,gain_on_fail,streak,success_mod,fail_mod,
apply_streak_on_success" (chance "-" for a level without a chances row, gains "-" for no gain row) and prints per
case "success gain streak", the streak as the bits of a 32-bit float.
"""
import runpy
import struct
import sys

HERE = __file__.rsplit("/", 1)[0]
CASES = sys.argv[1:]
sys.argv[1:] = []  # the generator model prints a transcript for each seed it is given
Model = runpy.run_path(HERE + "/sim_random_model.py", run_name="model")["Model"]


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def bits(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def check(seed, level, chance, gain_success, gain_fail, streak, success_mod, fail_mod, streak_on_success):
    g = Model(seed)
    if chance is None:
        success = level > 0
    elif chance >= 1.0:
        success = True
    elif chance > 0.0:
        success = chance >= g.next_float()
    else:
        success = False
    gain = False
    if gain_success is not None:
        if success and not streak_on_success:
            gain = f32(gain_success / 100.0) >= g.next_float()
            grow = f32(success_mod / 100.0)
        else:
            pick = gain_success if success else gain_fail
            gain = f32(streak + f32(pick / 100.0)) >= g.next_float()
            grow = f32((success_mod if success else fail_mod) / 100.0)
        streak = 0.0 if gain else f32(streak + grow)
    return success, gain, streak


def number(text):
    return None if text == "-" else f32(float(text))


for arg in CASES:
    p = arg.split(",")
    s, gain, streak = check(int(p[0]), int(p[1]), number(p[2]), number(p[3]), number(p[4]), f32(float(p[5])),
                            f32(float(p[6])), f32(float(p[7])), p[8] == "1")
    print(int(s), int(gain), bits(streak))
