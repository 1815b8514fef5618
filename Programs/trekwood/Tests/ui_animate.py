"""`trekwood ui animate` and `ui render --time`: the printed frames of the sample animations, the drawn state at
0.5 s against its reference image (decoded by png_pixels.py, not by our reader), and the exit codes.

Usage: ui_animate.py TREKWOOD CONTENT_UI REFERENCE.png PNG_PIXELS.py OUT_DIR
"""
import json
import os
import runpy
import subprocess
import sys

program, ui, reference, pixels, out = sys.argv[1:6]
png = runpy.run_path(pixels, run_name='png_pixels')
decode, unlike_reference = png['decode'], png['unlike_reference']
failures = []


def run(*args):
    done = subprocess.run([program, 'ui'] + list(args), capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def expect(name, got, want):
    if got != want:
        failures.append('%s:\n  got  %r\n  want %r' % (name, got, want))


code, text, _ = run('animate', os.path.join(ui, 'TweenBackSize.json'), '--fps', '2')
expect('tween exit', code, 0)
expect('tween frames', text.splitlines(), [
    '0.000 Panel.Size=(100, 100)',
    '0.500 Panel.Size=(208.77, 208.77)',
    '1.000 Panel.Size=(200, 200) [tween 1 completed] [tween 1 destroyed]'])

code, text, _ = run('animate', os.path.join(ui, 'LerpFloat.json'), '--fps', '4')
expect('lerp exit', code, 0)
expect('lerp frames', text.splitlines(), [
    '0.000 Dial.Angle=10 [lerp 1 Then 10]',
    '0.250 Dial.Angle=12.5 [lerp 1 Update 12.5]',
    '0.500 Dial.Angle=15 [lerp 1 Update 15]',
    '0.750 Dial.Angle=17.5 [lerp 1 Update 17.5]',
    '1.000 Dial.Angle=20 [lerp 1 Update 20]',
    '1.250 Dial.Angle=20 [lerp 1 Complete 20]'])

code, text, _ = run('animate', os.path.join(ui, 'LerpFloat.json'), '--fps', '4', '--seconds', '0.5')
expect('seconds stops the run', [line.split()[0] for line in text.splitlines()], ['0.000', '0.250', '0.500'])

# The state at 0.5 s, against the reference (each channel within 2/255 on at least 99.5 % of the pixels).
drawn = os.path.join(out, 'tween-0.5.png')
code, _, err = run('render', os.path.join(ui, 'TweenBackSize.json'), '--time', '0.5', '--out', drawn)
expect('render exit', (code, err), (0, ''))
if code == 0:
    def pixels_of(path):
        width, height, at = decode(path)
        return (width, height), [bytes.fromhex(at(x, y)) for y in range(height) for x in range(width)]

    unlike = unlike_reference(drawn, reference)
    if unlike:
        failures.append('render at 0.5 s: ' + unlike)
    a = pixels_of(drawn)[1]
    run('render', os.path.join(ui, 'TweenBackSize.json'), '--out', os.path.join(out, 'start.png'))
    expect('the unanimated render differs', pixels_of(os.path.join(out, 'start.png'))[1] == a, False)

# A fixture whose animations never end is stopped past 60 s; bad fixtures and bad usage.
def write(name, animations):
    fixture = {'Window': {'Size': [50, 50]},
               'Root': {'Class': 'CanvasPanel', 'Name': 'Root', 'Children': [
                   {'Class': 'Image', 'Name': 'Box', 'Slot': {'Position': [0, 0], 'Size': [10, 10]}}]},
               'Animations': animations}
    path = os.path.join(out, name)
    with open(path, 'w') as f:
        json.dump(fixture, f)
    return path


endless = write('Endless.json', [{'Tween': {'Widget': 'Box', 'Property': 'Size', 'To': [20, 20], 'Duration': 90}}])
code, text, err = run('animate', endless, '--fps', '1')
expect('endless exit', code, 4)
expect('endless stops at 60 s', text.splitlines()[-1].split()[0], '60.000')
cases = [
    ('unknown widget', [{'Tween': {'Widget': 'Nobody', 'Property': 'Size', 'To': [1, 1], 'Duration': 1}}],
     '$.Animations[0].Tween.Widget: no widget is named "Nobody"'),
    ('unknown property', [{'Tween': {'Widget': 'Box', 'Property': 'Colour', 'To': 1, 'Duration': 1}}],
     'no tween drives "Colour"'),
    ('no ends', [{'Tween': {'Widget': 'Box', 'Property': 'Size', 'Duration': 1}}],
     'a tween needs a "From", a "To" or both'),
    ('colour of a non-image', [{'Lerp': {'Type': 'LinearColor', 'Widget': 'Root', 'Property': 'ColorAndOpacity',
                                         'Start': '#000000', 'End': '#FFFFFF', 'Duration': 1}}], 'needs an image'),
    ('negative duration', [{'Lerp': {'Type': 'Float', 'Widget': 'Box', 'Property': 'Angle', 'Start': 0, 'End': 1,
                                     'Duration': -1}}], 'a duration is 0 to 3600 seconds'),
    ('unknown easing', [{'Tween': {'Widget': 'Box', 'Property': 'Size', 'To': [1, 1], 'Duration': 1,
                                   'Easing': {'Class': 'Wobble'}}}], 'unknown easing "Wobble"'),
    ('easing member', [{'Tween': {'Widget': 'Box', 'Property': 'Size', 'To': [1, 1], 'Duration': 1,
                                  'Easing': {'Class': 'Step', 'Type': 'EaseIn'}}}], 'a Step easing has no "Type"'),
]
for name, animations, message in cases:
    path = write(name.replace(' ', '_') + '.json', animations)
    code, text, err = run('animate', path, '--fps', '10')
    expect(name + ' exit', code, 3)
    if message not in err:
        failures.append('%s: %r does not say %r' % (name, err, message))
    expect(name + ' prints no frame', text, '')

for args in (['animate', endless], ['animate', endless, '--fps', '0'], ['animate', endless, '--fps', '2.5'],
             ['animate', endless, '--fps', '2', '--out', 'x.png'], ['render', endless, '--out', 'x.png', '--fps', '2'],
             ['render', endless, '--out', os.path.join(out, 'x.png'), '--time', '-1']):
    code, _, _ = run(*args)
    expect('usage %s' % ' '.join(args[2:]), code, 2)
code, _, _ = run('animate', os.path.join(out, 'missing.json'), '--fps', '2')
expect('missing fixture', code, 3)

print('\n'.join(failures) if failures else 'all good')
sys.exit(1 if failures else 0)
