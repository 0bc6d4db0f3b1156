"""Reads the project file the editing road saves.

Each check belongs to the step of the session that made what it looks for; a project
that lacks it fails naming that step, so a fault shows where on the road it began.
"""

import xml.etree.ElementTree as ElementTree

from driver import StepFailed

SCENE_KINDS = {"Spherical": 0, "Cylindrical": 1, "Cubic": 2, "Still Image": 3}


class Road:
    """What the editing road puts into its project."""
    size = ("1024", "640")
    kinds = [0, 0, 3]
    widgets = ["SceneViewer", "Button", "Text", "Thumbnail"]
    button = "Start"
    colour = "255,255,0,0"       # alpha, red, green, blue
    undone_x = "300"
    text = "Welcome"
    caption = "Quay"


def _main_window(root):
    return root.find("./MovieUI/MainWindow")


def _main_widgets(root):
    window = _main_window(root)
    widgets = window.find("./Component/CommonWidget") if window is not None else None
    return list(widgets) if widgets is not None else []


def _scenes(root):
    return root.findall("./MovieData/MovieBaseData/SceneSet/Scene")


def _first(widgets, tag):
    return next((widget for widget in widgets if widget.tag == tag), None)


def _new_project(root):
    window = _main_window(root)
    if window is None:
        return "no main window"
    size = (window.findtext("Width"), window.findtext("Height"))
    if size != Road.size:
        return "the main window is %s x %s, not %s x %s" % (size + Road.size)
    return None


def _scenes_added(root):
    kinds = [SCENE_KINDS.get(scene.findtext("SceneKind")) for scene in _scenes(root)]
    if kinds != Road.kinds:
        return "the scenes' kinds are %s, not %s" % (kinds, Road.kinds)
    return None


def _objects_placed(root):
    tags = [widget.tag for widget in _main_widgets(root)]
    if tags != Road.widgets:
        return "the main window holds %s, not %s" % (tags, Road.widgets)
    scenes = _scenes(root)
    if not scenes or not scenes[0].findall("./Component/CommonWidget/Hotspot"):
        return "the first scene holds no hotspot"
    return None


def _pages_edited(root):
    widgets = _main_widgets(root)
    button, text = _first(widgets, "Button"), _first(widgets, "Text")
    if button is None or button.findtext("Name") != Road.button:
        return "no button named %s" % Road.button
    if button.findtext("Color") != Road.colour:
        return "the button's colour is %s, not %s" % (button.findtext("Color"), Road.colour)
    if text is None or text.findtext("Text") != Road.text:
        return "the text does not read %s" % Road.text
    hotspot = _scenes(root)[0].find("./Component/CommonWidget/Hotspot")
    if hotspot.findtext("Text") != Road.caption:
        return "the first scene's hotspot is not captioned %s" % Road.caption
    return None


def _undo_redo(root):
    button = _first(_main_widgets(root), "Button")
    if button.findtext("X") == Road.undone_x:
        return "the button keeps the undone X %s" % Road.undone_x
    return None


# In the order of the session's steps.
STEP_CHECKS = [("road_new_project", _new_project), ("road_scenes", _scenes_added),
               ("road_objects", _objects_placed), ("road_pages", _pages_edited),
               ("road_undo_redo", _undo_redo)]


def check_project(path, through):
    """Runs the checks of every step up to and including the step named through; the
    first one that fails raises StepFailed naming its step."""
    names = [name for name, _ in STEP_CHECKS]
    if through not in names:
        raise ValueError("no checks for a step named " + through)
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise StepFailed("%s: the project file does not read: %s" % (names[0], error))
    for name, check in STEP_CHECKS[:names.index(through) + 1]:
        problem = check(root)
        if problem:
            raise StepFailed("%s: %s" % (name, problem))


def _differences(first, second, path):
    here = path + "/" + first.tag
    if first.tag != second.tag:
        return "%s is %s in the copy" % (here, second.tag)
    if (first.text or "").strip() != (second.text or "").strip():
        return "%s reads %r, in the copy %r" % (here, first.text, second.text)
    if first.attrib != second.attrib:
        return "%s has attributes %s, in the copy %s" % (here, first.attrib, second.attrib)
    if len(first) != len(second):
        return "%s has %d elements, in the copy %d" % (here, len(first), len(second))
    for a, b in zip(first, second):
        found = _differences(a, b, here)
        if found:
            return found
    return None


def check_copy(path, copy, step="road_save_as"):
    """The copy saved under a second name equals the project element by element."""
    difference = _differences(ElementTree.parse(path).getroot(),
                              ElementTree.parse(copy).getroot(), "")
    if difference:
        raise StepFailed("%s: %s" % (step, difference))
