"""The user session: what a user does with the program, step by step.

Run under a display of its own:
    xvfb-run -a -s "-screen 0 1400x1000x24" python3 tests/session/steps.py build/quillmere build/session

A later feature adds its own steps with @step where they belong in the story; each
step acts with the mouse and keyboard, checks what the user sees and leaves a
screenshot.
"""

import json
import os
import shutil
import stat
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checker  # noqa: E402
from driver import (WHEEL_DOWN, WHEEL_LEFT, WHEEL_RIGHT, WHEEL_UP, Shot, StepFailed,  # noqa: E402
                    Window, check, ink_runs, near, run, selected_text, step, wait_for,
                    xdotool)

SPLASH_SIZE = (481, 294)
START_PAGE_SIZE = (566, 415)
TITLE_BLUE = (24, 48, 96)        # the dark end of the start page's title band
PLACEHOLDER_GREY = (128, 128, 128)
HANDLE_BLUE = (0, 0, 255)        # the frame and handles of selected widgets
PROJECT_NAME = "Tour"
MAIN_FRAME = "Quillmere"
MAIN_FRAME_SIZE = (960, 720)     # its title names the open project
TEMPLATE_ITEM = (86, 183)        # the library's one template in the new-project dialog
TEMPLATE_BACKGROUND = (30, 60, 110)
TEMPLATE_WIDGET = ("SceneViewer", (20, 20))  # a widget of the template and its place
VIEWER_FILL = (213, 223, 233)    # the scene viewer's background over most of the template
DRAG = (100, 100)

# Menus as the menu bar shows them, counted from the left; items counted among the
# lines of text of the open menu, separators not counted.
FILE, EDIT = 0, 1
FILE_NEW, FILE_SAVE, FILE_SAVE_AS, FILE_OPTIMIZE, FILE_EXIT = 0, 2, 3, 4, 10
EDIT_UNDO, EDIT_REDO = 0, 1


def pass_splash(s):
    """The splash shows at every start; a click ends it early."""
    splash = s.wait_window("the splash window", size=SPLASH_SIZE)
    s.wait_look("the splash picture", lambda shot: shot.pixel(*splash.at(5, 5)) != (0, 0, 0))
    s.click(*splash.at(40, 200))
    s.wait_gone("the splash", splash)


def main_frame(s):
    return s.wait_window("the main frame", size=MAIN_FRAME_SIZE)


# Start and the start page -----------------------------------------------------------

@step
def start(s):
    s.start()
    pass_splash(s)


@step
def start_page(s):
    page = s.wait_window("the start page", size=START_PAGE_SIZE)
    s.state["start page"] = page
    s.wait_look("the start page's title band",
                lambda shot: shot.count(*page.at(0, 0), 40, 40, near(TITLE_BLUE, 40)) > 800)


# A new project ------------------------------------------------------------------------

