"""`trekwood ui render` of a particle fixture: the fountain at 1.5 s with seed 7 against its reference image (decoded
by png_pixels.py, not by our reader), the same image for the same seed, another for another seed, and the --seed
usage errors.

Usage: ui_particles.py TREKWOOD FIXTURE REFERENCE.png PNG_PIXELS.py OUT_DIR
"""
import os
import runpy
import subprocess
import sys

program, fixture, reference, pixels, out = sys.argv[1:6]
png = runpy.run_path(pixels, run_name='png_pixels')
decode, unlike_reference = png['decode'], png['unlike_reference']
failures = []


def render(name, *args):
    path = os.path.join(out, name)
    done = subprocess.run([program, 'ui', 'render', fixture, '--out', path] + list(args),
                          capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr, path


def pixels_of(path):
    width, height, at = decode(path)
    return (width, height), [bytes.fromhex(at(x, y)) for y in range(height) for x in range(width)]


def expect(name, got, want):
    if got != want:
        failures.append('%s:\n  got  %r\n  want %r' % (name, got, want))


code, text, err, first = render('fountain.png', '--time', '1.5', '--seed', '7')
expect('render exit', (code, err), (0, ''))
if code == 0:
    unlike = unlike_reference(first, reference)
    if unlike:
        failures.append('fountain at 1.5 s: ' + unlike)
    a = pixels_of(first)[1]
    _, _, _, again = render('fountain-again.png', '--time', '1.5', '--seed', '7')
    expect('the same seed draws the same image', pixels_of(again)[1] == a, True)
    _, _, _, other = render('fountain-seed-8.png', '--time', '1.5', '--seed', '8')
    expect('another seed draws another image', pixels_of(other)[1] == a, False)
    _, _, _, start = render('fountain-start.png', '--seed', '7')
    expect('no time, no particles yet', pixels_of(start)[1] == a, False)

for seed in ('x', '-1', '4294967296', '1.5', ''):
    code, _, err, _ = render('bad.png', '--seed', seed)
    expect('--seed %r exit' % seed, code, 2)
    if '--seed' not in err:
        failures.append('--seed %r: %r does not name the option' % (seed, err))
done = subprocess.run([program, 'ui', 'animate', fixture, '--fps', '2', '--seed', '1'], capture_output=True, text=True)
expect('animate refuses --seed', done.returncode, 2)

print('\n'.join(failures) if failures else 'all good')
sys.exit(1 if failures else 0)
