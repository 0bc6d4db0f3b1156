#!/usr/bin/env python3
"""Times how soon the program's first window (the splash) is on the screen, against a
bare toolkit program that only shows an empty frame (bare_window, the floor for any
program on this toolkit). The two start in turn; prints medians.

    xvfb-run -a python3 bench/startup_bench.py [build folder] [runs]

A window counts as shown when the X server maps it: the benchmark listens on the root
window for the first MapNotify after the start, then reads the process's CPU time and
ends it. Each run of the program gets a fresh per-user folder.
"""
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from open_bench import cpu_seconds, isolated_env

TIMEOUT_SECONDS = 60
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19


class RootWatch:
    """The X display's root window, told of every window mapped on it."""

    def __init__(self):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XPending.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display (run under xvfb-run)")
        x11.XSelectInput(self.display, x11.XDefaultRootWindow(self.display),
                         SUBSTRUCTURE_NOTIFY_MASK)
        x11.XFlush(self.display)
        self.fd = x11.XConnectionNumber(self.display)
        self.event = ctypes.create_string_buffer(192)  # an XEvent

    def drain(self):
        """True when a window was mapped since the last call."""
        mapped = False
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, self.event)
            mapped = mapped or int.from_bytes(self.event.raw[:4], sys.byteorder) == MAP_NOTIFY
        return mapped

    def first_window(self, command, env):
        """(wall, cpu) seconds from the start of `command` until its first window maps."""
        self.drain()
        start = time.monotonic()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            while True:
                select.select([self.fd], [], [], 0.05)
                if self.drain():
                    return time.monotonic() - start, cpu_seconds(process.pid)
                if process.poll() is not None:
                    raise RuntimeError(f"{command[0]} ended with status {process.returncode}")
                if time.monotonic() - start > TIMEOUT_SECONDS:
                    raise RuntimeError(f"{command[0]} showed no window")
        finally:
            process.kill()
            process.wait()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    program = os.path.abspath(os.path.join(build, "quillmere"))
    bare = os.path.abspath(os.path.join(build, "bare_window"))
    work = tempfile.mkdtemp(prefix="qmstart")
    watch = RootWatch()
    try:
        home = os.path.join(work, "home")
        ours, floor = [], []
        for _ in range(runs):
            shutil.rmtree(home, ignore_errors=True)
            os.makedirs(home)
            ours.append(watch.first_window([program], isolated_env(home)))
            floor.append(watch.first_window([bare], isolated_env(home)))
        o_wall = statistics.median(r[0] for r in ours)
        o_cpu = statistics.median(r[1] for r in ours)
        f_wall = statistics.median(r[0] for r in floor)
        f_cpu = statistics.median(r[1] for r in floor)
        print(f"first window, {runs} runs each, medians")
        print(f"program (splash):   wall {o_wall * 1000:6.0f} ms   CPU {o_cpu * 1000:6.0f} ms")
        print(f"bare toolkit frame: wall {f_wall * 1000:6.0f} ms   CPU {f_cpu * 1000:6.0f} ms")
        print(f"ratio: wall {o_wall / f_wall:.2f}   CPU {o_cpu / f_cpu:.2f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