@step
def new_project(s):
    page = s.state["start page"]
    s.click(*page.at(306 + 100, 100 + 15))
    dialog = s.wait_window("the new-project dialog", name="New Project")
    s.look()
    # The name field is the first row; the project goes beside the proposed one.
    s.click(*dialog.at(dialog.width // 2, 20))
    s.key("ctrl+a")
    s.type(PROJECT_NAME)
    s.look("named")
    s.click(*dialog.at(dialog.width * 3 // 4, dialog.height - 22))
    s.wait_gone("the new-project dialog", dialog)
    workspace = os.path.join(s.home, "Quillmere", "Workspace")
    wait_for("the project folder", lambda: os.path.isdir(os.path.join(workspace, PROJECT_NAME)))


@step
def main_window_settings(s):
    dialog = s.wait_window("the main window settings", name="Mainwindow Properties Settings")
    s.look("shown")
    s.focus(dialog)
    s.key("Return")
    s.wait_gone("the main window settings", dialog)


def canvas_area(frame):
    """The part of the editor area that shows the edited window: right of the tool
    palette, below the tab row, above the property panel, left of the side panels."""
    return frame.x + 80, frame.y + 105, frame.width - 330, frame.height - 345


CANVAS_GREY = (208, 208, 208)    # the canvas round what it shows
CANVAS_CORNER = (81, 131)        # the canvas's top-left corner, below the mode strip
CORNER_ROOM = 20                 # at most this far from it lies what starts there
# A window shown from its top-left corner lies 10 pixels inside the canvas: its X of a
# point of the canvas area.
AREA_TO_WINDOW_X = 80 - CANVAS_CORNER[0] - 10


def shown_on_canvas(shot, frame, colour):
    """The box of `colour` on the canvas, (left, top, right, bottom), when the canvas's own
    grey lies left of it and above it: its top-left corner is in view."""
    x, y, width, height = canvas_area(frame)
    # Below the mode strip, whose buttons are nearly white.
    top = frame.y + CANVAS_CORNER[1]
    box = bounding_box(shot, (x, top, width, height - (top - y)), near(colour, 12))
    if box is None:
        return None
    left, top = box[0], box[1]
    before = [shot.pixel(left - 3, top + 6), shot.pixel(left + 6, top - 3)]
    return box if all(near(CANVAS_GREY, 4)(p) for p in before) else None


def wait_window_corner(s, frame, colour):
    """The edited window's top-left corner at the canvas's own, a little inside it."""
    corner = frame.x + CANVAS_CORNER[0], frame.y + CANVAS_CORNER[1]
    seen = []
    def at_corner(shot):
        seen.append(shown_on_canvas(shot, frame, colour))
        return seen[-1] and all(0 < seen[-1][i] - corner[i] <= CORNER_ROOM for i in (0, 1))
    try:
        s.wait_look("the window's top-left corner at the canvas's", at_corner)
    except StepFailed as failure:
        raise StepFailed("%s: its box %s, the canvas's corner %s" % (failure, seen[-1], corner))


@step
def editing_tabs(s):
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)

    # Without a project the editor area is one grey placeholder.
    def shows_canvas(shot):
        return shot.count(*area, near(PLACEHOLDER_GREY, 3)) < area[2] * area[3] // 10
    s.wait_look("the editing tabs instead of the grey placeholder", shows_canvas)


SASH_GREY = (112, 112, 112)      # the splitters' sash bars


@step
def nothing_beside_the_frame(s):
    """Outside the main frame the screen shows nothing of the program: the splitters laid
    out before the frame was placed left no sash bar at the screen's corner."""
    frame = s.state["frame"]
    shot = s.look()
    left = 0, 0, frame.x, shot.height
    below = frame.x, frame.y + frame.height, frame.width, shot.height - frame.y - frame.height
    for name, area in (("left of", left), ("below", below)):
        grey = shot.count(*area, near(SASH_GREY, 2)) if area[2] > 0 and area[3] > 0 else 0
        check(grey == 0, "%d pixels of a sash bar %s the main frame" % (grey, name))


@step
def project_from_template(s):
    """A second new project, from the skin library's template, after declining to save
    the blank one."""
    frame = s.state["frame"]
    s.menu(frame, FILE, FILE_NEW)
    question = s.wait_window("the question to save the blank project", name=MAIN_FRAME,
                             other_than=frame)
    s.look("question")
    # Its buttons fill the bottom row: No, Cancel, Yes.
    s.click(*question.at(question.width // 6, question.height - 18))
    s.wait_gone("the save question", question)
    dialog = s.wait_window("the new-project dialog", name="New Project")
    s.click(*dialog.at(*TEMPLATE_ITEM))
    # The chosen template shows its preview picture, a dark scene inside its frame.
    preview = dialog.at(200, 100) + (240, 110)
    s.wait_look("the template's preview",
                lambda shot: shot.count(*preview, near((0, 0, 0), 20)) > 2000)
    s.click(*dialog.at(dialog.width * 3 // 4, dialog.height - 22))
    s.wait_gone("the new-project dialog", dialog)
    s.state["project"] = os.path.join(s.home, "Quillmere", "Workspace", "Project1.qm")
    area = canvas_area(frame)
    s.wait_look("the template's main window on the canvas",
                lambda shot: shows_template(shot, area))


def shows_template(shot, area):
    """The template's main window fills the view: its background and, over most of it,
    the scene viewer."""
    def template_pixel(p):
        return near(TEMPLATE_BACKGROUND, 12)(p) or near(VIEWER_FILL, 6)(p)
    return shot.count(*area, template_pixel) > area[2] * area[3] // 2


def selection_box(shot, area):
    """The top-left corner of the blue frame and handles drawn around the selection."""
    x0, y0, width, height = area
    blue = near(HANDLE_BLUE, 40)
    rows = [y for y in range(y0, y0 + height, 1)
            if any(blue(shot.pixel(x, y)) for x in range(x0, x0 + width, 2))]
    if not rows:
        return None
    top = rows[0]
    left = min(x for x in range(x0, x0 + width) if blue(shot.pixel(x, top)))
    return left, top


def wait_selection_at(s, what, corner):
    area = canvas_area(s.state["frame"])
    s.wait_look(what, lambda shot: close_to(selection_box(shot, area), corner))


def close_to(point, expected, slack=2):
    return point is not None and all(abs(a - b) <= slack for a, b in zip(point, expected))


@step
def move_widget(s):
    frame = s.state["frame"]
    x, y, width, height = canvas_area(frame)
    grab = (x + width // 2, y + height // 2)
    # The template's scene viewer lies under the middle of the canvas: a click selects
    # it, and the selection shows as a blue frame with handles.
    s.click(*grab)
    s.look("selected")
    s.drag(grab, (grab[0] + DRAG[0], grab[1] + DRAG[1]))
    s.state["widget after"] = s.wait_look("the widget's frame moved into view by the drag",
                                          lambda shot: selection_box(shot, (x, y, width, height)))


@step
def undo_redo(s):
    frame = s.state["frame"]
    area = canvas_area(frame)
    s.menu(frame, EDIT, EDIT_UNDO)
    # Back at its place in the template, the widget's frame lies outside the view.
    s.wait_look("the widget back where it was after Undo", lambda shot: not close_to(
        selection_box(shot, area), s.state["widget after"]))
    s.look("undone")
    s.menu(frame, EDIT, EDIT_REDO)
    wait_selection_at(s, "the widget moved again after Redo", s.state["widget after"])


@step
def undo_redo_keys(s):
    """Ctrl+Z undoes the drag with the pointer over the canvas; Ctrl+Y and Ctrl+Shift+Z
    redo it."""
    frame = s.state["frame"]
    area = canvas_area(frame)
    # The canvas takes the keyboard when the pointer comes over it.
    s.move(area[0] + 10, area[1] + 10)
    for keys, undone in (("ctrl+z", True), ("ctrl+y", False), ("ctrl+z", True),
                         ("ctrl+shift+z", False)):
        s.key(keys)
        if undone:
            s.wait_look("the widget back where it was after " + keys, lambda shot: not close_to(
                selection_box(shot, area), s.state["widget after"]))
        else:
            wait_selection_at(s, "the widget moved again after " + keys, s.state["widget after"])
        s.look(keys)


def saved_widget_place(path, element):
    """Where the project file puts the main window's widget of that element name."""
    root = ElementTree.parse(path).getroot()
    widget = root.find("./MovieUI/MainWindow/Component/CommonWidget/" + element)
    return int(widget.findtext("X")), int(widget.findtext("Y"))


@step
def save(s):
    s.menu(s.state["frame"], FILE, FILE_SAVE)
    path = s.state["project"]
    wait_for("the project file", lambda: os.path.isfile(path))
    expected = (TEMPLATE_WIDGET[1][0] + DRAG[0], TEMPLATE_WIDGET[1][1] + DRAG[1])
    wait_for("the project file to hold the widget at %s" % (expected,), lambda: (
        saved_widget_place(path, TEMPLATE_WIDGET[0]) == expected))


@step
def exit_program(s):
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)


def open_project(s):
    """Starts the program on the session's project; gives its main frame."""
    s.start(s.state["project"])
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    return frame


@step
def reopen(s):
    frame = open_project(s)
    area = canvas_area(frame)
    s.wait_look("the project's main window on the canvas",
                lambda shot: shows_template(shot, area))
    x, y, width, height = area
    s.click(x + width // 2 + DRAG[0], y + height // 2 + DRAG[1])
    wait_selection_at(s, "the widget where it was left", s.state["widget after"])


@step
def quit_reopened(s):
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)


READ_ONLY_DRAG = (40, 20)


def answer_no(s, box):
    """Clicks No in a message box whose buttons fill its bottom row: No, then Yes."""
    s.click(*box.at(box.width // 4, box.height - 18))
    s.wait_gone("the message", box)


def wait_logged(s, what, text):
    log = os.path.join(s.home, ".config", "Quillmere", "RA6_Runtime.log")
    wait_for(what, lambda: text in open(log, errors="replace").read())


def type_save_path(s, dialog, path):
    """Types the path into the save dialog's name field, key by key, and presses Return."""
    s.focus(dialog)
    s.key("ctrl+a")
    for character in path:
        s.type(character)
    time.sleep(0.5)
    s.key("Return")


@step
def read_only_project(s):
    """A copy of the project whose file nobody may write, opened through a link from
    another folder: the open makes no language folders in the project folder. Optimize
    says the file is read-only before it deletes anything, and No keeps the file that
    nothing names. After a drag, Ctrl+S says the file is read-only and offers Save As,
    which saves the project under another name. Save As back onto the read-only file
    says it is read-only too, and No writes nothing; the read-only file stays as it was."""
    folder = os.path.join(s.out, "readonly")
    linked = os.path.join(s.out, "linked")
    for made in (folder, linked):
        shutil.rmtree(made, ignore_errors=True)
    source = os.path.splitext(s.state["project"])[0]
    project_folder = os.path.join(folder, PROJECT_NAME)
    shutil.copytree(source, project_folder)
    shutil.rmtree(os.path.join(project_folder, "multilanguage"), ignore_errors=True)
    stray = os.path.join(project_folder, "Window", "MainWindow", "stray.png")
    with open(stray, "wb") as unnamed:
        unnamed.write(b"named by nothing")
    path = os.path.join(folder, PROJECT_NAME + ".qm")
    shutil.copyfile(source + ".qm", path)
    os.chmod(path, 0o444)
    before = open(path, "rb").read()
    os.makedirs(linked)
    link = os.path.join(linked, PROJECT_NAME + ".qm")
    os.symlink(os.path.join("..", "readonly", PROJECT_NAME + ".qm"), link)
    os.symlink(os.path.join("..", "readonly", PROJECT_NAME), os.path.join(linked, PROJECT_NAME))
    s.start(link)
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    x, y, width, height = canvas_area(frame)
    s.wait_look("the project's main window on the canvas",
                lambda shot: shows_template(shot, (x, y, width, height)))
    checker.check_no_language_folders(project_folder)

    s.menu(frame, FILE, FILE_OPTIMIZE)
    confirm = s.wait_window("the question before optimizing", name="Lumidrax Quillmere")
    s.focus(confirm)
    s.key("Return")
    s.wait_gone("the question", confirm)
    box = s.wait_window("the message that the file is read-only", name="Lumidrax Quillmere")
    s.look("optimize refused")
    wait_logged(s, "the runtime log naming the read-only file",
                "The file %s is read-only." % link)
    answer_no(s, box)
    check(os.path.isfile(stray), "Optimize deleted a file although the save stopped")

    grab = (x + width // 2 + DRAG[0], y + height // 2 + DRAG[1])
    s.click(*grab)
    corner = s.state["widget after"]
    wait_selection_at(s, "the widget selected where it was left", corner)
    s.drag(grab, (grab[0] + READ_ONLY_DRAG[0], grab[1] + READ_ONLY_DRAG[1]))
    wait_selection_at(s, "the widget dragged", (corner[0] + READ_ONLY_DRAG[0],
                                                corner[1] + READ_ONLY_DRAG[1]))
    s.focus(frame)
    s.key("ctrl+s")
    box = s.wait_window("the message that the file is read-only", name="Lumidrax Quillmere")
    s.look("message")
    # Yes, the default button, leads to Save As.
    s.focus(box)
    s.key("Return")
    s.wait_gone("the message", box)
    dialog = s.wait_window("the save dialog", name="Save As")
    s.look("save as")
    copy = os.path.join(folder, "Mine.qm")
    type_save_path(s, dialog, copy)
    s.wait_gone("the save dialog", dialog)
    expected = (TEMPLATE_WIDGET[1][0] + DRAG[0] + READ_ONLY_DRAG[0],
                TEMPLATE_WIDGET[1][1] + DRAG[1] + READ_ONLY_DRAG[1])
    wait_for("the project saved under the new name with the widget at %s" % (expected,),
             lambda: os.path.isfile(copy) and saved_widget_place(copy, TEMPLATE_WIDGET[0]) ==
             expected)
    s.look("saved as")

    # Back onto the read-only file: the file dialog asks to replace it, then the program
    # says it is read-only.
    s.menu(frame, FILE, FILE_SAVE_AS)
    dialog = s.wait_window("the save dialog", name="Save As")
    type_save_path(s, dialog, path)
    replace = s.wait_window("the file dialog's question to replace the file",
                            other_than=frame, name="")
    s.look("replace question")
    s.focus(replace)
    s.key("Return")
    box = s.wait_window("the message that the chosen file is read-only",
                        name="Lumidrax Quillmere")
    s.look("save as refused")
    wait_logged(s, "the runtime log naming the chosen read-only file",
                "The file %s is read-only." % path)
    answer_no(s, box)
    s.wait_gone("the save dialog", dialog)
    check(open(path, "rb").read() == before, "the read-only project file changed")
    check(os.stat(path).st_mode & 0o777 == 0o444, "the read-only project file's mode changed")
    check(saved_widget_place(copy, TEMPLATE_WIDGET[0]) == expected, "the saved copy changed")
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


@step
def open_garbage(s):
    path = os.path.join(s.out, "garbage.qm")
    with open(path, "wb") as garbage:
        garbage.write(b"\x00\x01 this is no project <PanoramaMovie")
    s.start(path)
    pass_splash(s)
    box = s.wait_window("the error box", name="Lumidrax Quillmere")
    s.look("error")
    s.focus(box)
    s.key("Return")
    s.wait_gone("the error box", box)
    s.state["start page"] = s.wait_window("the start page", size=START_PAGE_SIZE)
    reason = ("given on the command line. The XML file %s is not well-formed"
              % os.path.abspath(path))
    wait_for("the runtime log saying why the project does not open",
             lambda: reason in runtime_log(s))


# A sample from the start page ----------------------------------------------------------

SAMPLES = ("EveryWidget", "House")
ENTRY_ICON = (96, 96, 160)       # the icon of a recent or sample entry on the start page


def program_samples(s):
    """The program's own Samples folder, beside its executable."""
    return os.path.join(os.path.dirname(s.exe), "Samples")


def folder_state(folder):
    """Every file and folder under a folder with its size, mode and times."""
    state = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            info = os.lstat(os.path.join(root, name))
            state[os.path.relpath(os.path.join(root, name), folder)] = (
                info.st_size, info.st_mode, info.st_mtime_ns, info.st_ctime_ns)
    return state


def check_samples_listed(s, page):
    """The start page lists the samples alone under Samples: an entry's icon, centred with
    its name on its button, in each of their rows and none below."""
    shot = s.look()
    shown = 0
    while shot.count(*page.at(306, 250 + 20 * shown), 200, 20, near(ENTRY_ICON, 8)) > 100:
        shown += 1
    check(shown == len(SAMPLES), "the start page lists %d samples, not %d" % (shown, len(SAMPLES)))


def sample_copies(s):
    """The folder of the user's copies of the samples, beside the default workspace."""
    return os.path.join(s.home, "Quillmere", "Samples")


def preferences_workspace(s):
    return ElementTree.parse(os.path.join(s.home, ".config", "Quillmere", "qmConfig.xml")
                             ).getroot().findtext(".//UserPathSet/Workspace")


@step
def open_sample(s):
    """The workspace is the folder the project opened last was opened from (the links to
    the read-only project), now a read-only share. The first sample on the start page opens
    all the same, as the user's copy in the samples' copies folder; its publish settings
    say Html5 and not Flash VR(Swf); a change saved goes into the copy; the share and the
    program's Samples folder stay as they were."""
    page = s.state["start page"]
    s.state["samples"] = folder_state(program_samples(s))
    check_samples_listed(s, page)
    share = os.path.join(s.out, "linked")
    check(preferences_workspace(s) == share,
          "the workspace is %s, not the folder the read-only project was opened from"
          % preferences_workspace(s))
    os.chmod(share, 0o555)
    try:
        before = folder_state(share)
        s.click(*page.at(306 + 100, 250 + 10))
        s.state["frame"] = main_frame(s)
        copies = sample_copies(s)
        copy = wait_for("the sample's copy in " + copies, lambda: next(
            (os.path.join(copies, name + ".qm") for name in SAMPLES
             if os.path.isfile(os.path.join(copies, name + ".qm"))), None))
        s.look("opened")
        save_through_publish_settings(s, copy, ticked={"Html5"})
        check(folder_state(share) == before, "the read-only workspace changed")
    finally:
        os.chmod(share, 0o755)
    checker.check_sample_copy(copy, os.path.abspath(program_samples(s)), copies)
    check(folder_state(program_samples(s)) == s.state["samples"],
          "the program's Samples folder changed")
    check(preferences_workspace(s) == share, "opening the sample moved the workspace to %s"
          % preferences_workspace(s))
    s.state["sample copy"] = copy


@step
def sample_opened_again(s):
    """The same sample from the next start page opens the copy as it was saved, known by
    its record: no second copy is made, and nothing in the copies' folder changes."""
    copy = s.state["sample copy"]
    before = folder_state(sample_copies(s))
    start(s)
    start_page(s)
    s.click(*s.state["start page"].at(306 + 100, 250 + 10))
    frame = s.wait_window("the copy's name in the frame's title", name=os.path.basename(copy))
    s.look("opened again")
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)
    check(folder_state(sample_copies(s)) == before, "the copies' folder changed")
    recent = [entry.text for entry in ElementTree.parse(os.path.join(
        s.home, ".config", "Quillmere", "qmConfig.xml")).getroot().find("FileHistory")]
    check(recent[:1] == [copy], "the project opened last is %s, not %s" % (recent[:1], copy))


@step
def samples_listed_again(s):
    """The next start page lists the two samples alone, no user project under them."""
    start(s)
    start_page(s)
    check_samples_listed(s, s.state["start page"])
    check(folder_state(program_samples(s)) == s.state["samples"],
          "the program's Samples folder changed")


@step
def quit_from_start_page(s):
    page = s.state["start page"]
    s.click(*page.at(480 + 25, 385 + 10))
    s.expect_exit(0)


@step
def scene_viewer_on_canvas(s):
    """The saved project again: the moved scene viewer shows its fill and its name."""
    s.start(s.state["project"])
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    s.wait_look("the scene viewer's fill over the canvas",
                lambda shot: shot.count(*area, near(VIEWER_FILL, 6)) > area[2] * area[3] // 3)
    s.look("scene viewer")
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# Importing a panorama into a new project ------------------------------------------------

PANORAMA_ORANGE = (240, 140, 20)


def write_panorama(path, width=800, height=400):
    """A spherical panorama of the 2:1 shape: an orange picture with a dark horizon."""
    write_png(path, width, height,
              lambda y: (30, 30, 60) if abs(y - height // 2) < 10 else PANORAMA_ORANGE)


def png_bytes(width, height, row_colour):
    """A PNG picture whose rows are each of one colour."""
    return png_rows(width, height, lambda y: bytes(row_colour(y)) * width)


def png_rows(width, height, row):
    """A PNG picture of rows given as their RGB bytes."""
    import struct
    import zlib
    rows = [b"\x00" + row(y) for y in range(height)]
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


def write_png(path, width, height, row_colour):
    with open(path, "wb") as png:
        png.write(png_bytes(width, height, row_colour))


ADD_GREEN = (0x2E, 0x8B, 0x3A)   # the Add buttons' plus sign


def side_bar(frame):
    """The side panels at the right of the main frame; the scene list is on top."""
    return frame.x + frame.width - 240, frame.y, 240, frame.height


def add_button_in(shot, frame):
    x0, y0, width, height = side_bar(frame)
    green = near(ADD_GREEN, 16)
    for y in range(y0, y0 + height):
        for x in range(x0, x0 + width):
            if green(shot.pixel(x, y)):
                return x + 2, y + 4
    return None


def find_add_button(s, frame):
    """The first Add button from the top of the side bar: the scene list's."""
    found = add_button_in(s.look("scene list"), frame)
    if not found:
        raise StepFailed("no Add button in the side bar")
    return found


def new_project_from_start(s, name):
    """Starts the program and makes a project of this name without a skin template from
    the start page."""
    s.start()
    pass_splash(s)
    page = s.wait_window("the start page", size=START_PAGE_SIZE)
    s.click(*page.at(306 + 100, 100 + 15))
    dialog = s.wait_window("the new-project dialog", name="New Project")
    s.click(*dialog.at(dialog.width // 2, 20))
    s.key("ctrl+a")
    s.type(name)
    s.click(*dialog.at(dialog.width * 3 // 4, dialog.height - 22))
    s.wait_gone("the new-project dialog", dialog)


@step
def new_project_for_import(s):
    new_project_from_start(s, "Panoramas")
    settings = s.wait_window("the main window settings", name="Mainwindow Properties Settings")
    s.focus(settings)
    s.key("Return")
    s.wait_gone("the main window settings", settings)
    s.state["frame"] = main_frame(s)
    s.state["project"] = os.path.join(s.home, "Quillmere", "Workspace", "Panoramas.qm")
    s.look()


@step
def import_panorama(s):
    frame = s.state["frame"]
    # Typed from the home folder: the field fills in what all subfolders of a folder
    # share as soon as its "/" is typed, so a path through folders like s22, s28 (all
    # starting with "s") would get a doubled letter.
    picture = os.path.join(s.home, "Pictures", "harbour.png")
    os.makedirs(os.path.dirname(picture), exist_ok=True)
    write_panorama(picture)
    area = side_bar(frame)
    # The Add button is the first of the row under the list; its menu offers the types.
    s.click(*find_add_button(s, frame))
    menu = wait_for("the menu of scene types", lambda: next(
        (w for w in s.windows() if w.wid != frame.wid and w.height < 200), None), 5.0)
    s.look("menu")
    s.key("Down", "Return")  # the first type: spherical
    s.wait_gone("the menu", menu, 5.0)
    dialog = s.wait_window("the file dialog", name="Open Images")
    s.look("dialog")
    # The location field first: typed at the file list, the first character would open it
    # while the rest went on arriving.
    s.key("ctrl+l")
    time.sleep(0.5)
    # One character at a time: the field completes folder names as they are typed, and
    # a completion arriving amid fast typing would land inside the path.
    for character in "~/Pictures/harbour.png":
        s.type(character)
    time.sleep(0.5)
    s.key("Return")
    s.wait_gone("the file dialog", dialog)
    project = os.path.splitext(s.state["project"])[0]
    wait_for("the picture in the project's scene folder",
             lambda: os.path.isfile(os.path.join(project, "Scene", "harbour.png")))
    s.wait_look("the panorama's thumbnail above the list",
                lambda shot: shot.count(*area, near(PANORAMA_ORANGE, 30)) > 2000)


def saved_scenes(path):
    root = ElementTree.parse(path).getroot()
    return [(scene.findtext("Name"), scene.findtext("Image"), scene.findtext("SceneKind"))
            for scene in root.iter("Scene")]


@step
def save_imported(s):
    s.menu(s.state["frame"], FILE, FILE_SAVE)
    path = s.state["project"]
    wait_for("the project file to hold the imported scene", lambda: (
        os.path.isfile(path) and
        [scene[:2] for scene in saved_scenes(path)] == [("harbour", "Scene/harbour.png")]))


@step
def quit_after_import(s):
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)


# A popup window from the side bar's list ------------------------------------------------

POPUP_TAB = (60, 72)        # the list's third tab, from the frame's right edge and top
WHITE = (255, 255, 255)


def saved_popup_windows(path):
    root = ElementTree.parse(path).getroot()
    return [window.findtext("Name") for window in root.iter("PopupWindow")]


@step
def new_popup_window(s):
    """The saved project again: the Popupwindow list makes a window, which the editor shows."""
    s.start(s.state["project"])
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    s.click(frame.x + frame.width - POPUP_TAB[0], frame.y + POPUP_TAB[1])
    time.sleep(0.5)
    s.click(*find_add_button(s, frame))
    dialog = s.wait_window("the new popup window dialog", name="New Popupwindow")
    s.look("dialog")
    s.focus(dialog)
    s.key("Return")
    s.wait_gone("the new popup window dialog", dialog)
    area = canvas_area(frame)
    s.wait_look("the new white window on the popup canvas",
                lambda shot: shot.count(*area, near(WHITE, 4)) > 400 * 300 // 2)
    s.look("popup window")


@step
def save_popup_window(s):
    s.menu(s.state["frame"], FILE, FILE_SAVE)
    path = s.state["project"]
    wait_for("the project file to hold the new popup window", lambda: (
        os.path.isfile(path) and saved_popup_windows(path) == ["PopupWindow0"]))
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)


# A static image and its page in the Properties tab ------------------------------------

BADGE_MAGENTA = (200, 40, 160)
PAGE_ICON_SKY = (0xA8, 0xD0, 0xF0)   # the sky of the static image page's icon
PAGE_ICON_SUN = (0xF8, 0xD0, 0x30)


def add_still_image(path, name, image, rect):
    """Puts a static image on the saved project's main window, as a skin would bring it."""
    tree = ElementTree.parse(path)
    window = tree.getroot().find("./MovieUI/MainWindow")
    component = window.find("Component")
    if component is None:
        component = ElementTree.SubElement(window, "Component")
    widgets = component.find("CommonWidget")
    if widgets is None:
        widgets = ElementTree.SubElement(component, "CommonWidget")
    element = ElementTree.SubElement(widgets, "StillImage")
    fields = [("Index", "0"), ("Name", name), ("X", rect[0]), ("Y", rect[1]),
              ("Width", rect[2]), ("Height", rect[3]), ("Image", image), ("Anchor", "0"),
              ("alpha", "100"), ("ImageSizeMode", "0"), ("isCenter", "false"),
              ("CanPersp", "false"), ("points", "-1,-1_-1,-1_-1,-1_-1,-1")]
    for tag, value in fields:
        ElementTree.SubElement(element, tag).text = str(value)
    tree.write(path, encoding="utf-8", xml_declaration=True)


def saved_still_images(path):
    root = ElementTree.parse(path).getroot()
    return [image.findtext("Name") for image in root.iter("StillImage")]


def bounding_box(shot, area, match):
    x0, y0, width, height = area
    points = [(x, y) for y in range(y0, y0 + height, 2) for x in range(x0, x0 + width, 2)
              if match(shot.pixel(x, y))]
    if not points:
        return None
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


def rename_in_page(s, icon, name, moment):
    """Types a new name into a widget page's name field, which stands right of the page's
    icon (its box on the screen), under its label, and leaves the field."""
    icon_left, icon_top, _, icon_bottom = icon
    s.click(icon_left + 34 + 40, (icon_top + icon_bottom) // 2 + 12)
    s.key("ctrl+a")
    s.type(name)
    s.key("Tab")
    time.sleep(0.5)
    s.look(moment)


@step
def image_page(s):
    """A picture on the main window: a click selects it, the Properties tab shows its
    page, and a new name typed there applies when the field is left."""
    path = s.state["project"]
    folder = os.path.join(os.path.splitext(path)[0], "Window", "MainWindow")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "badge.png"), 160, 100, lambda y: BADGE_MAGENTA)
    add_still_image(path, "Badge", "Window/MainWindow/badge.png", (60, 60, 160, 100))
    s.start(path)
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    shot = s.wait_look("the picture on the canvas", lambda shot: (
        shot if shot.count(*area, near(BADGE_MAGENTA, 12)) > 4000 else None))
    left, top, right, bottom = bounding_box(shot, area, near(BADGE_MAGENTA, 12))
    s.click((left + right) // 2, (top + bottom) // 2)

    panel = frame.x, frame.y + frame.height - 245, frame.width - 240, 245
    def icon_shown(shot):
        shown = (shot.count(*panel, near(PAGE_ICON_SKY, 6)) > 200 and
                 shot.count(*panel, near(PAGE_ICON_SUN, 6)) > 10)
        return shot if shown else None
    shot = s.wait_look("the static image page in the Properties tab", icon_shown)
    s.look("image page")
    rename_in_page(s, bounding_box(shot, panel, near(PAGE_ICON_SKY, 6)), "Logo", "renamed")
    s.menu(frame, FILE, FILE_SAVE)
    wait_for("the project file to hold the new name", lambda: (
        saved_still_images(path) == ["Logo"]))
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# The skin library in the side bar ------------------------------------------------------

SKIN_BLUE = (0x40, 0x60, 0xC0)  # the skin icon's frame in the library's rows
FILE_EXPORT_SKIN = 5


def skin_icons(shot, frame):
    """How many pixels of skin icons the side bar shows."""
    return shot.count(*side_bar(frame), near(SKIN_BLUE, 8))


def fold_captions(s, frame):
    """The middles of the side bar's fold captions, top to bottom: rows whose shading runs
    down from light to dark evenly across the bar, at least ten of them together."""
    shot = s.look("side bar")
    x0, y0, width, height = side_bar(frame)
    rows = []
    for y in range(y0 + 30, y0 + height - 1):
        # Right of the caption's text and left of its arrow.
        left = shot.pixel(x0 + 100, y)
        below = shot.pixel(x0 + 100, y + 1)
        if 0 < sum(left) - sum(below) < 30 and \
                all(shot.pixel(x, y) == left for x in range(x0 + 90, x0 + width - 40, 8)):
            rows.append(y)
    runs = []
    for y in rows:
        # A caption right below another starts light again.
        lighter = runs and sum(shot.pixel(x0 + 100, y)) > sum(shot.pixel(x0 + 100, runs[-1][-1]))
        if runs and y - runs[-1][-1] <= 2 and not lighter:
            runs[-1].append(y)
        else:
            runs.append([y])
    return [(x0 + width // 3, (run[0] + run[-1]) // 2) for run in runs if len(run) >= 10]


@step
def skin_list_shows_harbour(s):
    """The saved project again: the side bar's Skin List opens on the shipped skin."""
    s.start(s.state["project"])
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    # The Object fold closes to make room; the Skin List fold, closed at first, opens.
    captions = fold_captions(s, frame)
    if len(captions) != 3:
        raise StepFailed("%d fold captions in the side bar, not 3" % len(captions))
    s.click(*captions[1])
    time.sleep(0.5)
    s.click(*fold_captions(s, frame)[2])
    s.state["skin icons"] = s.wait_look(
        "the Harbour skin's row in the Skin List",
        lambda shot: skin_icons(shot, frame) >= 20 and skin_icons(shot, frame))


@step
def export_skin(s):
    frame = s.state["frame"]
    s.menu(frame, FILE, FILE_EXPORT_SKIN)
    dialog = s.wait_window("the export dialog", name="Export Skin")
    s.look("dialog")
    s.click(*dialog.at(dialog.width // 3, 20))
    s.type("Seaside")
    s.key("alt+s")
    s.wait_gone("the export dialog", dialog)
    library = os.path.join(s.home, ".local", "share", "Quillmere", "Skin")
    wait_for("the exported skin in the library", lambda: (
        os.path.isfile(os.path.join(library, "Seaside.sk")) and
        os.path.isfile(os.path.join(library, "Seaside.skin", "_PREVIEW.SKP"))))
    before = s.state["skin icons"]
    s.wait_look("a second skin row in the Skin List",
                lambda shot: skin_icons(shot, frame) >= before * 2 - 4)
    s.look("listed")
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# Placing a widget with the tool palette, then giving it an action ----------------------

PALETTE_WIDTH = 75
# Tool tiles of the palette as drawn when enabled.
TOOL_TILES = {"Arrow": (50, 50, 50), "Button": (90, 90, 160), "Compass": (170, 60, 50),
              "ComboBox": (80, 110, 140), "3DS Modeling": (100, 70, 150)}
NEW_BUTTON = (150, 120)          # where the button goes, from the canvas area's corner


def palette(frame):
    """The tool palette along the main frame's left edge, below the menu bar."""
    return frame.x, frame.y + 30, PALETTE_WIDTH, frame.height - 30


def tile_centre(shot, area, colour):
    """The middle of the pixels of a tool tile's colour in the area, or None."""
    x0, y0, width, height = area
    match = near(colour, 6)
    points = [(x, y) for y in range(y0, y0 + height) for x in range(x0, x0 + width)
              if match(shot.pixel(x, y))]
    if len(points) < 40:
        return None
    return (sum(p[0] for p in points) // len(points), sum(p[1] for p in points) // len(points))


@step
def place_button_with_palette(s):
    """The saved project again: the palette's Button tool, then a click on the canvas,
    puts a new button there, selected."""
    s.start(s.state["project"])
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    s.wait_look("the main window on the canvas", lambda shot: shot.count(
        *area, near(PLACEHOLDER_GREY, 3)) < area[2] * area[3] // 10)
    shot = s.look("palette")
    tiles = {name: tile_centre(shot, palette(frame), colour)
             for name, colour in TOOL_TILES.items()}
    check(all(tiles.values()), "tools missing from the palette: %s" % sorted(
        name for name, centre in tiles.items() if not centre))
    # Two columns: the Compass sits right of the Button, the 3D tool lowest of all.
    check(tiles["Compass"][0] > tiles["Button"][0] + 10, "the palette shows one column")
    check(tiles["3DS Modeling"][1] == max(t[1] for t in tiles.values()),
          "the 3D tool is not the last")
    s.click(*tiles["Button"])
    x, y = area[0] + NEW_BUTTON[0], area[1] + NEW_BUTTON[1]
    s.click(x, y)
    s.wait_look("the new button selected where the canvas was clicked", lambda shot: close_to(
        selection_box(shot, area), (x, y), 12))
    s.look("placed")


# Places in the property panel, from the frame's left and bottom edges.
ACTIONS_TAB = (215, 170)
SOUND_CATEGORY = (132, 96)       # the catalogue's second row; its one kind shows below
CATALOGUE_ROW = 21
FIRST_ACTION_ROW = (410, 124, 280, 16)
ROW_SELECTED = (53, 132, 228)    # the list's highlight of the new row


def saved_button_actions(path):
    """The action elements of each main window button of the project file, by name."""
    root = ElementTree.parse(path).getroot()
    return {button.findtext("Name"): [action.tag for action in button.findall("ActionType/*")]
            for button in root.iter("Button")}


@step
def add_action_to_button(s):
    """The new button is selected, so the property panel offers its Actions tab; the
    catalogue's Sound category holds Mute/sound, which Enter adds to the button."""
    frame = s.state["frame"]
    bottom = frame.y + frame.height
    s.click(frame.x + ACTIONS_TAB[0], bottom - ACTIONS_TAB[1])
    s.look("actions page")
    s.click(frame.x + SOUND_CATEGORY[0], bottom - SOUND_CATEGORY[1])
    s.look("sound category")
    s.click(frame.x + SOUND_CATEGORY[0] + 20, bottom - SOUND_CATEGORY[1] + CATALOGUE_ROW)
    s.key("Return")
    x, y, width, height = FIRST_ACTION_ROW
    row = (frame.x + x, bottom - y, width, height)
    # The new row, selected: the highlight with the row's white text over it.
    s.wait_look("the action's row in the list", lambda shot: (
        shot.count(*row, near(ROW_SELECTED, 12)) > width * height // 2 and
        shot.count(*row, near(WHITE, 40)) > 40))


@step
def save_action(s):
    s.menu(s.state["frame"], FILE, FILE_SAVE)
    path = s.state["project"]
    wait_for("the project file to hold the button with its action", lambda: (
        ["MuteAction"] in saved_button_actions(path).values()))
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)



# The button page ----------------------------------------------------------------------

BUTTON_ICON_FACE = (0x4A, 0x7F, 0xC0)   # the button page's icon: its face
BUTTON_ICON_SHINE = (0x9C, 0xC0, 0xE8)  # and the light band across it


def button_page_panel(frame):
    return frame.x, frame.y + frame.height - 245, frame.width - 240, 245


def open_on_button(s):
    """The saved project again, its button clicked on the canvas: the button page shows
    in the Properties tab. Gives the frame and a screenshot of that page."""
    s.start(s.state["project"])
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    s.wait_look("the main window on the canvas", lambda shot: shot.count(
        *area, near(PLACEHOLDER_GREY, 3)) < area[2] * area[3] // 10)
    s.click(area[0] + NEW_BUTTON[0] + 12, area[1] + NEW_BUTTON[1] + 8)
    panel = button_page_panel(frame)
    def icon_shown(shot):
        shown = (shot.count(*panel, near(BUTTON_ICON_FACE, 6)) > 150 and
                 shot.count(*panel, near(BUTTON_ICON_SHINE, 6)) > 60)
        return shot if shown else None
    shot = s.wait_look("the button page in the Properties tab", icon_shown)
    s.look("button page")
    return frame, shot


@step
def button_page(s):
    """The saved button again: a click on it shows the button page in the Properties
    tab, and a new name typed there is saved with the button and its action."""
    path = s.state["project"]
    frame, shot = open_on_button(s)
    panel = button_page_panel(frame)
    rename_in_page(s, bounding_box(shot, panel, near(BUTTON_ICON_FACE, 6)), "Start",
                   "button renamed")
    s.menu(frame, FILE, FILE_SAVE)
    wait_for("the project file to hold the renamed button with its action", lambda: (
        saved_button_actions(path).get("Start") == ["MuteAction"]))
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


def tab_centres(s, frame):
    """The middles of the notebook's three tab labels, LoadingWindow to PopupWindow."""
    x, y = frame.place("frame: notebook's tab labels")
    def labels(shot):
        # Ink against the tab's own colour below its label.
        runs = ink_runs([any(abs(sum(shot.pixel(x + column, y + row)) -
                                 sum(shot.pixel(x + column, y + 14))) > 200
                             for row in range(12)) for column in range(360)], 8)
        # A word is wider than the edges between the tabs.
        words = [run for run in runs if run[1] - run[0] > 40]
        return words if len(words) >= 3 else None
    runs = s.wait_look("the notebook's three tab labels", labels)
    return [(x + (left + right) // 2, y + 6) for left, right in runs[:3]]


@step
def popup_tab_switch(s):
    """A button selected on the main window, then a new button on the popup window with
    its Actions tab open: back on the MainWindow tab, no message claims a name is taken
    and the main window's button page shows. The project is left unsaved."""
    path = s.state["project"]
    before = open(path, "rb").read()
    frame, _ = open_on_button(s)
    area = canvas_area(frame)
    panel = button_page_panel(frame)
    _, main_tab, popup_tab = tab_centres(s, frame)
    s.click(*popup_tab)
    s.wait_look("the white popup window on the canvas",
                lambda shot: shot.count(*area, near(WHITE, 4)) > 400 * 300 // 2)
    shot = s.look("popup window")
    tile = tile_centre(shot, palette(frame), TOOL_TILES["Button"])
    check(tile is not None, "no Button tool in the palette")
    s.click(*tile)
    x, y = area[0] + NEW_BUTTON[0], area[1] + NEW_BUTTON[1]
    s.click(x, y)
    # The popup window's frame keeps its handles: the new button shows by its page.
    s.wait_look("the popup window's new button on its page", lambda shot: (
        shot.count(*panel, near(BUTTON_ICON_FACE, 6)) > 150))
    s.look("new button")
    s.click(frame.x + ACTIONS_TAB[0], frame.y + frame.height - ACTIONS_TAB[1])
    s.look("actions tab")
    s.click(*main_tab)
    s.wait_look("the main window's button page", lambda shot: (
        shot.count(*panel, near(BUTTON_ICON_FACE, 6)) > 150))
    time.sleep(1.0)
    boxes = [w.name for w in s.windows() if w.wid != frame.wid]
    check(not boxes, "windows over the frame after the tab switch: %s" % boxes)
    s.menu(frame, FILE, FILE_EXIT)
    question = s.wait_window("the question to save the new button", name=MAIN_FRAME,
                             other_than=frame)
    s.look("question")
    s.click(*question.at(question.width // 6, question.height - 18))
    s.expect_exit(0)
    check(open(path, "rb").read() == before, "the project file changed without a save")


# The scene page in the Properties tab --------------------------------------------------

SPHERE_LIGHT = (0x8C, 0xB4, 0xE6)   # the spherical kind icon of the scene page


@step
def scene_page(s):
    """The saved project again: a click on the scene's row in the list shows the scene
    page, and a name typed there is written into the scene when the field is left."""
    path = s.state["project"]
    s.start(path)
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    bar = side_bar(frame)
    # The project opens with its first scene's row selected.
    shot = s.wait_look("the scene's row in the list", lambda shot: (
        shot if shot.count(*bar, near(ROW_SELECTED, 12)) > 500 else None))
    left, top, right, bottom = bounding_box(shot, bar, near(ROW_SELECTED, 12))
    s.click(left + 40, (top + bottom) // 2)

    panel = frame.x, frame.y + frame.height - 245, frame.width - 240, 245
    shot = s.wait_look("the scene page with the spherical icon", lambda shot: (
        shot if shot.count(*panel, near(SPHERE_LIGHT, 6)) > 100 else None))
    s.look("scene page")
    rename_in_page(s, bounding_box(shot, panel, near(SPHERE_LIGHT, 6)), "Quay",
                   "scene renamed")
    s.menu(frame, FILE, FILE_SAVE)
    wait_for("the project file to hold the scene's new name", lambda: (
        [scene[0] for scene in saved_scenes(path)] == ["Quay"]))
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# The scene viewer page in the Properties tab -------------------------------------------

VIEWER_ICON = (0x28, 0x5A, 0xAA)   # the scene viewer page's icon


@step
def scene_viewer_page(s):
    """The saved project again: a click on the scene viewer's fill shows the scene viewer
    page with its loading display controls."""
    s.start(s.state["project"])
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    shot = s.wait_look("the scene viewer's fill over the canvas", lambda shot: (
        shot if shot.count(*area, near(VIEWER_FILL, 6)) > area[2] * area[3] // 3 else None))
    left, top, right, bottom = bounding_box(shot, area, near(VIEWER_FILL, 6))
    s.click((left + right) // 2, (top + bottom) // 2)

    panel = frame.x, frame.y + frame.height - 245, frame.width - 240, 245
    s.wait_look("the scene viewer page in the Properties tab", lambda shot: (
        shot if shot.count(*panel, near(VIEWER_ICON, 6)) > 300 else None))
    s.look("scene viewer page")
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# Publish settings --------------------------------------------------------------------

FILE_PUBLISH = 7
PAGE_COLOUR = (235, 233, 237)    # the background of the publish settings' pages
TAB_ROW = (10, 5, 400, 30)       # the notebook's tabs, from the dialog's top left


def notebook_tabs(shot, dialog):
    """The middles of the tab labels of the publish settings' notebook, left to right."""
    x, y, width, height = TAB_ROW
    ink = [any(sum(shot.pixel(dialog.x + x + column, dialog.y + y + row)) < 200
               for row in range(height)) for column in range(width)]
    return [dialog.at(x + (left + right) // 2, y + height // 2)
            for left, right in ink_runs(ink, 12)]


def open_publish_settings(s):
    s.menu(s.state["frame"], FILE, FILE_PUBLISH)
    dialog = s.wait_window("the publish settings", name="Publish Settings")
    s.wait_look("the Format page in the pages' colour", lambda shot: shot.count(
        dialog.x, dialog.y, dialog.width, dialog.height, near(PAGE_COLOUR, 3)) >
        dialog.width * dialog.height // 4)
    # A Flash form is ticked in the project, so its page has a tab after Format and General.
    words = len(notebook_tabs(s.look("dialog"), dialog))
    check(words >= 3, "the notebook shows %d tabs, not Format, General and Flash VR" % words)
    return dialog


def expect_formats(s, dialog, boxes, moment):
    """Waits until exactly the format boxes named in `boxes` show ticked on the publish
    settings' Format page; fails naming what they show."""
    names = {place: place.split(": ", 1)[1] for place in TOUR_FORMATS}
    expected = {name: name in boxes for name in names.values()}
    seen = []
    def shows():
        shot = s.look(moment)
        seen.append({name: ticked(shot, dialog, place) for place, name in names.items()})
        return seen[-1] == expected
    try:
        wait_for("the format boxes", shows, 5.0)
    except StepFailed:
        raise StepFailed("%s: the format boxes show %s, not %s" % (moment, seen[-1], expected))


@step
def publish_settings(s):
    """File > Publish opens the publish settings over the project; Escape cancels them."""
    s.start(s.state["project"])
    pass_splash(s)
    s.state["frame"] = main_frame(s)
    dialog = open_publish_settings(s)
    s.key("Escape")
    s.wait_gone("the cancelled publish settings", dialog)


@step
def save_publish_settings(s):
    """Save in the publish settings stores them into the project, so File > Save writes
    the project file again; then the program quits. The project, new from the template,
    has Flash VR and Html5 ticked."""
    save_through_publish_settings(s, s.state["project"], ticked={"Flash VR", "Html5"})


def save_through_publish_settings(s, path, ticked):
    """Save in the publish settings stores them into the project, after the format boxes
    `ticked` are seen ticked and no other; File > Save then writes the project file again,
    and the program quits."""
    before = os.path.getmtime(path)
    time.sleep(1.1)
    dialog = open_publish_settings(s)
    expect_formats(s, dialog, ticked, "formats")
    s.key("alt+s")
    s.wait_gone("the saved publish settings", dialog)
    s.menu(s.state["frame"], FILE, FILE_SAVE)
    wait_for("the project file written again", lambda: os.path.getmtime(path) > before)
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)


# A Flash movie placed with the palette, and its page ------------------------------------

FLASH_RED = (0xC8, 0x3C, 0x1E)    # the Flash tool's tile and the Flash page's icon
NEW_FLASH = (300, 220)            # where the movie goes, from the canvas area's corner


def saved_flash_names(path):
    root = ElementTree.parse(path).getroot()
    return [movie.findtext("Name") for movie in root.iter("MediaFlash")]


@step
def flash_page(s):
    """The saved project again: the palette's Flash tool puts a movie on the canvas, its
    page shows in the Properties tab, and a name typed there applies."""
    path = s.state["project"]
    s.start(path)
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    s.wait_look("the main window on the canvas", lambda shot: shot.count(
        *area, near(PLACEHOLDER_GREY, 3)) < area[2] * area[3] // 10)
    tile = tile_centre(s.look("palette"), palette(frame), FLASH_RED)
    check(tile is not None, "no Flash tool in the palette")
    s.click(*tile)
    s.click(area[0] + NEW_FLASH[0], area[1] + NEW_FLASH[1])
    # The page's first column, right of the palette: the palette's Flash tool and the
    # empty colour picker's stroke are of the icon's red too.
    icon_column = frame.x + PALETTE_WIDTH + 5, frame.y + frame.height - 245, 120, 245
    shot = s.wait_look("the Flash page with its icon", lambda shot: (
        shot if shot.count(*icon_column, near(FLASH_RED, 6)) > 150 else None))
    s.look("flash page")
    rename_in_page(s, bounding_box(shot, icon_column, near(FLASH_RED, 6)), "Intro",
                   "movie renamed")
    s.menu(frame, FILE, FILE_SAVE)
    wait_for("the project file to hold the renamed movie", lambda: (
        saved_flash_names(path) == ["Intro"]))
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# A list box and its page in the Properties tab ---------------------------------------

LIST_PAGE_BLUE = (0x4A, 0x7F, 0xC0)  # the rows of the list box page's icon, without the
                                     # button icon's light band


def add_list_box(path, name, rect):
    """Puts a list box of the tour's scenes on the saved project's main window."""
    tree = ElementTree.parse(path)
    window = tree.getroot().find("./MovieUI/MainWindow")
    component = window.find("Component")
    if component is None:
        component = ElementTree.SubElement(window, "Component")
    widgets = component.find("CommonWidget")
    if widgets is None:
        widgets = ElementTree.SubElement(component, "CommonWidget")
    element = ElementTree.SubElement(widgets, "ListBox")
    fields = [("Index", "0"), ("Name", name), ("X", rect[0]), ("Y", rect[1]),
              ("Width", rect[2]), ("Height", rect[3]), ("Anchor", "0"), ("alpha", "100"),
              ("showMode", "true")]
    for tag, value in fields:
        ElementTree.SubElement(element, tag).text = str(value)
    tree.write(path, encoding="utf-8", xml_declaration=True)


@step
def list_box_page(s):
    """A list box on the main window: a click selects it and the Properties tab shows the
    list box page."""
    path = s.state["project"]
    add_list_box(path, "Scenes", (300, 60, 140, 120))
    s.start(path)
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    # The list box stands level with the picture of the image page's step, 240 pixels
    # right of it.
    shot = s.wait_look("the picture on the canvas", lambda shot: (
        shot if shot.count(*area, near(BADGE_MAGENTA, 12)) > 4000 else None))
    left, top, _, _ = bounding_box(shot, area, near(BADGE_MAGENTA, 12))
    s.click(left + 240 + 70, top + 20)
    panel = frame.x, frame.y + frame.height - 245, frame.width - 240, 245
    s.wait_look("the list box page in the Properties tab", lambda shot: (
        shot if shot.count(*panel, near(LIST_PAGE_BLUE, 6)) > 40 and
        shot.count(*panel, near(BUTTON_ICON_SHINE, 6)) < 10 else None))
    s.look("list box page")
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# A radar on a map, its page and its sync settings -------------------------------------

MAP_VIEWER_TILE = (0x28, 0x82, 0x5A)  # the palette's Map Viewer tool
RADAR_TILE = (0x1E, 0x96, 0x6E)       # the palette's Radar tool, enabled on a map
MAP_SAND = (230, 200, 130)            # the map picture, with a grey road across its top
RADAR_RING = (40, 110, 200)           # the ring of the marker a new radar shows
RADAR_ICON = (0x5B, 0x81, 0xA8)       # the radar page's icon
SYNC_ARROW = (0x3C, 0x6E, 0xA8)       # the sync button of the "Sync Settings:" row
MAP_TAB = (130, 72)                   # the list's second tab, as POPUP_TAB
NEW_MAP_VIEWER = (40, 200)            # where the map viewer goes, from the canvas corner


def saved_map_radars(path):
    """The names of the radars of each map of the project file, by map name."""
    root = ElementTree.parse(path).getroot()
    return {map_.findtext("Name"): [radar.findtext("Name") for radar in
                                    map_.findall("./Component/CommonWidget/Radar")]
            for map_ in root.iter("Map") if map_.find("Image") is not None}


def radar_page_area(frame):
    """The property panel right of the palette and left of the side bar."""
    return frame.x + PALETTE_WIDTH, frame.y + frame.height - 245, frame.width - 315, 245


def type_into_file_dialog(s, dialog, path):
    """The GTK file dialog's location field, one character at a time (see import_panorama)."""
    s.key("ctrl+l")
    time.sleep(0.5)
    for character in path:
        s.type(character)
    time.sleep(0.5)
    s.key("Return")
    s.wait_gone("the file dialog", dialog)


def import_map(s, frame, project, name, colour):
    """The list's Map tab takes ~/Pictures/<name> into the project at `project`; its
    thumbnail in `colour` shows above the list."""
    s.click(frame.x + frame.width - MAP_TAB[0], frame.y + MAP_TAB[1])
    time.sleep(0.5)
    # The Map tab has no menu of kinds: its Add button opens the file dialog at once.
    s.click(*find_add_button(s, frame))
    dialog = s.wait_window("the file dialog", name="Open Images")
    s.look("dialog")
    type_into_file_dialog(s, dialog, "~/Pictures/" + name)
    folder = os.path.join(os.path.splitext(project)[0], "Map")
    wait_for("the picture in the project's map folder",
             lambda: os.path.isfile(os.path.join(folder, name)))
    s.wait_look("the map's thumbnail above the list", lambda shot: (
        shot.count(*side_bar(frame), near(colour, 12)) > 2000))


@step
def map_for_radar(s):
    """The saved project again: a map viewer from the palette, then a map picture through
    the list's Map tab."""
    path = s.state["project"]
    picture = os.path.join(s.home, "Pictures", "plan.png")
    write_png(picture, 400, 300, lambda y: (90, 90, 90) if 30 <= y < 45 else MAP_SAND)
    s.start(path)
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    s.wait_look("the main window on the canvas", lambda shot: shot.count(
        *area, near(PLACEHOLDER_GREY, 3)) < area[2] * area[3] // 10)
    tile = tile_centre(s.look("palette"), palette(frame), MAP_VIEWER_TILE)
    check(tile is not None, "no Map Viewer tool in the palette")
    s.click(*tile)
    x, y = area[0] + NEW_MAP_VIEWER[0], area[1] + NEW_MAP_VIEWER[1]
    s.click(x, y)
    s.wait_look("the new map viewer selected where the canvas was clicked", lambda shot: (
        close_to(selection_box(shot, area), (x, y), 12)))
    import_map(s, frame, path, "plan.png", MAP_SAND)


@step
def radar_on_map(s):
    """A double click on the map's row edits the map; the palette's Radar tool, then a
    click on the map, puts a radar there and the Properties tab shows its page."""
    frame = s.state["frame"]
    x0, y0, width, _ = side_bar(frame)
    rows = x0, y0, width, 330          # the List fold, above the Object list
    shot = s.wait_look("the map's row selected in the list", lambda shot: (
        shot if shot.count(*rows, near(ROW_SELECTED, 12)) > 500 else None))
    left, top, _, bottom = bounding_box(shot, rows, near(ROW_SELECTED, 12))
    s.move(left + 40, (top + bottom) // 2)
    time.sleep(0.1)
    xdotool("click", "--repeat", 2, "--delay", 80, 1)
    area = canvas_area(frame)
    shot = s.wait_look("the map picture on the canvas", lambda shot: (
        shot if shot.count(*area, near(MAP_SAND, 12)) > 20000 else None))
    map_box = bounding_box(shot, area, near(MAP_SAND, 12))
    tile = wait_for("the Radar tool enabled", lambda: tile_centre(
        s.look("map editing"), palette(frame), RADAR_TILE), 5.0)
    s.click(*tile)
    x, y = (map_box[0] + map_box[2]) // 2, (map_box[1] + map_box[3]) // 2
    s.click(x, y)
    s.wait_look("the new radar selected where the map was clicked", lambda shot: close_to(
        selection_box(shot, area), (x, y), 20))
    # The marker's ring shows between the handles of the selection.
    marker = x - 10, y - 10, 40, 40
    s.wait_look("the radar's marker on the map", lambda shot: (
        shot.count(*marker, near(RADAR_RING, 6)) > 30))
    panel = radar_page_area(frame)
    s.state["radar page"] = s.wait_look("the radar page in the Properties tab", lambda shot: (
        shot if shot.count(*panel, near(RADAR_ICON, 6)) > 150 else None))
    s.look("radar page")


@step
def radar_sync_settings(s):
    """The radar renamed on its page; the sync button opens the radar content dialog on the
    project's scene and Escape leaves it; the save keeps the radar on its map."""
    frame, path, shot = s.state["frame"], s.state["project"], s.state["radar page"]
    panel = radar_page_area(frame)
    rename_in_page(s, bounding_box(shot, panel, near(RADAR_ICON, 6)), "Beacon",
                   "radar renamed")
    # The page is wider than its pane: the wheel turned sideways brings its right end in.
    arrow = bounding_box(s.look(), panel, near(SYNC_ARROW, 6))
    for _ in range(12):
        if arrow is not None:
            break
        s.click(panel[0] + panel[2] // 2, panel[1] + panel[3] - 12, button=7)
        time.sleep(0.2)
        arrow = bounding_box(s.look(), panel, near(SYNC_ARROW, 6))
    s.look("scrolled sideways")
    check(arrow is not None, "no sync button on the radar page")
    s.click((arrow[0] + arrow[2]) // 2, (arrow[1] + arrow[3]) // 2)
    dialog = s.wait_window("the radar content dialog", name="Content")
    s.look("content dialog")
    s.focus(dialog)
    s.key("Escape")
    s.wait_gone("the radar content dialog", dialog)
    s.menu(frame, FILE, FILE_SAVE)
    wait_for("the project file to hold the renamed radar on its map", lambda: (
        saved_map_radars(path).get("plan") == ["Beacon"]))
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# The main window's first settings in a new project without a skin --------------------

SETTINGS_SPECIFIED = (150, 132)  # the "Specified Size" button in the settings dialog
SETTINGS_WIDTH = (309, 133)
SETTINGS_HEIGHT = (309, 161)
SETTINGS_OK = (312, 216)
SETTINGS_PREVIEW = (362, 15, 246, 170)  # the preview picture inside the dialog
PREVIEW_SKY = (110, 160, 220)


def saved_main_window(path):
    window = ElementTree.parse(path).getroot().find(".//MainWindow")
    return window.findtext("Width"), window.findtext("Height"), window.findtext("PegOrRate")


@step
def new_project_window_size(s):
    new_project_from_start(s, "Sizes")
    settings = s.wait_window("the main window settings", name="Mainwindow Properties Settings")
    preview = (settings.x + SETTINGS_PREVIEW[0], settings.y + SETTINGS_PREVIEW[1]) + \
        SETTINGS_PREVIEW[2:]
    full, left = preview[2] * preview[3], (preview[0], preview[1] + 30, 20, 60)
    # A new project scales to the browser window: the tour fills the pictured browser.
    s.wait_look("the preview of a tour scaled to the browser", lambda shot: (
        shot.count(*preview, near(PREVIEW_SKY, 30)) > full // 4 and
        shot.count(*left, near(PREVIEW_SKY, 30)) > 800))
    s.click(*settings.at(*SETTINGS_SPECIFIED))
    # Now the tour is a box in the middle of a white page.
    s.wait_look("the preview of a tour of specified size", lambda shot: (
        shot.count(*left, near(WHITE, 10)) > 800 and
        shot.count(*preview, near(PREVIEW_SKY, 30)) > 2000))
    for field, text in ((SETTINGS_WIDTH, "5"), (SETTINGS_HEIGHT, "480")):
        s.click(*settings.at(*field))
        s.key("ctrl+a")
        s.type(text)
    s.look("typed")
    s.click(*settings.at(*SETTINGS_OK))
    s.wait_gone("the main window settings", settings)
    s.state["frame"] = main_frame(s)
    s.state["project"] = os.path.join(s.home, "Quillmere", "Workspace", "Sizes.qm")
    s.look()


@step
def main_window_page(s):
    frame = s.state["frame"]
    x, y, width, height = canvas_area(frame)
    # A click beside the narrow window selects nothing: the main window's page shows.
    s.click(x + width - 30, y + height - 30)
    panel = (frame.x + 80, frame.y + frame.height - 200, frame.width - 330, 190)
    s.wait_look("the main window's page in the property panel", lambda shot: (
        shot.count(*panel, near(WHITE, 10)) > 2000))


@step
def save_window_size(s):
    s.menu(s.state["frame"], FILE, FILE_SAVE)
    path = s.state["project"]
    # A width below 10 is stored as 10.
    wait_for("the project file to hold the main window's size", lambda: (
        os.path.isfile(path) and saved_main_window(path) == ("10", "480", "false")))
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)


# The editing road: one project from the start page to a saved copy -----------------

ROAD = "Road"
ROAD_SIZE = (1024, 640)


def save_and_check(s, through):
    """Ctrl+S, then the saved project holds the work of every step of the road so far."""
    s.focus(s.state["frame"])
    s.key("ctrl+s")
    failures = []
    def passes():
        try:
            checker.check_project(s.state["project"], through)
            return True
        except StepFailed as failure:
            failures.append(str(failure))
            return False
    try:
        wait_for("the saved project", passes, 10.0)
    except StepFailed:
        raise StepFailed("the saved project fails " + (failures[-1] if failures else "to read"))


def set_window_size(s, settings, width, height):
    """The main window settings' "Specified Size", its W: and H: fields, and OK."""
    s.click(*settings.at(*SETTINGS_SPECIFIED))
    for field, text in ((SETTINGS_WIDTH, width), (SETTINGS_HEIGHT, height)):
        s.click(*settings.at(*field))
        s.key("ctrl+a")
        s.type(str(text))
    s.look("typed")
    s.click(*settings.at(*SETTINGS_OK))
    s.wait_gone("the main window settings", settings)


@step
def road_new_project(s):
    """A blank project of 1024 x 640 from the start page: its notebook shows the loading,
    main and popup window tabs, and the white main window fills the canvas."""
    new_project_from_start(s, ROAD)
    workspace = os.path.join(s.home, "Quillmere", "Workspace")
    s.state["project"] = os.path.join(workspace, ROAD + ".qm")
    wait_for("the project folder", lambda: os.path.isdir(os.path.join(workspace, ROAD)))
    settings = s.wait_window("the main window settings", name="Mainwindow Properties Settings")
    set_window_size(s, settings, *ROAD_SIZE)
    frame = main_frame(s)
    s.state["frame"] = frame
    area = canvas_area(frame)
    s.wait_look("the white main window over the canvas", lambda shot: (
        shot.count(*area, near(WHITE, 4)) > area[2] * area[3] // 3))
    # The notebook's tabs: LoadingWindow, MainWindow and PopupWindow, three words.
    x, y = frame.place("frame: notebook's tab labels")
    def words(shot):
        # Ink against the tab's own colour below its label.
        return len(ink_runs([any(abs(sum(shot.pixel(x + column, y + row)) -
                                     sum(shot.pixel(x + column, y + 14))) > 200
                                 for row in range(12)) for column in range(360)], 8))
    s.wait_look("three tabs in the notebook", lambda shot: words(shot) >= 3)
    save_and_check(s, "road_new_project")


def read_field(s, point):
    """What a text field holds, selected in it and read as the display's selection; the
    field is left with Tab."""
    s.click(*point)
    s.key("ctrl+a")
    time.sleep(0.3)
    text = selected_text()
    s.key("Tab")
    return text


ROAD_VIEWER_SIZE = ("400", "300")   # a scene viewer's own size, out of the pinned window


@step
def road_scene_viewer_page(s):
    """The settings gave the new main window a size of its own, which frees the scene viewer
    from filling it: its page, shown since the project opened, shows the viewer's own size
    at once, in fields that take typing, and so does a click on the viewer."""
    frame = s.state["frame"]
    panel = frame.x, frame.y + frame.height - 245, frame.width - 240, 245
    s.wait_look("the scene viewer page in the Properties tab", lambda shot: (
        shot if shot.count(*panel, near(VIEWER_ICON, 6)) > 300 else None))
    fields = [frame.place("frame: page's W:"), frame.place("frame: page's H:")]
    shot = s.look("viewer page")
    # An enabled field is white; one that only shows a value is greyed.
    for x, y in fields:
        check(shot.count(x - 10, y - 5, 20, 10, near(WHITE, 4)) > 150,
              "the viewer page's size field at %d, %d is greyed" % (x, y))
    sizes = tuple(read_field(s, point) for point in fields)
    check(sizes == ROAD_VIEWER_SIZE, "the viewer page shows W, H %s, not %s" % (
        sizes, ROAD_VIEWER_SIZE))
    area = canvas_area(frame)
    box = bounding_box(s.look("the viewer"), area, near(VIEWER_FILL, 6))
    check(box is not None, "no scene viewer on the canvas")
    s.click((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
    time.sleep(0.5)
    sizes = tuple(read_field(s, point) for point in fields)
    check(sizes == ROAD_VIEWER_SIZE, "clicked, the viewer page shows W, H %s, not %s" % (
        sizes, ROAD_VIEWER_SIZE))
    s.look("viewer clicked")


ROAD_PICTURES = "Road"            # the folder of the HOME's Pictures with the panoramas
ROAD_STILL = "still.png"
STILL_GREEN = (40, 160, 70)


def write_jpeg(path, width, height, colour):
    """A picture of one colour with a dark horizon, written by ImageMagick as a JPEG."""
    fill = "rgb(%d,%d,%d)" % colour
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "xc:" + fill, "-fill",
                    "rgb(30,30,60)", "-draw", "rectangle 0,%d %d,%d" % (
                        height // 2 - 8, width, height // 2 + 8), path],
                   check=True, timeout=60, capture_output=True)


def type_path(s, path):
    """Types a path into a file dialog's location field, one character at a time: the
    field completes folder names as they are typed."""
    s.key("ctrl+l")
    time.sleep(0.5)
    for character in path:
        s.type(character)
    time.sleep(0.5)


def add_scenes(s, frame, kind_downs, what):
    """The scene list's Add button and the kind counted down its menu."""
    s.click(*s.wait_look("the scene list's Add button", lambda shot: add_button_in(shot, frame)))
    menu = wait_for("the menu of scene kinds", lambda: next(
        (w for w in s.windows() if w.wid != frame.wid and w.height < 200), None), 5.0)
    s.look(what + " menu")
    s.key(*(["Down"] * kind_downs), "Return")
    s.wait_gone("the menu", menu, 5.0)
    return s.wait_window("the file dialog", name="Open Images")


@step
def road_scenes(s):
    """Two spherical panoramas, chosen together in their folder, then a still image: three
    scenes in the list and the first one's thumbnail above it."""
    frame = s.state["frame"]
    folder = os.path.join(s.home, "Pictures", ROAD_PICTURES)
    os.makedirs(folder, exist_ok=True)
    write_jpeg(os.path.join(folder, "dock.jpg"), 800, 400, PANORAMA_ORANGE)
    write_jpeg(os.path.join(folder, "pier.jpg"), 800, 400, (60, 120, 200))
    write_png(os.path.join(s.home, "Pictures", ROAD_STILL), 1600, 1200,
              lambda y: STILL_GREEN)
    dialog = add_scenes(s, frame, 1, "spherical")
    # Both pictures: their folder, then every file of its list.
    type_path(s, "~/Pictures/%s/" % ROAD_PICTURES)
    s.key("Return")
    time.sleep(1.0)
    s.look("folder")
    # A click on the list's first row takes the focus from the location field.
    s.focus(dialog)
    s.click(*dialog.place("file dialog: first file"))
    s.key("ctrl+a")
    time.sleep(0.5)
    s.look("chosen")
    s.key("Return")
    s.wait_gone("the file dialog", dialog)
    scenes = os.path.join(os.path.splitext(s.state["project"])[0], "Scene")
    wait_for("both panoramas in the project's scene folder", lambda: all(
        os.path.isfile(os.path.join(scenes, name)) for name in ("dock.jpg", "pier.jpg")))
    dialog = add_scenes(s, frame, 4, "still")
    type_path(s, "~/Pictures/" + ROAD_STILL)
    s.key("Return")
    s.wait_gone("the file dialog", dialog)
    wait_for("the still image in the project's scene folder", lambda: os.path.isfile(
        os.path.join(scenes, ROAD_STILL)))
    # The last scene added is selected and shows above the list.
    s.wait_look("the still image's thumbnail above the list", lambda shot: shot.count(
        *side_bar(frame), near(STILL_GREEN, 30)) > 2000)
    save_and_check(s, "road_scenes")


ROAD_TILES = {"Button": (90, 90, 160), "Text": (60, 60, 60), "Thumbnail": (60, 120, 150),
              "Hotspot": (200, 120, 20)}
# Where each new widget goes, from the canvas area's corner.
ROAD_PLACES = {"Button": (460, 30), "Text": (460, 130), "Thumbnail": (460, 220),
               "Hotspot": (300, 150)}


def place_with_palette(s, frame, tool):
    area = canvas_area(frame)
    tile = tile_centre(s.look(tool.lower() + " tool"), palette(frame), ROAD_TILES[tool])
    check(tile is not None, "no %s tool in the palette" % tool)
    s.click(*tile)
    x, y = area[0] + ROAD_PLACES[tool][0], area[1] + ROAD_PLACES[tool][1]
    s.click(x, y)
    s.wait_look("the new %s selected where the canvas was clicked" % tool.lower(),
                lambda shot: close_to(selection_box(shot, area), (x, y), 12))


@step
def road_objects(s):
    """The palette's Button, Text and Thumbnail on the main window; then the first scene's
    row, double-clicked, opens scene editing, and the Hotspot tool puts a hotspot on it."""
    frame = s.state["frame"]
    for tool in ("Button", "Text", "Thumbnail"):
        place_with_palette(s, frame, tool)
    s.look("objects")
    s.double_click(*frame.place("frame: first scene row"))
    area = canvas_area(frame)
    s.wait_look("the first panorama flat on the canvas", lambda shot: shot.count(
        *area, near(PANORAMA_ORANGE, 30)) > area[2] * area[3] // 3)
    place_with_palette(s, frame, "Hotspot")
    save_and_check(s, "road_objects")


ROAD_CAPTION = "Quay"
ROAD_TEXT = "Welcome"
ROAD_BUTTON = "Start"
ROAD_COPY = "RoadCopy"
ROAD_X = 300
ROAD_PLACED_X = ROAD_PLACES["Button"][0] + AREA_TO_WINDOW_X   # where the palette put it
ROAD_RED = (255, 0, 0)
COLOUR_PALETTE_SIZE = (228, 173)


def wait_red_button_at(s, frame, x):
    expected = s.state["button lefts"][x]
    seen = []
    def at_x(shot):
        seen.append(red_button(shot, frame))
        # The box is found on every second pixel, and its edge shades into what lies
        # under it.
        return close_to((seen[-1] or -999,), (expected,), 4)
    try:
        s.wait_look("the red button at X %d" % x, at_x)
    except StepFailed as failure:
        raise StepFailed("%s: its left edge at %s, not %d" % (failure, seen[-1], expected))


def red_button(shot, frame):
    """The left edge of the red button on the canvas, counted from the canvas area."""
    area = canvas_area(frame)
    box = bounding_box(shot, area, near(ROAD_RED, 30))
    if box is None or shot.count(box[0], box[1], box[2] - box[0], box[3] - box[1],
                                 near(ROAD_RED, 30)) < 100:
        return None
    return box[0] - area[0]


def type_into(s, point, text, moment):
    """Replaces a field's text and leaves it with Tab, which applies it."""
    s.click(*point)
    s.key("ctrl+a")
    s.type(text)
    s.key("Tab")
    time.sleep(0.5)
    s.look(moment)


def refused_on_ok(s, dialog, field, ok, typed, refusal):
    """Types into a field of a dialog and clicks its OK: a message refuses the number,
    naming the field and its range (read from the runtime log), and the dialog stays."""
    s.focus(dialog)
    s.click(*dialog.place(field))
    s.key("ctrl+a")
    s.type(typed)
    s.look("typed " + typed)
    s.click(*dialog.place(ok))
    box = s.wait_window("the message refusing the number", name="Lumidrax Quillmere")
    s.look("refused " + typed)
    wait_for("the runtime log naming the field and its range", lambda: refusal in runtime_log(s))
    s.focus(box)
    s.key("Return")
    s.wait_gone("the message", box)
    check(s.find_window(name=dialog.name), "the %s dialog closed on a refusal" % dialog.name)


def select_on_canvas(s, frame, tool):
    area = canvas_area(frame)
    x, y = area[0] + ROAD_PLACES[tool][0] + 10, area[1] + ROAD_PLACES[tool][1] + 8
    s.click(x, y)
    s.wait_look("the %s selected" % tool.lower(), lambda shot: selection_box(shot, area))


@step
def road_pages(s):
    """The hotspot's caption on its page; back to the main window by the strip's back
    button; the text's text; the button's name, colour and X on theirs."""
    frame = s.state["frame"]
    type_into(s, frame.place("frame: hotspot page's Text:"), ROAD_CAPTION, "caption")
    s.click(*frame.place("frame: strip's back button"))
    area = canvas_area(frame)
    # The scene viewer covers much of the window.
    s.wait_look("the white main window again", lambda shot: (
        shot.count(*area, near(WHITE, 4)) > area[2] * area[3] // 5))
    # Scene editing left, the window shows from its top-left corner.
    wait_window_corner(s, frame, WHITE)
    select_on_canvas(s, frame, "Text")
    type_into(s, frame.place("frame: text page's Text:"), ROAD_TEXT, "text")
    select_on_canvas(s, frame, "Button")
    type_into(s, frame.place("frame: page's Component:"), ROAD_BUTTON, "button renamed")
    s.click(*frame.place("frame: button page's Color:"))
    palette_window = s.wait_window("the colour palette", size=COLOUR_PALETTE_SIZE)
    s.look("colour palette")
    s.click(*palette_window.place("colour palette: red"))
    s.wait_gone("the colour palette", palette_window)
    left = s.wait_look("the button in red", lambda shot: red_button(shot, frame))
    type_into(s, frame.place("frame: page's X:"), str(ROAD_X), "moved")
    # Placed by the palette at X 449: typed 300, it lies 149 pixels further left.
    s.state["button lefts"] = {ROAD_PLACED_X: left, ROAD_X: left - (ROAD_PLACED_X - ROAD_X)}
    wait_red_button_at(s, frame, ROAD_X)
    save_and_check(s, "road_pages")


def undo_or_redo(s, frame, how, redo):
    """Edit > Undo or Redo: by mouse on the menu, by keyboard through it, or the tool."""
    if how == "menu":
        s.menu(frame, EDIT, EDIT_REDO if redo else EDIT_UNDO)
    elif how == "keys":
        # Typed while a number field of the page has the focus: the menu's mnemonic
        # still opens the menu.
        s.click(*frame.place("frame: page's X:"))
        s.key("alt+e")
        time.sleep(0.5)
        s.look("edit menu")
        # Opened by its mnemonic, the menu has its first item, Undo, lit.
        s.key(*(["Down"] * (1 if redo else 0)), "Return")
    else:
        s.click(*frame.place("frame: Redo tool" if redo else "frame: Undo tool"))


@step
def road_undo_redo(s):
    """Undo twice and Redo once from the Edit menu by mouse, then Undo and Redo through the
    menu by keyboard and by the tool bar: the button follows on the canvas each time."""
    frame = s.state["frame"]
    def expect(red, moment):
        if red:
            wait_red_button_at(s, frame, ROAD_PLACED_X)
        else:
            s.wait_look("the button no longer red", lambda shot: red_button(shot, frame) is None)
        s.look(moment)
    undo_or_redo(s, frame, "menu", False)
    expect(True, "X undone")
    undo_or_redo(s, frame, "menu", False)
    expect(False, "colour undone")
    undo_or_redo(s, frame, "menu", True)
    expect(True, "colour redone")
    for how in ("keys", "tools"):
        undo_or_redo(s, frame, how, False)
        expect(False, "undone by " + how)
        undo_or_redo(s, frame, how, True)
        expect(True, "redone by " + how)


ROAD_PAN = "20"


@step
def road_scene_pan(s):
    """The second scene's row, clicked, shows its page, scrolled to its view fields: a pan
    of 20 typed there is taken, and "abc" and "3.5" typed after it are not; left, the field
    shows 20 again each time, and the saved scene keeps 20."""
    frame = s.state["frame"]
    s.click(*frame.place("frame: second scene row"))
    panel = frame.x, frame.y + frame.height - 245, frame.width - 240, 245
    s.wait_look("the scene page with the spherical icon", lambda shot: (
        shot if shot.count(*panel, near(SPHERE_LIGHT, 6)) > 100 else None))
    # The page is wider than the panel: the wheel scrolls it to its right end.
    for _ in range(15):
        s.click(frame.x + 500, frame.y + frame.height - 60, button=7)
    time.sleep(0.5)
    pan = frame.place("frame: scene page's Pan Initial")
    type_into(s, pan, ROAD_PAN, "pan typed")
    for typed in ("abc", "3.5"):
        type_into(s, pan, typed, "pan typed " + typed)
        shown = read_field(s, pan)
        check(shown == ROAD_PAN, "typed %s, the pan field shows %r, not %s" % (
            typed, shown, ROAD_PAN))
    save_and_check(s, "road_scene_pan")


@step
def road_save_reopen(s):
    """Ctrl+S, Ctrl+Q without a question, and the project from the command line: its
    first scene's thumbnail, its red button and the button's colour on its page."""
    frame = s.state["frame"]
    path = s.state["project"]
    save_and_check(s, "road_undo_redo")
    s.focus(frame)
    s.key("ctrl+q")
    s.expect_exit(0)
    s.start(path)
    pass_splash(s)
    frame = main_frame(s)
    s.state["frame"] = frame
    # The first scene is selected, its panorama above the list.
    s.wait_look("the first panorama's thumbnail above the list", lambda shot: shot.count(
        *side_bar(frame), near(PANORAMA_ORANGE, 30)) > 2000)
    shot = s.wait_look("the red button on the canvas", lambda shot: (
        shot if red_button(shot, frame) else None))
    left, top, right, bottom = bounding_box(shot, canvas_area(frame), near(ROAD_RED, 30))
    s.click((left + right) // 2, (top + bottom) // 2)
    x, y = frame.place("frame: button page's Color:")
    s.wait_look("the button page with the red colour", lambda shot: shot.count(
        x - 8, y - 8, 16, 16, near(ROAD_RED, 30)) > 60)


@step
def road_save_as(s):
    """File > Save As... to a second name in the same folder."""
    frame = s.state["frame"]
    s.menu(frame, FILE, FILE_SAVE_AS)
    dialog = s.wait_window("the save dialog", name="Save As")
    s.look("dialog")
    type_save_path(s, dialog, "~/Quillmere/Workspace/%s.qm" % ROAD_COPY)
    s.wait_gone("the save dialog", dialog)
    copy = os.path.join(s.home, "Quillmere", "Workspace", ROAD_COPY + ".qm")
    wait_for("the copy", lambda: os.path.isfile(copy))
    checker.check_copy(s.state["project"], copy)
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


def copy_road_without_pier(s, name):
    """A copy of the road's project, in a folder of the session named `name`, whose second
    panorama is gone. Gives the copy's project file and the panorama's path."""
    folder = os.path.join(s.out, name)
    source = os.path.splitext(s.state["project"])[0]
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(source, os.path.join(folder, ROAD))
    path = os.path.join(folder, ROAD + ".qm")
    shutil.copyfile(source + ".qm", path)
    pier = os.path.join(folder, ROAD, "Scene", "pier.jpg")
    os.remove(pier)
    return path, pier


@step
def road_missing_picture(s):
    """A copy of the road's project whose second panorama was deleted: at open one message
    names the picture, and the project stays as it was."""
    path, _ = copy_road_without_pier(s, "missing")
    before = open(path, "rb").read()
    s.start(path)
    pass_splash(s)
    box = s.wait_window("the message naming the missing picture", name="Lumidrax Quillmere")
    s.look("message")
    wait_for("the runtime log naming the picture",
             lambda: "Scene/pier.jpg, which is missing" in runtime_log(s))
    s.focus(box)
    s.key("Return")
    s.wait_gone("the message", box)
    frame = main_frame(s)
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)
    check(open(path, "rb").read() == before, "the project file changed at open")
    with open(s.program.err_path, errors="replace") as err:
        developer = [line for line in err if "Warning:" in line or "Debug:" in line]
    check(not developer, "lines for developers on standard error:\n  " + "  ".join(developer))


@step
def road_fifo_picture(s):
    """A copy of the road's project whose second panorama is a FIFO, on which a reader
    waits for a writer for good: the project opens naming the picture, the second scene's
    row opens its editing without the picture, which the runtime log names as no regular
    file, and the program goes on to quit."""
    path, pier = copy_road_without_pier(s, "fifo")
    os.mkfifo(pier)
    s.start(path)
    pass_splash(s)
    box = s.wait_window("the message naming the picture", name="Lumidrax Quillmere")
    s.look("message")
    s.focus(box)
    s.key("Return")
    s.wait_gone("the message", box)
    frame = main_frame(s)
    s.double_click(*frame.place("frame: second scene row"))
    wait_for("the runtime log naming the FIFO",
             lambda: pier + " is not a regular file." in runtime_log(s))
    area = canvas_area(frame)
    shot = s.look("scene editing")
    check(shot.count(*area, near(checker.Road.colours[1], 30)) < area[2] * area[3] // 10,
          "the canvas shows the second panorama")
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)
    check(stat.S_ISFIFO(os.stat(pier).st_mode), "the FIFO was replaced")


# The road's map and the button's picture hint -----------------------------------------

FLOOR_MINT = (120, 200, 190)     # the road's floor plan
FLOOR_SIZE = (400, 300)
HINT_YELLOW = (250, 220, 30)     # the button's hint picture
HINT_SIZE = (60, 40)
ROAD_TILES["Map viewer"] = MAP_VIEWER_TILE
ROAD_PLACES["Map viewer"] = (40, 330)
SCENE_CATEGORY = (SOUND_CATEGORY[0], SOUND_CATEGORY[1] + CATALOGUE_ROW)  # the first row


def first_action_dialog(s, frame, category, title):
    """The Actions tab of the selected widget: a category of the catalogue, then its first
    kind, right below it, and Enter, which opens that kind's dialog."""
    bottom = frame.y + frame.height
    s.click(frame.x + ACTIONS_TAB[0], bottom - ACTIONS_TAB[1])
    s.click(frame.x + category[0], bottom - category[1])
    s.look("category")
    s.click(frame.x + category[0] + 20, bottom - category[1] + CATALOGUE_ROW)
    s.key("Return")
    dialog = s.wait_window("the %s dialog" % title, name=title)
    s.look("dialog")
    return dialog


@step
def road_map(s):
    """The road's project again: the palette's Map Viewer on the main window, and a floor
    plan through the list's Map tab."""
    picture = os.path.join(s.home, "Pictures", "floor.png")
    write_png(picture, *FLOOR_SIZE, lambda y: FLOOR_MINT)
    frame = start_road(s)
    place_with_palette(s, frame, "Map viewer")
    # Its page moves it to the window's free bottom left corner.
    for field, value in (("X", 0), ("Y", 430), ("H", 210)):
        type_into(s, frame.place("frame: page's %s:" % field), str(value), "typed " + field)
    import_map(s, frame, s.state["project"], "floor.png", FLOOR_MINT)


DURATION_REFUSAL = "Transition Duration: please enter a whole number from 1 to 100."


@step
def road_map_hotspot(s):
    """A double click on the plan's row edits the map; the Hotspot tool and a click on the
    plan put a hotspot there, and its Actions tab links it to the second scene, where OK
    refuses a transition duration of 3.5 with a message that names the field and its
    range."""
    frame = s.state["frame"]
    x0, y0, width, _ = side_bar(frame)
    rows = x0, y0, width, 330
    shot = s.wait_look("the plan's row selected in the list", lambda shot: (
        shot if shot.count(*rows, near(ROW_SELECTED, 12)) > 500 else None))
    left, top, _, bottom = bounding_box(shot, rows, near(ROW_SELECTED, 12))
    s.double_click(left + 40, (top + bottom) // 2)
    area = canvas_area(frame)
    # The plan shows whole, from its top-left corner, with the canvas round it.
    def whole_plan(shot):
        box = shown_on_canvas(shot, frame, FLOOR_MINT)
        # The box is found on every second pixel.
        size = (box[2] - box[0], box[3] - box[1]) if box else (0, 0)
        return box if all(abs(a - b) <= 3 for a, b in zip(size, FLOOR_SIZE)) else None
    plan = s.wait_look("the whole plan on the canvas", whole_plan)
    tile = wait_for("the Hotspot tool enabled", lambda: tile_centre(
        s.look("map editing"), palette(frame), ROAD_TILES["Hotspot"]), 5.0)
    s.click(*tile)
    x, y = plan[0] + 20, plan[1] + 20
    s.click(x, y)
    s.wait_look("the new hotspot selected where the plan was clicked", lambda shot: close_to(
        selection_box(shot, area), (x, y), 20))
    # The Scene & Movie category's first kind is Link to scene.
    dialog = first_action_dialog(s, frame, SCENE_CATEGORY, "Link to Scene")
    s.click(*dialog.place("link to scene: Scene"))
    time.sleep(0.5)
    s.look("scenes")
    s.key("Down", "Return")
    s.wait_look("the second scene's picture in the dialog", lambda shot: shot.count(
        dialog.x, dialog.y, dialog.width, dialog.height,
        near(checker.Road.colours[1], 30)) > 5000)
    duration = "link to scene: Transition Duration"
    refused_on_ok(s, dialog, duration, "link to scene: OK", "3.5", DURATION_REFUSAL)
    type_into(s, dialog.place(duration), "2", "typed 2")
    s.click(*dialog.place("link to scene: OK"))
    s.wait_gone("the Link to Scene dialog", dialog)
    save_and_check(s, "road_map_hotspot")


ROAD_ORANGE = (255, 102, 0)      # the radar's colour, from the colour palette


@step
def road_map_radar(s):
    """The plan still in map editing: the Radar tool and a click on the plan put a radar
    there; on its page, the Color choice and orange from the colour palette draw its marker
    in orange."""
    frame = s.state["frame"]
    area = canvas_area(frame)
    plan = bounding_box(s.look(), area, near(FLOOR_MINT, 12))
    tile = wait_for("the Radar tool enabled", lambda: tile_centre(
        s.look("map editing"), palette(frame), RADAR_TILE), 5.0)
    s.click(*tile)
    # Beside the hotspot, near the plan's top, which the tour's map viewer shows.
    x, y = plan[0] + 110, plan[1] + 10
    s.click(x, y)
    s.wait_look("the new radar selected where the plan was clicked", lambda shot: close_to(
        selection_box(shot, area), (x, y), 20))
    panel = radar_page_area(frame)
    s.wait_look("the radar page in the Properties tab", lambda shot: (
        shot.count(*panel, near(RADAR_ICON, 6)) > 150))
    s.click(*frame.place("frame: radar page's Color:"))
    s.look("colour chosen")
    s.click(*frame.place("frame: radar page's colour"))
    palette_window = s.wait_window("the colour palette", size=COLOUR_PALETTE_SIZE)
    s.look("colour palette")
    s.click(*palette_window.place("colour palette: orange"))
    s.wait_gone("the colour palette", palette_window)
    # The marker's disc shows the colour itself, within its ring.
    marker = x - 10, y - 10, 40, 40
    s.wait_look("the radar's marker in orange", lambda shot: (
        shot.count(*marker, near(ROAD_ORANGE, 12)) > 60))
    save_and_check(s, "road_map_radar")


@step
def road_picture_hint(s):
    """Back on the main window, the button's page: Image Hint and its open button ask for
    a picture, which the Hint Settings dialog shows; OK and the save keep it."""
    write_png(os.path.join(s.home, "Pictures", "hint.png"), *HINT_SIZE,
              lambda y: HINT_YELLOW)
    frame = s.state["frame"]
    area = canvas_area(frame)
    s.click(*frame.place("frame: strip's back button"))
    s.wait_look("the white main window again", lambda shot: (
        shot.count(*area, near(WHITE, 4)) > area[2] * area[3] // 5))
    # Map editing left, the window shows from its top-left corner.
    wait_window_corner(s, frame, WHITE)
    select_on_canvas(s, frame, "Button")
    # The hints lie at the right end of the page, wider than its pane: the wheel turned
    # sideways to its end brings them in.
    panel = radar_page_area(frame)
    s.wheel((panel[0] + panel[2] // 2, panel[1] + panel[3] - 12), WHEEL_RIGHT, 20)
    s.look("button page's end")
    s.click(*frame.place("frame: button page's Image Hint"))
    s.look("image hint")
    s.click(*frame.place("frame: button page's image hint button"))
    dialog = s.wait_window("the file dialog", name="Open")
    type_into_file_dialog(s, dialog, "~/Pictures/hint.png")
    dialog = s.wait_window("the hint settings", name="Hint Settings")
    s.wait_look("the hint picture in the dialog", lambda shot: shot.count(
        dialog.x, dialog.y, dialog.width, dialog.height,
        near(HINT_YELLOW, 12)) > HINT_SIZE[0] * HINT_SIZE[1] // 2)
    s.focus(dialog)
    s.key("alt+o")
    s.wait_gone("the hint settings", dialog)
    save_and_check(s, "road_picture_hint")
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# The road's project as an HTML5 tour in a browser -------------------------------------

PREVIEW_TITLE = "Quillmere Preview"
TOUR_FORMATS = ("publish settings: Html5", "publish settings: Flash VR",
                "publish settings: Flash VR(Swf)")


def road_tour(s):
    return os.path.join(s.home, "Quillmere", "Output", ROAD, "_html5")


def toggle_format(s, dialog, box):
    """A click on a format's box of the publish settings; ticking a format may first show a
    reminder about it, closed with its OK."""
    before = set(w.wid for w in s.windows())
    s.click(*dialog.place(box))
    time.sleep(0.5)
    reminder = next((w for w in s.windows() if w.wid not in before), None)
    if reminder:
        s.look("reminder")
        s.click(*reminder.place("html5 reminder: OK"))
        s.wait_gone("the reminder", reminder)


@step
def road_publish_html5(s):
    """The road's project again: File > Publish, where a new project's Format page has
    Flash VR and Html5 ticked and Flash VR(Swf) not; Flash VR unticked, then Publish; the
    tour's folder holds every scene's pictures."""
    s.start(s.state["project"])
    pass_splash(s)
    s.state["frame"] = main_frame(s)
    dialog = open_publish_settings(s)
    expect_formats(s, dialog, {"Flash VR", "Html5"}, "formats")
    toggle_format(s, dialog, "publish settings: Flash VR")
    expect_formats(s, dialog, {"Html5"}, "html5-alone")
    publish(s, dialog)
    page = os.path.join(road_tour(s), ROAD + ".html")
    check(os.path.isfile(page), "no tour page " + page)
    # The publish settings ask for the output folder to be opened afterwards.
    wait_for("the tour's folder opened", lambda: road_tour(s) in s.opened(), timeout=10)
    checker.check_tour(s.state["project"], road_tour(s))
    s.state["tour page"] = page


def publish(s, dialog):
    """Publish on the publish settings dialog, until the run has ended."""
    s.focus(dialog)
    s.key("alt+p")
    # The run may ask whether to replace an earlier tour, and ends with a message that lists
    # the project files it could not copy (the widgets' hint pictures, never drawn); Return
    # answers each. A message answered once may still show while the run keeps the program
    # busy: a second Return would reach whatever window the program gives the keys next.
    answered = set()
    def finished():
        for window in s.windows():
            if window.name == "Lumidrax Quillmere" and window.wid not in answered:
                answered.add(window.wid)
                s.look("message")
                s.focus(window)
                s.key("Return")
        return s.find_window(name="Publish Settings") is None
    wait_for("the publish run to end", finished, timeout=180, interval=1.0)


def tour_shot(s, name, page, browser="chromium", button=None, follow=True, language=None):
    """The tour's page opened from disk in headless Chromium, or Firefox: a screenshot once
    its first scene shows, and the boxes of its scene viewer, online map and map viewer.
    Given a button, also the screenshot with the mouse resting on it and, to follow, the
    one after a click on the map viewer's hotspot; a language is chosen from the tour's
    right-click menu before the mouse goes to the button."""
    def path(what):
        return os.path.join(s.out, "%02d-%s-%s.png" % (s.step_number, s.step_name, what))
    shots = [path(name)] + ([button, path(name + "-hint")] if button else []) + \
        ([path(name + "-scene")] if button and follow else [])
    env = dict(os.environ, QM_BROWSER=browser)
    if language:
        env["QM_TOUR_LANGUAGE"] = language
    done = subprocess.run(["node", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                "tour_shot.js"), page] + shots,
                          capture_output=True, text=True, timeout=120, env=env)
    check(done.returncode == 0, "%s: the tour did not show its first scene, or the button's "
          "hint, or the scene of the map's hotspot: %s" % (browser, done.stderr))
    shown = json.loads(done.stdout)
    check(not shown["faults"], "script errors in the tour: %s" % shown["faults"])
    return [Shot(shot) for shot in shots if shot != button], shown


def preview_window():
    """The preview program's window, or None while none shows: a program of its own, so its
    window is found by its title."""
    found = xdotool("search", "--onlyvisible", "--name", "^%s$" % PREVIEW_TITLE).split()
    if not found:
        return None
    values = dict(line.split("=", 1) for line in
                  xdotool("getwindowgeometry", "--shell", found[0]).split() if "=" in line)
    return "WIDTH" in values and Window(found[0], PREVIEW_TITLE, *(
        int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")))


@step
def road_preview(s):
    """Ctrl+Enter previews the project: the preview program's window shows the first
    scene's orange through the tour's player."""
    frame = s.state["frame"]
    s.focus(frame)
    s.key("ctrl+Return")
    # The run lists the project files it could not copy, as Publish does; OK closes it.
    def shown():
        for window in s.windows():
            if window.name == "Lumidrax Quillmere":
                s.focus(window)
                s.key("Return")
        return preview_window()
    window = wait_for("the preview window", shown, timeout=120, interval=1.0)
    area = window.x, window.y, window.width, window.height
    s.wait_look("the first scene in the preview", lambda shot: shot.count(
        *area, near(PANORAMA_ORANGE, 30)) > area[2] * area[3] // 6, timeout=60)
    s.look("preview")
    # Back to the editor, in front of the preview, which runs on until the editor ends.
    xdotool("windowraise", frame.wid)
    s.focus(frame)


def check_map_and_hint(browser, shown, shot, hinted, followed):
    """The map viewer shows the plan with its hotspot on it; the hint picture shows by the
    resting mouse; the click on the hotspot shows the second scene."""
    check(shown["mapViewer"] and len(shown["mapSpots"]) == 1, "%s: the map viewer %s shows "
          "hotspots %s, not one" % (browser, shown["mapViewer"], shown["mapSpots"]))
    x, y, width, height = shown["mapViewer"]
    plan = shot.count(x, y, width, height, near(FLOOR_MINT, 12))
    check(plan > width * height // 2, "%s: the map viewer shows %d plan pixels of %d"
          % (browser, plan, width * height))
    spot = shown["mapSpots"][0]
    check(spot[2] >= 8 and spot[3] >= 8 and x <= spot[0] and y <= spot[1] and
          spot[0] + spot[2] <= x + width and spot[1] + spot[3] <= y + height,
          "%s: the map's hotspot is at %s, not on the map viewer at %s"
          % (browser, spot, shown["mapViewer"]))
    drawn = shot.count(*spot, lambda p: not near(FLOOR_MINT, 30)(p))
    check(drawn > spot[2] * spot[3] // 4, "%s: the map's hotspot shows %d pixels of its own "
          "of %d" % (browser, drawn, spot[2] * spot[3]))
    x, y, width, height = shown["hint"]
    yellow = hinted.count(x, y, width, height, near(HINT_YELLOW, 12))
    check((width, height) == HINT_SIZE and yellow > width * height * 9 // 10,
          "%s: the hint shows %d yellow pixels in %s" % (browser, yellow, shown["hint"]))
    check(shown["scenes"][0] != shown["scenes"][1], "%s: the click on the map's hotspot "
          "stays on scene %s" % (browser, shown["scenes"][0]))
    x, y, width, height = shown["box"]
    blue = followed.count(x, y, width, height, near(checker.Road.colours[1], 30))
    check(blue > width * height // 3, "%s: after the click the scene viewer shows %d pixels "
          "of the second scene of %d" % (browser, blue, width * height))


@step
def road_tour_in_browser(s):
    """The tour's page opened from disk in headless Chromium and in Firefox: each scene
    viewer shows the first scene's orange and the map viewer the plan with its hotspot; the
    mouse resting on the button shows its hint picture, and a click on the map's hotspot
    shows the second scene."""
    for browser in ("chromium", "firefox"):
        (shot, hinted, followed), shown = tour_shot(s, "tour-" + browser, s.state["tour page"],
                                                    browser, ROAD_BUTTON)
        x, y, width, height = shown["box"]
        orange = shot.count(x, y, width, height, near(PANORAMA_ORANGE, 30))
        check(orange > width * height // 3, "%s: the scene viewer shows %d orange pixels of %d"
              % (browser, orange, width * height))
        check_map_and_hint(browser, shown, shot, hinted, followed)
        check(len(shown["mapRadars"]) == 1, "%s: the map viewer shows radars %s, not one"
              % (browser, shown["mapRadars"]))
        x, y, width, height = shown["mapRadars"][0]
        orange = shot.count(x, y, width, height, near(ROAD_ORANGE, 30))
        check(orange > width * height // 8, "%s: the map's radar shows %d orange pixels of %d"
              % (browser, orange, width * height))
    # The publish settings went into the project.
    s.menu(s.state["frame"], FILE, FILE_SAVE)
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)


# The road's project on: media, dialogs, the panorama and the online map ---------------

TILE_PURPLE = (150, 60, 170)     # every tile of the session's own tile server
ONLINE_MAP_TILE = (0x3C, 0x8C, 0x3C)  # the palette's online map viewer tool
VIDEO_TILE = (0x96, 0x28, 0x5A)       # the palette's Video tool and the video page's icon
COMPASS_TILE = (0xAA, 0x3C, 0x32)     # the palette's Compass tool
COMPASS_ICON = (0xC0, 0x50, 0x40)     # the red needle of the Flash module page's icon
ROAD_TILES.update({"Online map": ONLINE_MAP_TILE, "Video": VIDEO_TILE,
                   "Compass": COMPASS_TILE})
ROAD_PLACES.update({"Online map": (420, 200), "Video": (40, 30), "Compass": (520, 30)})


def serve_tiles(colour):
    """Serves one tile of one colour for every tile address on 127.0.0.1, from a thread of
    the session; gives the address in the form the preferences keep."""
    import http.server
    import threading
    tile = png_bytes(256, 256, lambda y: colour)

    class Tiles(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(tile)))
            self.send_header("Access-Control-Allow-Origin", "*")
            self.end_headers()
            self.wfile.write(tile)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Tiles)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return "http://127.0.0.1:%d/{z}/{x}/{y}.png" % server.server_address[1]


def set_preference(s, name, value):
    """Sets a preference in the session's own preferences file, while the program is not
    running to write it over."""
    path = os.path.join(s.home, ".config", "Quillmere", "qmConfig.xml")
    check(not s.running(), "the program runs while its preferences are changed")
    tree = ElementTree.parse(path)
    common = tree.getroot().find(".//Common")
    check(common is not None, "no Common section in " + path)
    element = common.find(name)
    if element is None:
        element = ElementTree.SubElement(common, name)
    element.text = value
    tree.write(path, encoding="utf-8", xml_declaration=True)


def start_road(s):
    frame = open_project(s)
    area = canvas_area(frame)
    # The window shows from its top-left corner, the scene viewer over much of it.
    s.wait_look("the white main window over the canvas", lambda shot: (
        shot.count(*area, near(WHITE, 4)) > area[2] * area[3] // 5))
    return frame


def wait_page(s, frame, what, colour, pixels):
    panel = frame.x, frame.y + frame.height - 245, frame.width - 240, 245
    s.wait_look(what, lambda shot: shot.count(*panel, near(colour, 6)) > pixels)


@step
def road_media(s):
    """The road's project again, its map tiles from a server of the session that the
    preferences name: the palette's Video, renamed and set to loop on its page, and the
    palette's Compass, moved on its page."""
    set_preference(s, "MapTileAddress", serve_tiles(TILE_PURPLE))
    frame = start_road(s)
    place_with_palette(s, frame, "Video")
    wait_page(s, frame, "the video page", VIDEO_TILE, 300)
    type_into(s, frame.place("frame: page's Component:"), checker.Road.video, "video renamed")
    s.click(*frame.place("frame: video page's Loop"))
    place_with_palette(s, frame, "Compass")
    # A module keeps the name it was given: its page shows the name read-only.
    wait_page(s, frame, "the Flash module page", COMPASS_ICON, 20)
    type_into(s, frame.place("frame: page's X:"), checker.Road.compass_x, "compass moved")
    save_and_check(s, "road_media")


MISC_CATEGORY = (SOUND_CATEGORY[0], SOUND_CATEGORY[1] - CATALOGUE_ROW)


@step
def road_action_dialog(s):
    """The button's Actions tab: the Misc category's Link URL opens its dialog, where a new
    address is typed and confirmed."""
    frame = s.state["frame"]
    select_on_canvas(s, frame, "Button")
    # The Misc category's first kind is Link URL.
    dialog = first_action_dialog(s, frame, MISC_CATEGORY, "Link URL")
    s.click(*dialog.place("link URL: URL"))
    s.key("ctrl+a")
    s.type(checker.Road.url)
    s.look("typed")
    s.click(*dialog.place("link URL: OK"))
    s.wait_gone("the Link URL dialog", dialog)
    save_and_check(s, "road_action_dialog")


@step
def road_setting_dialog(s):
    """File > Publish: a new file name for the tour typed on the Format page, and Save."""
    dialog = open_publish_settings(s)
    s.click(*dialog.place("publish settings: FileName"))
    s.key("ctrl+a")
    s.type(checker.Road.tour_name)
    s.look("renamed")
    s.key("alt+s")
    s.wait_gone("the saved publish settings", dialog)
    save_and_check(s, "road_setting_dialog")


@step
def road_content_dialog(s):
    """The compass's content dialog, opened from its page: the still scene unticked and
    confirmed."""
    frame = s.state["frame"]
    area = canvas_area(frame)
    # Placed by the palette at X 509, the compass was moved to X 550 on its page.
    left = area[0] + int(checker.Road.compass_x) - AREA_TO_WINDOW_X
    s.click(left + 30, area[1] + ROAD_PLACES["Compass"][1] + 30)
    wait_page(s, frame, "the Flash module page", COMPASS_ICON, 20)
    s.click(*frame.place("frame: module page's List Values"))
    dialog = s.wait_window("the content dialog", name="Content")
    s.look("dialog")
    s.click(*dialog.place("content: third scene's box"))
    s.look("still unticked")
    s.click(*dialog.place("settings dialog: OK"))
    s.wait_gone("the content dialog", dialog)
    save_and_check(s, "road_content_dialog")


PIER_BLUE = checker.Road.colours[1]
HOTSPOT_DRAG = (120, 60)


@step
def road_immersive(s):
    """The second scene's row opens its editing: the Hotspot tool draws a hotspot on the
    panorama and a drag moves it; the Immersive button shows the panorama in its canvas."""
    frame = s.state["frame"]
    area = canvas_area(frame)
    s.double_click(*frame.place("frame: second scene row"))
    s.wait_look("the second panorama flat on the canvas", lambda shot: shot.count(
        *area, near(PIER_BLUE, 30)) > area[2] * area[3] // 3)
    place_with_palette(s, frame, "Hotspot")
    x, y = selection_box(s.look("drawn"), area)
    grab = (x + 12, y + 12)
    s.drag(grab, (grab[0] + HOTSPOT_DRAG[0], grab[1] + HOTSPOT_DRAG[1]))
    wait_selection_at(s, "the hotspot where the drag left it",
                      (x + HOTSPOT_DRAG[0], y + HOTSPOT_DRAG[1]))
    save_and_check(s, "road_immersive")
    s.click(*frame.place("frame: strip's Immersive button"))
    # The panorama canvas takes the scene viewer's place inside the window; the flat
    # picture, which filled the whole canvas, is gone.
    s.wait_look("the panorama in its canvas", lambda shot: 5000 < shot.count(
        *area, near(PIER_BLUE, 30)) < area[2] * area[3] * 2 // 3)


@step
def road_online_map(s):
    """The palette's online map viewer on the main window; a double click on it opens
    online-map editing, where the Hotspot tool and a click on the map put a marker on the
    tiles of the session's server; File > Publish then gives a tour that draws it."""
    frame = s.state["frame"]
    area = canvas_area(frame)
    s.click(*frame.place("frame: strip's back button"))
    # Only the thumbnail strip's cell shows the second scene's blue on the main window.
    s.wait_look("the main window again", lambda shot: shot.count(
        *area, near(PIER_BLUE, 30)) < 5000)
    place_with_palette(s, frame, "Online map")
    x, y = ROAD_PLACES["Online map"]
    s.double_click(area[0] + x + 40, area[1] + y + 40)
    # The window, grey behind the map, shows from its top-left corner as in every mode; the
    # wheel beside the map brings the map in, which moves with the window.
    s.wait_look("the first test tiles in online-map editing", lambda shot: (
        shot.count(*area, near(TILE_PURPLE, 8)) > 1000), timeout=30)
    wait_window_corner(s, frame, WHITE)
    s.look("window's corner")
    beside = frame.x + CANVAS_CORNER[0] + 30, frame.y + CANVAS_CORNER[1] + 30
    s.wheel(beside, WHEEL_DOWN, 5)
    s.wheel(beside, WHEEL_RIGHT, 4)
    shot = s.wait_look("the test tiles in online-map editing", lambda shot: (
        shot if shot.count(*area, near(TILE_PURPLE, 8)) > area[2] * area[3] // 4 else None),
        timeout=30)
    s.look("tiles")
    left, top, right, bottom = bounding_box(shot, area, near(TILE_PURPLE, 8))
    tile = wait_for("the Hotspot tool enabled", lambda: tile_centre(
        s.look("map editing"), palette(frame), ROAD_TILES["Hotspot"]), 5.0)
    s.click(*tile)
    marker = (left + right) // 2, (top + bottom) // 2
    s.click(*marker)
    s.wait_look("the marker over the tiles", lambda shot: shot.count(
        marker[0] - 20, marker[1] - 30, 40, 40, lambda p: not near(TILE_PURPLE, 30)(p)) > 100)
    s.look("marker")
    save_and_check(s, "road_online_map")
    # Published before the project is read again, the tour draws the marker too.
    publish(s, open_publish_settings(s))
    check_online_map_tour(s, "online-map-placed")
    # The page reports the map's centre once a second and the viewer keeps what it
    # reports: a first report after the save asks to save again on quitting, as does
    # the publish run, which marks the project changed.
    s.focus(frame)
    s.key("ctrl+q")
    def ended():
        question = s.find_window(other_than=frame)
        if question:
            s.look("question")
            # Its buttons fill the bottom row: No, Cancel, Yes.
            s.click(*question.at(question.width * 5 // 6, question.height - 18))
            s.wait_gone("the save question", question)
        return not s.running()
    wait_for("the program to end", ended, 30.0)
    s.expect_exit(0)
    checker.check_project(s.state["project"], "road_online_map")


def check_online_map_tour(s, name):
    """The road's tour, under the tour name saved in its settings, opened from disk in
    headless Chromium: its online map shows the tiles of the session's server that the
    preferences name, and the marker placed on it, drawn as the editor showed it."""
    tour = os.path.join(s.home, "Quillmere", "Output", checker.Road.tour_name, "_html5")
    page = os.path.join(tour, checker.Road.tour_name + ".html")
    check(os.path.isfile(page), "no tour page " + page)
    checker.check_online_markers(s.state["project"], tour)
    (shot,), shown = tour_shot(s, name, page)
    check(shown["map"] is not None, "the tour shows no online map")
    x, y, width, height = shown["map"]
    tiles = shot.count(x, y, width, height, near(TILE_PURPLE, 8))
    check(tiles > width * height // 2,
          "the online map shows %d tile pixels of %d" % (tiles, width * height))
    check(len(shown["spots"]) == 1, "the online map shows %d hotspots" % len(shown["spots"]))
    x, y, width, height = shown["spots"][0]
    marker = shot.count(x, y, width, height, lambda p: not near(TILE_PURPLE, 30)(p))
    check(marker > width * height // 4,
          "the marker shows %d pixels of %d over the tiles" % (marker, width * height))


@step
def road_online_map_tour(s):
    """The road's project opened again and published again: its tour shows the online map
    with the marker on it."""
    s.start(s.state["project"])
    pass_splash(s)
    s.state["frame"] = main_frame(s)
    publish(s, open_publish_settings(s))
    check_online_map_tour(s, "online-map")
    # The publish run marks the project changed.
    s.menu(s.state["frame"], FILE, FILE_SAVE)
    s.menu(s.state["frame"], FILE, FILE_EXIT)
    s.expect_exit(0)


# A wide panorama scrolled to its middle ---------------------------------------------------

WIDE = "Wide"
WIDE_SIZE = (4000, 2000)
WIDE_MARK = WHITE                # a square of 41 x 41 pixels round the picture's middle
WIDE_BLUE = 120                  # every band's blue
HOTSPOT_SIZE = (40, 40)          # a new hotspot; its top-left corner lands where clicked
CANVAS_FAR = (240, 218)          # about the canvas's right and bottom edges, from the frame's
BAR_INSET = 9                    # the scroll bars' thumbs run this far inside its sash bars


def wide_colour(x, y):
    """The colour of the band of 100 x 100 pixels that holds (x, y) in the wide picture."""
    return 10 + x // 100 * 6, 10 + y // 100 * 10, WIDE_BLUE


def write_wide_panorama(path):
    width, height = WIDE_SIZE
    middle = range(width // 2 - 20, width // 2 + 21)
    def row(y):
        pixels = b"".join(bytes(wide_colour(x, y)) * 100 for x in range(0, width, 100))
        if abs(y - height // 2) <= 20:
            pixels = (pixels[:middle.start * 3] + bytes(WIDE_MARK) * len(middle) +
                      pixels[middle.stop * 3:])
        return pixels
    with open(path, "wb") as png:
        png.write(png_rows(width, height, row))


def canvas_box(frame):
    """The editing canvas below the mode strip, to its scroll bars' outer edges."""
    x, y = frame.x + CANVAS_CORNER[0], frame.y + CANVAS_CORNER[1]
    return (x, y, frame.x + frame.width - CANVAS_FAR[0] - x,
            frame.y + frame.height - CANVAS_FAR[1] - y)


def canvas_middle(frame):
    x, y, width, height = canvas_box(frame)
    return x + width // 2, y + height // 2


def band_at(shot, point):
    """The wide picture's band (column, row) shown at a point, or None."""
    red, green, blue = shot.pixel(*point)
    if abs(blue - WIDE_BLUE) > 6:
        return None
    return round((red - 10) / 6), round((green - 10) / 10)


def bar_thumb(s, frame, vertical):
    """The thumb of the canvas's scroll bar, which widens under the pointer: the line it
    runs along and its start and end along it."""
    x, y, width, height = canvas_box(frame)
    # The bar runs along the sash bar that ends the canvas, away from the sash's grip in
    # its middle.
    sash = near(SASH_GREY, 2)
    shot = s.look()
    if vertical:
        edge = next((c for c in range(x + width // 2, frame.x + frame.width)
                     if sash(shot.pixel(c, y + height // 4))), None)
    else:
        edge = next((r for r in range(y + height // 2, frame.y + frame.height)
                     if sash(shot.pixel(x + width // 4, r))), None)
    check(edge is not None, "no sash bar beside the canvas")
    line, trough = edge - BAR_INSET, edge - 3
    # The bar widens when the pointer comes from the canvas and moves along it close to its
    # thin line at the edge.
    s.hover(x + width // 2, y + height // 2)
    for step in (0, 3):
        time.sleep(0.1)
        s.hover(*((edge - 4, y + height // 2 + step) if vertical else
                  (x + width // 2 + step, edge - 4)))
    time.sleep(0.6)
    shot = s.look("bars")
    along = range(y, y + height) if vertical else range(x, x + width)
    # Darker than the bar's trough beside it.
    def thumb(a):
        here, beside = ((shot.pixel(line, a), shot.pixel(trough, a)) if vertical else
                        (shot.pixel(a, line), shot.pixel(a, trough)))
        return sum(beside) - sum(here) > 120
    runs = ink_runs([thumb(a) for a in along], 2)
    check(runs, "no thumb on the canvas's %s scroll bar" % ("vertical" if vertical else
                                                            "horizontal"))
    start, end = max(runs, key=lambda run: run[1] - run[0])
    return line, along[start], along[end]


def bring_middle(s, frame, how, moment):
    """Scrolls by `how(axis, bands)` (the bands still to go, signed) until the canvas's
    middle shows the picture's middle band along each axis, the rows first; fails naming
    where it stopped."""
    middle = canvas_middle(frame)
    target = WIDE_SIZE[0] // 200, WIDE_SIZE[1] // 200
    for axis in (1, 0):
        for _ in range(12):
            band = band_at(s.look(moment), middle)
            if band is None:
                # The canvas's margin before the picture.
                how(axis, 3)
                continue
            if band[axis] == target[axis]:
                break
            how(axis, target[axis] - band[axis])
        else:
            raise StepFailed("%s: the canvas's middle stays on band %s, not %s"
                             % (moment, band, target))


def wait_wide_mark(s, frame, moment):
    """The white square at the picture's middle near the canvas's middle; its box."""
    x, y = canvas_middle(frame)
    def mark(shot):
        box = bounding_box(shot, canvas_box(frame), near(WIDE_MARK, 4))
        return box if box and abs((box[0] + box[2]) // 2 - x) < 120 and \
            abs((box[1] + box[3]) // 2 - y) < 120 else None
    return s.wait_look("the picture's middle in the canvas's middle after " + moment, mark)


@step
def wide_scene(s):
    """A new project and a spherical panorama of 4000 x 2000 pixels whose colour changes
    every 100 pixels along both axes, a white square at its middle: a double click on its
    row shows it flat, from its top-left corner."""
    picture = os.path.join(s.home, "Pictures", "wide.png")
    os.makedirs(os.path.dirname(picture), exist_ok=True)
    write_wide_panorama(picture)
    new_project_from_start(s, WIDE)
    settings = s.wait_window("the main window settings", name="Mainwindow Properties Settings")
    s.focus(settings)
    s.key("Return")
    s.wait_gone("the main window settings", settings)
    frame = s.state["frame"] = main_frame(s)
    s.state["project"] = os.path.join(s.home, "Quillmere", "Workspace", WIDE + ".qm")
    dialog = add_scenes(s, frame, 1, "spherical")
    type_path(s, "~/Pictures/wide.png")
    s.key("Return")
    s.wait_gone("the file dialog", dialog)
    scenes = os.path.join(os.path.splitext(s.state["project"])[0], "Scene")
    wait_for("the panorama in the project's scene folder",
             lambda: os.path.isfile(os.path.join(scenes, "wide.png")))
    s.double_click(*frame.place("frame: first scene row"))
    wait_window_corner(s, frame, wide_colour(0, 0))


@step
def wide_scene_wheel(s):
    """The wheel turned down and, with Shift, turned down again brings the picture's middle
    to the canvas's middle; turned up and to the left it goes back to the picture's top-left
    corner, with the canvas's margin before it."""
    frame = s.state["frame"]
    middle = canvas_middle(frame)
    # A turn scrolls 30 pixels, a band is 100.
    def wheel(axis, bands):
        button = WHEEL_DOWN if bands > 0 else WHEEL_UP
        s.wheel(middle, button, min(abs(bands) * 3, 60), shift=axis == 0)
    bring_middle(s, frame, wheel, "wheel")
    wait_wide_mark(s, frame, "the wheel")
    s.wheel(middle, WHEEL_UP, 60)
    s.wheel(middle, WHEEL_LEFT, 100)
    s.wait_look("the picture's top-left corner", lambda shot: shown_on_canvas(
        shot, frame, wide_colour(0, 0)))


@step
def wide_scene_bars(s):
    """The scroll bars' thumbs dragged, the vertical one down and the horizontal one to the
    right, bring the picture's middle to the canvas's middle."""
    frame = s.state["frame"]
    # The thumb is to the bar what the canvas is to all it can show.
    def drag(axis, bands):
        line, start, end = bar_thumb(s, frame, vertical=axis == 1)
        grab = (start + end) // 2
        shown = canvas_box(frame)[3 if axis == 1 else 2]
        along = bands * 100 * (end - start) // shown
        to = grab + (along if abs(along) >= 2 else (2 if bands > 0 else -2))
        s.drag((line, grab) if axis == 1 else (grab, line),
               (line, to) if axis == 1 else (to, line), steps=4)
    bring_middle(s, frame, drag, "bars")
    s.hover(*canvas_middle(frame))
    wait_wide_mark(s, frame, "the bars")


@step
def wide_scene_hotspot(s):
    """The palette's Hotspot tool and a click put a hotspot on the white square's middle:
    saved, it faces pan 0 and tilt 0 of the tour's view within a degree. The scene page's
    Speed of 0 keeps the tour on that view."""
    frame = s.state["frame"]
    type_into(s, frame.place("frame: scene page's Speed:"), "0", "speed")
    left, top, right, bottom = wait_wide_mark(s, frame, "the bars")
    tile = wait_for("the Hotspot tool enabled", lambda: tile_centre(
        s.look("scene editing"), palette(frame), ROAD_TILES["Hotspot"]), 5.0)
    s.click(*tile)
    x, y = (left + right) // 2 - HOTSPOT_SIZE[0] // 2, (top + bottom) // 2 - HOTSPOT_SIZE[1] // 2
    s.click(x, y)
    s.wait_look("the new hotspot selected where the picture was clicked", lambda shot: close_to(
        selection_box(shot, canvas_area(frame)), (x, y), 12))
    s.menu(frame, FILE, FILE_SAVE)
    path = s.state["project"]
    wait_for("the saved hotspot", lambda: os.path.isfile(path) and ElementTree.parse(
        path).getroot().find(".//SceneSet/Scene/Component/CommonWidget/Hotspot") is not None)
    pan, tilt = checker.check_scene_hotspot_view(path, WIDE_SIZE, "wide_scene_hotspot")
    print("the hotspot faces pan %.2f, tilt %.2f" % (pan, tilt), flush=True)


@step
def wide_scene_tour(s):
    """Published in HTML5 alone, the tour opened from disk in headless Chromium and in
    Firefox shows the picture over the whole scene viewer and the hotspot at the middle of
    its first view."""
    frame = s.state["frame"]
    dialog = open_publish_settings(s)
    toggle_format(s, dialog, "publish settings: Flash VR")
    expect_formats(s, dialog, {"Html5"}, "html5-alone")
    publish(s, dialog)
    page = os.path.join(s.home, "Quillmere", "Output", WIDE, "_html5", WIDE + ".html")
    check(os.path.isfile(page), "no tour page " + page)
    for browser in ("chromium", "firefox"):
        (shot,), shown = tour_shot(s, "wide-" + browser, page, browser)
        check(len(shown["sceneSpots"]) == 1, "%s: the scene shows %d hotspots, not 1"
              % (browser, len(shown["sceneSpots"])))
        x, y, width, height = shown["box"]
        # The bands' blue, as the tour's JPEG faces keep it, everywhere but on the hotspot:
        # a face left out or clipped shows the viewer's own background instead.
        banded = shot.count(x, y, width, height, lambda p: abs(p[2] - WIDE_BLUE) <= 25)
        check(banded > width * height * 0.98, "%s: the scene viewer shows %d pixels of the "
              "picture of %d" % (browser, banded, width * height))
        sx, sy, sw, sh = shown["sceneSpots"][0]
        off = (sx + sw / 2 - (x + width / 2), sy + sh / 2 - (y + height / 2))
        # About two degrees of the view.
        check(all(abs(d) <= width * 0.02 for d in off), "%s: the hotspot's middle lies %s from "
              "the scene viewer's %s" % (browser, off, shown["box"]))
    # The publish run marks the project changed.
    s.menu(frame, FILE, FILE_SAVE)
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)


# A sample the program ships, published ---------------------------------------------------

SAMPLE = "House"
SAMPLE_BUTTON = "About"      # the sample's button with a text hint


def luminance(colour):
    """Relative luminance, as the web's accessibility guidelines define it."""
    linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4
              for c in colour]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def readable_ink(shot, box):
    """The ground of a box of the screenshot, its commonest colour, and how many of its
    pixels stand out from it as readable text does (a contrast of 4.5 or more)."""
    pixels = [p for row in shot.region(*box) for p in row]
    ground = max(set(pixels), key=pixels.count)
    level = luminance(ground)
    def contrast(p):
        lighter, darker = sorted((luminance(p), level), reverse=True)
        return (lighter + 0.05) / (darker + 0.05)
    return ground, sum(1 for p in pixels if contrast(p) >= 4.5)


def umask_of(pid="self"):
    """A process's file-creation mask, read without changing it."""
    with open("/proc/%s/status" % pid) as status:
        for line in status:
            if line.startswith("Umask:"):
                return int(line.split()[1], 8)
    raise StepFailed("no umask in the status of process %s" % pid)


def expect_modes_of_umask(folder, mask):
    """Every file and folder below `folder` has the mode that `mask` gives a new one."""
    wrong = []
    for root, folders, files in os.walk(folder):
        for name, full in [(n, 0o777) for n in folders] + [(n, 0o666) for n in files]:
            mode = os.lstat(os.path.join(root, name)).st_mode & 0o7777
            if mode != full & ~mask:
                wrong.append("%s %o" % (os.path.join(root, name), mode))
    check(not wrong, "%d modes that the umask %03o does not give, among them %s"
          % (len(wrong), mask, wrong[:3]))


@step
def sample_hint_in_tour(s):
    """A copy of the House sample the program ships, opened and published as it stands:
    the tour's files and folders have the modes the user's umask gives, which the program
    keeps; in the tour, the mouse resting on the About button shows its whole hint, whose
    text reads on its ground."""
    copy = os.path.join(s.home, "Samples")
    shutil.copytree(os.path.join(os.path.dirname(s.exe), "Samples"), copy)
    s.start(os.path.join(copy, SAMPLE + ".qm"))
    pass_splash(s)
    frame = s.state["frame"] = main_frame(s)
    publish(s, open_publish_settings(s))
    page = os.path.join(s.home, "Quillmere", "Output", SAMPLE, "_html5", SAMPLE + ".html")
    check(os.path.isfile(page), "no tour page " + page)
    mask = umask_of()
    check(umask_of(s.program.process.pid) == mask, "the program's umask is %03o after the "
          "publish, not %03o" % (umask_of(s.program.process.pid), mask))
    expect_modes_of_umask(os.path.dirname(page), mask)
    (_, hinted), shown = tour_shot(s, "house", page, button=SAMPLE_BUTTON, follow=False)
    x, y, width, height = shown["hint"]
    left, top, stage_width, stage_height = shown["stage"]
    check(left <= x and top <= y and x + width <= left + stage_width and
          y + height <= top + stage_height,
          "the hint at %s runs past the stage at %s" % (shown["hint"], shown["stage"]))
    ground, ink = readable_ink(hinted, shown["hint"])
    check(ink > 20, "the hint at %s shows %d pixels of text that read on its ground %s"
          % (shown["hint"], ink, ground))
    # The publish run marks the project changed.
    s.menu(frame, FILE, FILE_SAVE)
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)

# The House sample in two languages, and preferences that refuse a bad number -----------

SAMPLE_ROWS = (250, 270)          # the start page's two sample entries, from its top
HOUSE_FRENCH = "A propos de cette maison et de ses trois pieces"
EDIT_PREFERENCES = 7
REFUSED_UNDO, TAKEN_UNDO = "-5x", "30"
UNDO_REFUSAL = "Undo Levels: please enter a whole number from 1 to 1000."
# Fields with +/- buttons on the Scene page: what is refused, why, and what is then taken.
REFUSED_SPINS = (("preferences: Pan", "Pan", "-5x",
                  "Pan Initial: please enter a whole number from -180 to 180.", "25"),
                 ("preferences: FOV Min", "MinFov", "3.5",
                  "FOV Min: please enter a whole number from 10 to 120.", "20"))
MULTI_LANGUAGE_ENGLISH_X = 500   # from the dialog's left, in its list's english column
MULTI_LANGUAGE_ROWS_TOP = 62     # the top of the list's first row, from the dialog's top
SELECTED_BLUE = (53, 132, 228)   # a ticked check box, a list's selected row


def sample_name_widths(shot, page):
    """How wide the start page's sample entries are drawn, top to bottom, from the left edge
    of their picture to the end of their name."""
    widths = []
    for top in SAMPLE_ROWS:
        background = shot.pixel(*page.at(310, top + 2))
        ink = [any(sum(abs(a - b) for a, b in zip(shot.pixel(*page.at(column, top + row)),
                                                  background)) > 150 for row in range(3, 18))
               for column in range(306, 506)]
        drawn = [column for column, inked in enumerate(ink) if inked]
        widths.append(drawn[-1] - drawn[0] if drawn else 0)
    return widths if all(widths) else None


def ticked(shot, window, place):
    x, y = window.place(place)
    return shot.count(x - 7, y - 7, 14, 14, near(SELECTED_BLUE, 40)) > 40


def list_row_lines(shot, languages):
    """The lines below the rows of the Multi Language dialog's list, down its english
    column."""
    x = languages.x + MULTI_LANGUAGE_ENGLISH_X
    ink = [not near(WHITE, 8)(shot.pixel(x, y))
           for y in range(languages.y + MULTI_LANGUAGE_ROWS_TOP, languages.y + languages.height)]
    return ink_runs(ink, 0)


def runtime_log(s):
    with open(os.path.join(s.home, ".config", "Quillmere", "RA6_Runtime.log"),
              errors="replace") as log:
        return log.read()


@step
def house_sample(s):
    """A start without a project shows the start page; of its two samples, the House
    sample (the shorter name) opens in the editor, its name in the frame's title."""
    s.start()
    pass_splash(s)
    page = s.wait_window("the start page", size=START_PAGE_SIZE)
    widths = s.wait_look("the sample names on the start page",
                         lambda shot: sample_name_widths(shot, page))
    top = SAMPLE_ROWS[widths.index(min(widths))]
    s.click(*page.at(306 + 100, top + 10))
    s.state["frame"] = main_frame(s)
    s.wait_window("the House sample's name in the frame's title", name=SAMPLE + ".qm")


HOUSE_KITCHEN = ((231, 230, 210), (201, 220, 200), (110, 71, 40))  # wall, window, door
PREVIEW_QUICK = 2.0  # seconds from Ctrl+Return to the tour in the preview, on a quiet machine
PREVIEW_OVER_ENGINE = 0.8  # seconds the editor may add to the preview program on its own


def flash_notice(shot):
    """Whether a shot of the preview window shows a page's text in black on white along its
    top, where the Flash form's page says that a Flash player is needed."""
    width = min(shot.width, 760)
    ground = shot.count(0, 0, width, 60, near(WHITE, 10))
    ink = shot.count(0, 0, width, 60, near((0, 0, 0), 80))
    return ground > width * 60 // 2 and ink > 40


def kitchen_shown(window, path):
    """A probe of the preview window that gives the time it shows the kitchen, the House
    sample's first scene, or None."""
    def probe():
        subprocess.run(["import", "-window", window.wid, path], capture_output=True,
                       timeout=60)
        taken = time.monotonic()
        shot = Shot(path)
        check(not flash_notice(shot), "the preview shows the Flash player's notice")
        # The scene viewer is the window's top 480 rows, looked at in every fourth pixel both
        # ways: counting them all took longer than the preview itself, so the kitchen was
        # seen up to two seconds after it showed.
        points = [(x, y) for y in range(0, 480, 4) for x in range(0, shot.width, 4)]
        kitchen = [near(colour, 12) for colour in HOUSE_KITCHEN]
        seen = sum(1 for x, y in points if any(match(shot.pixel(x, y)) for match in kitchen))
        return taken if seen > len(points) // 2 else None
    return probe


def preview_on_its_own(s, command):
    """Seconds from the preview program's start to the kitchen in its window when it is
    started by itself on the tour's page, already written, with the user's own caches: the
    time the web engine takes on this machine."""
    started = time.monotonic()
    program = subprocess.Popen(command, env=s.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        def own_window():
            found = xdotool("search", "--all", "--onlyvisible", "--pid", str(program.pid), "--name",
                            "^%s$" % PREVIEW_TITLE).split()
            return found and Window(found[0], PREVIEW_TITLE, 0, 0, 0, 0)
        window = wait_for("the preview program's own window", own_window, timeout=120,
                          interval=0.05)
        path = os.path.join(s.out, "%02d-%s-own.png" % (s.step_number, s.step_name))
        return wait_for("the kitchen in the preview program's own window",
                        kitchen_shown(window, path), timeout=120, interval=0.05) - started
    finally:
        program.kill()
        program.wait()


@step
def house_preview(s):
    """Ctrl+Return on the House sample: the preview program's window shows the kitchen, the
    first scene, within two seconds of the key on a quiet machine (more in proportion to the
    load on a busy one, or where the web engine alone takes most of that time), and never a
    page saying that a Flash player is needed."""
    frame = s.state["frame"]
    s.focus(frame)
    started = time.monotonic()
    s.key("ctrl+Return")
    window = wait_for("the preview window", preview_window, timeout=120, interval=0.05)
    appeared = time.monotonic()
    # Shots of the preview window alone, which take a fraction of the screen's time.
    path = os.path.join(s.out, "%02d-%s-window.png" % (s.step_number, s.step_name))
    shown = wait_for("the kitchen in the preview", kitchen_shown(window, path), timeout=120,
                     interval=0.05)
    load = os.getloadavg()[0]
    # Nor could a slower web view show the notice for a moment: the page has none.
    pid = xdotool("getwindowpid", window.wid).strip()
    with open("/proc/%s/cmdline" % pid, "rb") as command:
        argv = [part.decode() for part in command.read().split(b"\0")[:-1]]
    page = argv[-1]
    check(page.startswith("file:///"), "the preview shows %s, not a page from disk" % page)
    with open(page[len("file://"):], errors="replace") as text:
        check("Flash Player" not in text.read(), "the preview's page %s needs a Flash "
              "player" % page)
    # What the editor adds to the web engine's own time: publishing the tour and starting
    # the program. On a machine without a graphics card the engine alone can take most of
    # the two seconds.
    # Out of the way: where the new window has not drawn yet, the screen keeps what lay
    # beneath it.
    xdotool("windowunmap", "--sync", window.wid)
    try:
        alone = preview_on_its_own(s, argv)
    finally:
        xdotool("windowmap", "--sync", window.wid)
    cores = len(os.sched_getaffinity(0))
    allowed = max(PREVIEW_QUICK * max(1.0, load / (cores / 4)), alone + PREVIEW_OVER_ENGINE)
    print("the preview's window %.2f s and its first frame %.2f s after Ctrl+Return, %.1f s "
          "allowed; the preview program on its own %.2f s (load average %.1f, %d cores)" % (
              appeared - started, shown - started, allowed, alone, load, cores), flush=True)
    check(shown - started <= allowed, "the preview showed the kitchen %.2f s after Ctrl+Return, "
          "not within %.1f s (the program on its own: %.2f s; load average %.1f)" % (
              shown - started, allowed, alone, load))
    xdotool("windowraise", frame.wid)
    s.focus(frame)


@step
def preferences_refuse_bad_number(s):
    """Edit > Preferences: OK refuses an Undo Levels of -5x with a message that names the
    field and its range, and the dialog stays open; 30 in its place is taken. So do a pan
    of -5x and a minimum field of view of 3.5 typed into fields with +/- buttons."""
    s.menu(s.state["frame"], EDIT, EDIT_PREFERENCES)
    dialog = s.wait_window("the preferences", name="Preferences")
    refused_on_ok(s, dialog, "preferences: Undo Levels", "preferences: OK", REFUSED_UNDO,
                  UNDO_REFUSAL)
    type_into(s, dialog.place("preferences: Undo Levels"), TAKEN_UNDO, "typed " + TAKEN_UNDO)
    s.click(*dialog.place("preferences: Scene tab"))
    time.sleep(0.5)
    for field, _, typed, refusal, taken in REFUSED_SPINS:
        refused_on_ok(s, dialog, field, "preferences: OK", typed, refusal)
        type_into(s, dialog.place(field), taken, "typed " + taken)
    s.click(*dialog.place("preferences: OK"))
    s.wait_gone("the preferences", dialog)


@step
def house_french_text(s):
    """File > Publish: a Flash form ticked shows the Flash VR page, whose button after
    "Multilingual Tour" opens the Multi Language dialog with a dozen rows of its list in
    sight; a click on the About button's hint row, then on its france cell, opens the
    cell's editor, where the French text typed is kept by Return; OK."""
    dialog = open_publish_settings(s)
    s.state["publish settings"] = dialog
    shot = s.look("formats")
    if not any(ticked(shot, dialog, box) for box in TOUR_FORMATS[1:]):
        toggle_format(s, dialog, "publish settings: Flash VR")
    tabs = s.wait_look("the Flash VR page's tab", lambda shot: (
        lambda tabs: tabs if len(tabs) >= 4 else None)(notebook_tabs(shot, dialog)))
    s.click(*tabs[2])
    time.sleep(0.5)
    s.look("flash page")
    s.click(*dialog.place("publish settings: Multilingual Tour's button"))
    languages = s.wait_window("the Multi Language dialog", name="Multi Language")
    # The english column is empty in the sample: there the list shows its row lines alone.
    rows = len(s.wait_look("the list's rows", lambda shot: list_row_lines(shot, languages)))
    check(rows >= 12, "the Multi Language dialog shows %d rows of its list, not 12" % rows)
    s.click(*languages.place("multi language: About's hint"))
    time.sleep(1)
    cell = languages.place("multi language: About's hint in france")
    s.click(*cell)
    # The editor opens over the selected row's blue, its text selected; cleared, it is white.
    time.sleep(1)
    s.key("ctrl+a", "Delete")
    s.wait_look("the empty editor in the france cell", lambda shot: shot.count(
        cell[0] - 40, cell[1] - 4, 80, 8, near(WHITE, 4)) > 600)
    s.type(HOUSE_FRENCH)
    s.look("typed")
    s.key("Return")
    s.wait_look("the French text in the cell, white on the row's blue", lambda shot: (
        shot.count(cell[0] - 40, cell[1] - 6, 80, 12, near(SELECTED_BLUE, 30)) > 300 and
        shot.count(cell[0] - 40, cell[1] - 6, 80, 12, near(WHITE, 60)) > 30))
    s.click(*languages.place("multi language: OK"))
    s.wait_gone("the Multi Language dialog", languages)


@step
def house_tour_in_french(s):
    """Back on the Format page, Html5 alone ticked, Publish; the tour opened from disk in
    headless Chromium and in Firefox offers france in its right-click menu, and once it is
    chosen the mouse resting on the About button shows the French hint."""
    dialog = s.state["publish settings"]
    s.click(*notebook_tabs(s.look("flash page"), dialog)[0])
    time.sleep(0.5)
    shot = s.look("format page")
    for box in TOUR_FORMATS:
        if ticked(shot, dialog, box) != (box == "publish settings: Html5"):
            toggle_format(s, dialog, box)
    s.look("html5 alone")
    publish(s, dialog)
    tour = os.path.join(s.home, "Quillmere", "Output", SAMPLE, "_html5")
    english = Shot(os.path.join(tour, "resources", SAMPLE_BUTTON + "_Hint.png"))
    for browser in ("chromium", "firefox"):
        (shot, hinted), shown = tour_shot(s, "house-" + browser,
                                          os.path.join(tour, SAMPLE + ".html"), browser,
                                          button=SAMPLE_BUTTON, follow=False, language="france")
        check({"english", "france"} <= set(shown["menu"]), "%s: the right-click menu "
              "offers %s" % (browser, shown["menu"]))
        source = shown["hintSource"]
        check(source.startswith("multilanguage/france/"),
              "%s: the hint shows %s, not the French picture" % (browser, source))
        # The hint is the picture of the French text, longer than the English one, and it
        # shows whole on the page.
        french = Shot(os.path.join(tour, source))
        x, y, width, height = shown["hint"]
        check((width, height) == (french.width, french.height) and
              french.width > english.width + 60, "%s: the hint is %d x %d, the French one "
              "%d x %d and the English one %d wide" % (browser, width, height, french.width,
                                                       french.height, english.width))
        other = sum(1 for row in range(height) for column in range(width)
                    if not near(french.pixel(column, row))(hinted.pixel(x + column, y + row)))
        check(other < width * height // 20, "%s: %d pixels of the hint differ from the French "
              "picture" % (browser, other))
        ground, ink = readable_ink(hinted, shown["hint"])
        check(ink > 20, "%s: the French hint shows %d pixels of text that read on its ground "
              "%s" % (browser, ink, ground))


@step
def house_saved(s):
    """File > Save and quit, with no error on standard error and the preview's tour gone: the
    project, found through the recent list wherever the sample was opened from, keeps the
    About button's French hint, and the preferences file keeps the undo levels, pan and
    minimum field of view taken."""
    frame = s.state["frame"]
    s.menu(frame, FILE, FILE_SAVE)
    s.menu(frame, FILE, FILE_EXIT)
    s.expect_exit(0)
    # The preview's scratch folder goes without a complaint.
    with open(s.program.err_path, errors="replace") as err:
        errors = [line for line in err.read().splitlines() if "Error:" in line]
    check(not errors, "errors on standard error: %s" % errors)
    check(not os.path.exists(os.path.join(s.home, ".config", "Quillmere", "preview", "preview",
                                          "_flash")), "the preview's tour is left after the end")
    preferences = ElementTree.parse(os.path.join(s.home, ".config", "Quillmere", "qmConfig.xml"))
    check(preferences.getroot().findtext(".//UndoLevel") == TAKEN_UNDO,
          "the preferences keep Undo Levels %s" % preferences.getroot().findtext(".//UndoLevel"))
    for _, element, _, _, taken in REFUSED_SPINS:
        stored = preferences.getroot().findtext(".//" + element)
        check(stored == taken, "the preferences keep %s %s, not %s" % (element, stored, taken))
    recent = [entry.text for entry in preferences.getroot().find("FileHistory")]
    house = next((path for path in recent if os.path.basename(path) == SAMPLE + ".qm"), None)
    check(house, "the recent list %s names no House sample" % recent)
    button = next((b for b in ElementTree.parse(house).getroot().iter("Button")
                   if b.findtext("Name") == SAMPLE_BUTTON), None)
    check(button is not None, "%s holds no button %s" % (house, SAMPLE_BUTTON))
    hint = button.findtext("./multilanguage/france/Hint")
    check(hint == HOUSE_FRENCH, "the About button's French hint is %r" % hint)


# Running the steps ---------------------------------------------------------------------

if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: steps.py PROGRAM OUTPUT_FOLDER")
    sys.exit(run(sys.argv[1], sys.argv[2]))
