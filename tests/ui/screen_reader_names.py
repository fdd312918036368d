#!/usr/bin/python3
"""Runs screen_reader_walk.py on a display and buses of its own, and leaves
nothing running behind it.

    screen_reader_names.py TOOL FORM

Each run has its own runtime folder: the accessibility bus puts its socket
there, and runs side by side (or another test's bus) would otherwise take
each other's. Xvfb picks a free display number itself (-displayfd), since one
guessed in advance, as xvfb-run -a does, may be taken by another test the
same moment. The exit code is the walk's (2 also when the display did not
start).
"""
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def end_with_parent():
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def start_display():
    """Xvfb and its display name, or None when it did not come up in time.
    -noreset: the accessibility bus's launcher looks at the display and leaves
    again, and a server that resets when its last client leaves refuses the
    tool that connects in that moment."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=[write_end], preexec_fn=end_with_parent)
    os.close(write_end)
    number = b""
    end = time.monotonic() + 15
    while not number.endswith(b"\n") and time.monotonic() < end:
        ready, _, _ = select.select([read_end], [], [], max(0.0, end - time.monotonic()))
        chunk = os.read(read_end, 16) if ready else b""
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        stop(server)
        return server, None
    return server, ":" + number.strip().decode()


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    runtime = tempfile.mkdtemp(prefix="dw-a11y-")  # 0700, as a runtime folder must be
    display, name = start_display()
    try:
        if name is None:
            print("Xvfb did not start within 15 s.", file=sys.stderr)
            return 2
        env = dict(os.environ, DISPLAY=name, XDG_RUNTIME_DIR=runtime)
        walk = subprocess.Popen(["dbus-run-session", "--", sys.executable,
                                 os.path.join(HERE, "screen_reader_walk.py"), sys.argv[1], sys.argv[2]],
                                env=env, preexec_fn=end_with_parent)
        try:
            return walk.wait(timeout=50)
        except subprocess.TimeoutExpired:
            print("The walk did not end within 50 s.", file=sys.stderr)
            stop(walk)
            return 2
    finally:
        stop(display)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
