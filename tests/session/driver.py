"""Drives the real program the way a user does.

The program runs on the X display of the session (xvfb-run gives one), with its own
HOME and XDG folders. Mouse and keyboard go through xdotool; every look at the screen
is a screenshot taken with ImageMagick's import, and the pixels checked are the
pixels of that screenshot.

A session is a list of named steps. Each step acts, checks what a user would see and
leaves a screenshot "NN-name.png" in the output folder; the first step that fails is
named, keeps its screenshot and ends the session.
"""

import os
import re
import shutil
import subprocess
import time
import tkinter

# Lines of the program's standard error that mean the toolkit saw a fault: a critical or a
# warning of any GLib log domain (Gtk, Gdk, GLib-GObject, ...), or an assertion.
FAULT_LINE = re.compile(r"-(CRITICAL|WARNING) \*\*|assert", re.IGNORECASE)
MENU_TITLE_WIDTH = 100  # pixels: wider ink on the bar is not one title
# The pointer's buttons that a wheel turns.
WHEEL_UP, WHEEL_DOWN, WHEEL_LEFT, WHEEL_RIGHT = 4, 5, 6, 7


class StepFailed(Exception):
    pass


# Where the controls that only a mouse reaches lie, from the top-left corner of the window
# that holds them; a negative x counts from its right edge, a negative y from its bottom.
PLACES = {
    "file dialog: first file": (215, 83),
    "frame: first scene row": (-190, 216),
    "frame: strip's back button": (95, 110),
    "frame: hotspot page's Text:": (645, -139),
    "frame: page's Component:": (169, -118),
    "frame: page's X:": (220, -78),
    "frame: page's Y:": (220, -49),
    "frame: page's H:": (145, -49),
    "frame: text page's Text:": (678, -70),
    "frame: button page's Color:": (373, -141),
    "colour palette: red": (162, 78),
    "colour palette: orange": (186, 78),
    "frame: radar page's Color:": (293, -140),
    "frame: radar page's colour": (376, -140),
    "frame: Undo tool": (388, 46),
    "frame: Redo tool": (426, 46),
    "frame: notebook's tab labels": (88, 80),   # their top-left corner; 360 x 12 pixels
    "publish settings: Flash VR": (166, 95),
    "publish settings: Flash VR(Swf)": (166, 132),
    "publish settings: Html5": (166, 169),
    "publish settings: FileName": (254, 209),
    "html5 reminder: OK": (-46, -22),
    "frame: video page's Loop": (512, -45),
    "frame: module page's List Values": (372, -109),
    "frame: second scene row": (-190, 237),
    "frame: strip's Immersive button": (251, 110),
    "frame: scene page's Speed:": (625, -135),
    "link URL: URL": (173, 23),
    "link URL: OK": (-99, -24),
    "settings dialog: OK": (-60, -23),
    "content: third scene's box": (30, 150),
    "link to scene: Scene": (216, 30),
    "link to scene: Transition Duration": (200, 121),
    "link to scene: OK": (207, 448),
    "frame: button page's Image Hint": (460, -114),       # with the page at its right end
    "frame: button page's image hint button": (522, -114),
    "preferences: Undo Levels": (153, 60),
    "preferences: OK": (-243, -24),
    "preferences: Scene tab": (243, 23),
    "preferences: Pan": (125, 114),
    "preferences: FOV Min": (292, 201),
    "frame: page's W:": (144, -78),
    "frame: page's H:": (144, -49),
    "frame: scene page's Pan Initial": (370, -136),   # the page scrolled to its right end
    "publish settings: Multilingual Tour's button": (165, 194),   # on the Flash VR page
    "multi language: About's hint": (205, 113),                   # in the House sample
    "multi language: About's hint in france": (631, 113),
    "multi language: OK": (-341, -23),
}


def selected_text():
    """The text selected on the display (its primary selection), as another program reads
    it; None without one."""
    root = tkinter.Tk()
    root.withdraw()
    try:
        return root.selection_get(selection="PRIMARY")
    except tkinter.TclError:
        return None
    finally:
        root.destroy()


