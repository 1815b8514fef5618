"""An independent model of UI particle property evaluation, in 32-bit floats.

Reads a JSON list of cases, each {"property": <property as the asset files write it>, "times": [p, t, e],
"randoms": [r1, r2, r3, r4], "float": x, "vector": [x, y], "color": [r, g, b, a]}, evaluates the property from
its own reading of the rules and prints one line per case whose results differ.
"""
import json
import math
import sys

import numpy as np

f32 = np.float32


def lerp(a, b, t):
    a, b, t = f32(a), f32(b), f32(t)
    return f32(a + f32(f32(b - a) * t))


def eval_curve(keys, default, time):
    """Linear and constant keys; before the first and after the last key the end key's value holds."""
    time = f32(time)
    if not keys:
        return f32(default)
    if time <= f32(keys[0]["Time"]):
        return f32(keys[0]["Value"])
    if time >= f32(keys[-1]["Time"]):
        return f32(keys[-1]["Value"])
    # The last key at or before the time (a later key of equal time wins).
    index = max(i for i, k in enumerate(keys) if f32(k["Time"]) <= time)
    a, b = keys[index], keys[index + 1]
    span = f32(f32(b["Time"]) - f32(a["Time"]))
    if span <= 0 or a.get("InterpMode", "Linear") == "Constant":
        return f32(a["Value"])
    alpha = f32(f32(time - f32(a["Time"])) / span)
    return f32(f32(a["Value"]) + f32(alpha * f32(f32(b["Value"]) - f32(a["Value"]))))


def keys_of(curve):
    if isinstance(curve, dict):
        return curve.get("Keys", []), curve.get("DefaultValue")
    return curve, None


def curve_time(curve, period, times):
    kind = curve.get("CurveType", "ParticleLifePercent")
    p, t, e = (f32(x) for x in times)
    if kind == "ParticleLifePercent":
        return p
    time = t if kind == "ParticleLifeTime" else e
    if not curve.get("Loop", False):
        return time
    if period > 0:
        return f32(math.fmod(float(time), float(period)))
    return f32(0)


def last_time(keys):
    return f32(keys[-1]["Time"]) if keys else f32(0)


def eval_float_curve(curve, times):
    keys, default = keys_of(curve["CurveData"])
    time = curve_time(curve, last_time(keys), times)
    return eval_curve(keys, 0.0 if default is None else default, time)


def eval_color_curve(curve, times):
    channels = [keys_of(c) for c in curve["ColorCurves"]]
    period = max([f32(0)] + [last_time(keys) for keys, _ in channels])
    time = curve_time(curve, period, times)
    return [eval_curve(keys, 1.0 if default is None else default, time) for keys, default in channels]


def get_float(prop, times, r):
    kind = prop["Type"]
    v = prop.get(kind + "Value")
    if kind == "Float":
        return f32(v)
    if kind == "FloatRange":
        return lerp(v["Min"], v["Max"], r)
    if kind == "FloatCurve":
        return eval_float_curve(v, times)
    if kind == "FloatCurveRange":
        return lerp(eval_float_curve(v["Min"], times), eval_float_curve(v["Max"], times), r)
    if kind == "Vector2D":
        return f32(v[0])
    if kind == "Vector2DRange":
        return lerp(v["Min"][0], v["Max"][0], r)
    if kind == "LinearColorCurve":
        return eval_color_curve(v, times)[0]
    return lerp(eval_color_curve(v["Min"], times)[0], eval_color_curve(v["Max"], times)[0], r)


def get_vector(prop, times, rx, ry):
    kind = prop["Type"]
    v = prop.get(kind + "Value")
    if kind == "Vector2D":
        return [f32(v[0]), f32(v[1])]
    if kind == "Vector2DRange":
        y_factor = rx if v.get("RandomKey_X_Y", False) else ry
        return [lerp(v["Min"][0], v["Max"][0], rx), lerp(v["Min"][1], v["Max"][1], y_factor)]
    if kind == "LinearColorCurve":
        return eval_color_curve(v, times)[:2]
    if kind == "LinearColorCurveRange":
        lo, hi = eval_color_curve(v["Min"], times), eval_color_curve(v["Max"], times)
        g_factor = rx if v.get("RandomKey_R_G", False) else ry
        return [lerp(lo[0], hi[0], rx), lerp(lo[1], hi[1], g_factor)]
    x = get_float(prop, times, rx)
    return [x, x]


def get_color(prop, times, r1, r2, r3, r4):
    kind = prop["Type"]
    v = prop.get(kind + "Value")
    if kind == "Vector2DRange":
        x, y = get_vector(prop, times, r1, r2)
        return [x, y, f32(0), f32(0)]
    if kind == "LinearColorCurve":
        return eval_color_curve(v, times)
    if kind == "LinearColorCurveRange":
        key = lambda name: v.get("RandomKey_" + name, False)
        fr = r1
        fg = r1 if key("R_G") else r2
        if key("G_B"):
            fb = fg
        elif key("R_B"):
            fb = r1
        else:
            fb = r3
        if key("B_A"):
            fa = fb
        elif key("G_A"):
            fa = fg
        elif key("R_A"):
            fa = r1
        else:
            fa = r4
        lo, hi = eval_color_curve(v["Min"], times), eval_color_curve(v["Max"], times)
        return [lerp(lo[i], hi[i], f) for i, f in enumerate((fr, fg, fb, fa))]
    x = get_float(prop, times, r1)
    return [x, x, x, x]


def close(a, b):
    return abs(float(a) - float(b)) <= 1e-5 * max(1.0, abs(float(a)), abs(float(b)))


def main():
    cases = json.load(open(sys.argv[1]))
    bad = 0
    for index, case in enumerate(cases):
        prop, times, (r1, r2, r3, r4) = case["property"], case["times"], [f32(x) for x in case["randoms"]]
        want = {
            "float": [get_float(prop, times, r1)],
            "vector": get_vector(prop, times, r1, r2),
            "color": get_color(prop, times, r1, r2, r3, r4),
        }
        for name, values in want.items():
            got = case[name] if isinstance(case[name], list) else [case[name]]
            if len(got) != len(values) or not all(close(g, w) for g, w in zip(got, values)):
                bad += 1
                print(f"case {index} {name}: ours {got}, model {[float(x) for x in values]}: {json.dumps(case)}")
    print(f"{len(cases)} cases, {bad} differ")


main()
