"""What the `trekwood save` tests share: running the command over a content folder, and failing with its output."""

import subprocess
import sys


def runner(program, content):
    def run(*args):
        result = subprocess.run([program, "save", *args, "--content", content], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr
    return run


def expect(condition, message, output):
    if not condition:
        print("FAIL:", message)
        print(output)
        sys.exit(1)