def wait_for(what, probe, timeout=20.0, interval=0.2):
    """Polls probe until it returns something true; fails the step naming what."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise StepFailed("timed out waiting for " + what)
        time.sleep(interval)


def xdotool(*args):
    done = subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True,
                          text=True, timeout=30)
    return done.stdout


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.wid, self.name = wid, name
        self.x, self.y, self.width, self.height = x, y, width, height

    def at(self, dx, dy):
        """A screen point from a point inside the window."""
        return self.x + dx, self.y + dy

    def place(self, name):
        """The screen point of a control of the table of places."""
        dx, dy = PLACES[name]
        return (self.x + (dx if dx >= 0 else self.width + dx),
                self.y + (dy if dy >= 0 else self.height + dy))


class Shot:
    """One screenshot: the PNG file and its pixels as RGB rows."""

    def __init__(self, path):
        self.path = path
        # The PNG as raw RGB, converted by ImageMagick so nothing else is needed.
        raw = subprocess.run(["convert", path, "-depth", "8", "ppm:-"],
                             capture_output=True, check=True, timeout=60).stdout
        header = raw.split(maxsplit=4)
        self.width, self.height = int(header[1]), int(header[2])
        self.data = raw[len(raw) - self.width * self.height * 3:]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, x, y, width, height):
        """The pixels of a rectangle, row by row."""
        return [[self.pixel(c, r) for c in range(x, x + width)] for r in range(y, y + height)]

    def count(self, x, y, width, height, match):
        return sum(1 for row in self.region(x, y, width, height) for p in row if match(p))


def near(colour, tolerance=24):
    return lambda p: all(abs(a - b) <= tolerance for a, b in zip(p, colour))


def ink_runs(values, gap):
    """Groups the true indices of a sequence into runs split by gaps longer than gap."""
    runs, start, last = [], None, None
    for i, v in enumerate(values):
        if not v:
            continue
        if start is None:
            start = i
        elif i - last > gap:
            runs.append((start, last))
            start = i
        last = i
    if start is not None:
        runs.append((start, last))
    return runs


class Program:
    """One run of the program; its standard error goes to a file the session reads."""

    def __init__(self, session, args, label):
        self.session = session
        self.label = label
        self.args = list(args)
        self.attempt = 1
        self.err_path = os.path.join(session.out, label + ".stderr")
        self.out_path = os.path.join(session.out, label + ".stdout")
        self.checked = 0
        with open(self.err_path, "wb") as err, open(self.out_path, "wb") as out:
            self.process = subprocess.Popen([session.exe] + list(args), env=session.env,
                                            stdout=out, stderr=err,
                                            stdin=subprocess.DEVNULL)
        self.status = None

    def new_fault_lines(self):
        with open(self.err_path, errors="replace") as err:
            lines = err.read().splitlines()
        new = lines[self.checked:]
        self.checked = len(lines)
        return [line for line in new if FAULT_LINE.search(line)]

    def refused_display(self):
        """Whether this run ended because it could not open the display."""
        with open(self.err_path, errors="replace") as err:
            return "Unable to initialize GTK" in err.read()

    def poll(self):
        if self.status is None:
            self.status = self.process.poll()
        return self.status

    def wait_exit(self, timeout=30.0):
        try:
            self.status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise StepFailed("the program did not end within %d s" % timeout)
        return self.status

    def kill(self):
        if self.poll() is None:
            self.process.kill()
            self.process.wait()


class Session:
    def __init__(self, exe, out):
        self.exe = os.path.abspath(exe)
        self.out = os.path.abspath(out)
        self.program = None
        self.runs = 0
        self.step_number = 0
        self.step_name = ""
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(self.out)
        # A user who never ran the program: nothing of an earlier run is found.
        self.home = os.path.join(self.out, "home")
        self.env = dict(os.environ)
        folders = {"HOME": "home", "XDG_CONFIG_HOME": "home/.config",
                   "XDG_DATA_HOME": "home/.local/share", "XDG_CACHE_HOME": "home/.cache",
                   "XDG_RUNTIME_DIR": "runtime"}
        for variable, folder in folders.items():
            path = os.path.join(self.out, folder)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[variable] = path
        # No session bus and no desktop settings store: GTK keeps its settings (the file
        # dialog's) in memory instead of warning at every write.
        self.env.update({"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "NO_AT_BRIDGE": "1",
                         "GDK_BACKEND": "x11", "GSETTINGS_BACKEND": "memory"})
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "GTK_THEME", "GTK_MODULES"):
            self.env.pop(variable, None)
        self.opened_list = os.path.join(self.out, "opened.txt")
        self.default_opener()
        self.state = {}

    def default_opener(self):
        """The session's own default application for folders and web pages, which notes
        what the program asked to open: a browser or file manager of the machine would
        open a window over the program's."""
        record = os.path.join(self.out, "open-recorder")
        with open(record, "w") as script:
            script.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % self.opened_list)
        os.chmod(record, 0o755)
        kinds = ["inode/directory", "text/html", "x-scheme-handler/http",
                 "x-scheme-handler/https", "x-scheme-handler/mailto"]
        applications = os.path.join(self.env["XDG_DATA_HOME"], "applications")
        os.makedirs(applications, exist_ok=True)
        with open(os.path.join(applications, "qm-session-opener.desktop"), "w") as entry:
            entry.write("[Desktop Entry]\nType=Application\nName=Session opener\n"
                        "Exec=%s %%u\nMimeType=%s;\nNoDisplay=true\n" % (record, ";".join(kinds)))
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], "mimeapps.list"), "w") as defaults:
            defaults.write("[Default Applications]\n" +
                           "".join("%s=qm-session-opener.desktop\n" % kind for kind in kinds))
        self.env["BROWSER"] = record

    def opened(self):
        """What the program asked the desktop to open, in order."""
        if not os.path.isfile(self.opened_list):
            return []
        with open(self.opened_list) as listed:
            return listed.read().splitlines()

    def close(self):
        if self.program:
            self.program.kill()

    # The program ------------------------------------------------------------------

    def start(self, *args):
        if self.program and self.program.poll() is None:
            raise StepFailed("the program is already running")
        self.runs += 1
        self.program = Program(self, args, "run%d" % self.runs)
        return self.program

    def running(self):
        return self.program is not None and self.program.poll() is None

    def expect_exit(self, status=0, timeout=30.0):
        got = self.program.wait_exit(timeout)
        if got != status:
            raise StepFailed("the program ended with status %d, not %d" % (got, status))

    # Windows ----------------------------------------------------------------------

    def windows(self):
        """The program's shown top-level windows."""
        if not self.running():
            return []
        found = []
        ids = xdotool("search", "--onlyvisible", "--pid", self.program.process.pid).split()
        for wid in ids:
            geometry = xdotool("getwindowgeometry", "--shell", wid)
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            if "WIDTH" not in values:
                continue
            name = xdotool("getwindowname", wid).rstrip("\n")
            found.append(Window(wid, name, int(values["X"]), int(values["Y"]),
                                int(values["WIDTH"]), int(values["HEIGHT"])))
        return found

    def find_window(self, name=None, size=None, other_than=None):
        for window in self.windows():
            if name is not None and window.name != name:
                continue
            if size is not None and (window.width, window.height) != size:
                continue
            if other_than is not None and window.wid == other_than.wid:
                continue
            return window
        return None

    def wait_window(self, what, name=None, size=None, other_than=None, timeout=20.0):
        def probe():
            if not self.running():
                # Now and then the X server turns a new connection away and the program
                # ends before any window; such a start is tried again, and said so.
                if self.program.refused_display() and self.program.attempt < 3:
                    print("%s could not open the display; starting again" % self.program.label,
                          flush=True)
                    attempt = self.program.attempt + 1
                    self.start(*self.program.args)
                    self.program.attempt = attempt
                    return None
                raise StepFailed("the program ended (status %s) while waiting for %s"
                                 % (self.program.poll(), what))
            return self.find_window(name, size, other_than)
        return wait_for(what, probe, timeout)

    def wait_gone(self, what, window, timeout=20.0):
        wait_for(what + " to close",
                 lambda: not any(w.wid == window.wid for w in self.windows()), timeout)

    # Mouse and keyboard -----------------------------------------------------------

    def move(self, x, y):
        # A move to where the pointer already is would wait for a motion that never comes.
        here = dict(line.split("=", 1) for line in
                    xdotool("getmouselocation", "--shell").split() if "=" in line)
        if (here.get("X"), here.get("Y")) == (str(x), str(y)):
            return
        xdotool("mousemove", "--sync", x, y)

    def hover(self, x, y):
        """Moves the pointer without move()'s wait: a move to where the pointer already is
        would wait for a motion that never comes."""
        xdotool("mousemove", x, y)
        time.sleep(0.1)

    def click(self, x, y, button=1):
        self.move(x, y)
        time.sleep(0.1)
        xdotool("click", button)
        time.sleep(0.2)

    def double_click(self, x, y):
        self.move(x, y)
        time.sleep(0.1)
        xdotool("click", "--repeat", 2, "--delay", 80, 1)
        time.sleep(0.3)

    def drag(self, start, end, steps=10):
        """Presses at start, moves in steps and releases at end, as a hand does."""
        self.move(*start)
        time.sleep(0.1)
        xdotool("mousedown", 1)
        time.sleep(0.1)
        last = start
        for i in range(1, steps + 1):
            point = (start[0] + (end[0] - start[0]) * i // steps,
                     start[1] + (end[1] - start[1]) * i // steps)
            # A move to where the pointer is would wait for a motion that never comes.
            if point != last:
                self.move(*point)
                last = point
            time.sleep(0.05)
        time.sleep(0.1)
        xdotool("mouseup", 1)
        time.sleep(0.3)

    def wheel(self, at, button, clicks, shift=False):
        """Turns the wheel with the pointer at a point, Shift held where asked."""
        self.hover(*at)
        if shift:
            xdotool("keydown", "shift")
        xdotool("click", "--repeat", clicks, "--delay", 40, button)
        if shift:
            xdotool("keyup", "shift")
        time.sleep(0.4)

    def focus(self, window):
        xdotool("windowfocus", "--sync", window.wid)

    def key(self, *keys):
        xdotool("key", "--delay", 60, *keys)
        time.sleep(0.2)

    def type(self, text):
        # After "--" a text that begins with "-" is typed, not read as an option.
        xdotool("type", "--delay", 60, "--", text)
        time.sleep(0.2)

    # Looking ----------------------------------------------------------------------

    def screenshot(self, name):
        path = os.path.join(self.out, name + ".png")
        subprocess.run(["import", "-window", "root", path], check=True, timeout=60,
                       capture_output=True)
        return path

    def look(self, moment=None):
        """A fresh screenshot of the whole screen, for the checks of this step; one
        taken at a named moment of the step is kept beside the step's last one."""
        name = "%02d-%s" % (self.step_number, self.step_name)
        return Shot(self.screenshot(name + ("-" + moment if moment else "")))

    def wait_look(self, what, check, timeout=10.0):
        """Takes screenshots until check finds what it looks for in one."""
        return wait_for(what, lambda: check(self.look()), timeout, interval=0.3)

    def menu(self, frame, title, item):
        """Chooses a menu item with the mouse: the title by its place on the menu bar
        (counted from the left), the item by its place among the menu's text lines."""
        bar_top = frame.y + 2
        # A window that just closed over the bar may still be on the screen until the
        # frame repaints: take the titles from two like screenshots of a real bar.
        seen = []
        def bar_titles(shot):
            background = shot.pixel(frame.x + frame.width - 3, bar_top + 10)
            ink = [any(sum(abs(a - b) for a, b in zip(shot.pixel(frame.x + c, y), background))
                       > 150 for y in range(bar_top, bar_top + 20)) for c in range(frame.width)]
            titles = ink_runs(ink, 10)
            like_a_bar = (titles and titles[0][0] < 20
                          and all(right - left < MENU_TITLE_WIDTH for left, right in titles))
            settled = like_a_bar and seen and seen[-1] == titles
            seen.append(titles)
            return titles if settled else None
        titles = self.wait_look("the menu bar", bar_titles)
        if title >= len(titles):
            raise StepFailed("menu bar shows %d titles, not %d" % (len(titles), title + 1))
        left, right = titles[title]
        before = set(w.wid for w in self.windows())
        self.click(frame.x + (left + right) // 2, bar_top + 10)
        popup = wait_for("the menu to open", lambda: next(
            (w for w in self.windows() if w.wid not in before), None), 5.0)
        if abs(popup.x - (frame.x + left)) > 30:
            raise StepFailed("menu %d opens at x %d, not under its title" % (title + 1, popup.x))
        time.sleep(0.3)
        shot = self.look()
        background = shot.pixel(popup.x + popup.width - 4, popup.y + popup.height // 2)
        ink = [any(sum(abs(a - b) for a, b in zip(shot.pixel(popup.x + c, popup.y + r),
                                                  background)) > 150
                   for c in range(8, popup.width - 8)) for r in range(popup.height)]
        lines = [run for run in ink_runs(ink, 3) if run[1] - run[0] >= 5]
        if item >= len(lines):
            raise StepFailed("menu shows %d items, not %d" % (len(lines), item + 1))
        top, bottom = lines[item]
        self.click(popup.x + popup.width // 3, popup.y + (top + bottom) // 2)
        self.wait_gone("the menu", popup, 5.0)


def check(condition, message):
    if not condition:
        raise StepFailed(message)


STEPS = []


def step(function):
    """Adds a step to the session, in the order the steps are defined; its name is the
    function's name."""
    STEPS.append(function)
    return function


def run(exe, out):
    session = Session(exe, out)
    failed = None
    for number, function in enumerate(STEPS, 1):
        session.step_number, session.step_name = number, function.__name__
        print("step %02d %s" % (number, function.__name__), flush=True)
        try:
            function(session)
            faults = session.program.new_fault_lines() if session.program else []
            check(not faults, "toolkit fault on standard error:\n  " + "\n  ".join(faults))
            session.look()
        except Exception as error:  # any fault of a step fails that step, by name
            reason = str(error) if isinstance(error, StepFailed) else repr(error)
            failed = "%02d %s: %s" % (number, function.__name__, reason)
            session.screenshot("%02d-%s-FAILED" % (number, function.__name__))
            break
    session.close()
    if failed:
        print("FAILED step " + failed, flush=True)
        print("screenshots and program output: " + session.out, flush=True)
        return 1
    print("session passed: %d steps; screenshots in %s" % (len(STEPS), session.out),
          flush=True)
    return 0
