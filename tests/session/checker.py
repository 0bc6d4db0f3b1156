"""Reads the project file the editing road saves.

Each check belongs to the step of the session that made what it looks for; a project
that lacks it fails naming that step, so a fault shows where on the road it began.
"""

import configparser
import os
import subprocess
import xml.etree.ElementTree as ElementTree

from driver import StepFailed

SCENE_KINDS = {"Spherical": 0, "Cylindrical": 1, "Cubic": 2, "Still Image": 3}


class Road:
    """What the editing road puts into its project."""
    size = ("1024", "640")
    formats = ("true", "false")  # a new project's Html5 and Flash VR(Swf)
    kinds = [0, 0, 3]
    widgets = ["SceneViewer", "Button", "Text", "Thumbnail"]
    button = "Start"
    colour = "255,255,0,0"       # alpha, red, green, blue
    undone_x = "300"
    scene_pan = 20                      # typed on the second scene's page, kept after "abc"
    text = "Welcome"
    caption = "Quay"
    colours = [(240, 140, 20), (60, 120, 200), (40, 160, 70)]  # the scenes' pictures
    online_map = "GoogleMapViewer"
    video = "Clip"
    compass_x = "550"
    url = "https://harbour.example/tides"
    tour_name = "Harbour"
    compass_scenes = ["dock", "pier"]   # the still scene unticked
    pier_hotspot = ("409", "174")       # where the drag left the second scene's hotspot
    map_viewer = "MapViewer"
    map_viewer_place = ("0", "430", "210")   # X, Y and height typed on its page
    map_link = "pier"                   # the scene the map's hotspot leads to
    hint = "hint.png"                   # the button's picture hint
    radar_colour = "255,255,102,0"      # the map's radar, drawn in orange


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
    # A new project publishes the HTML5 tour and not the single SWF file; the road's
    # publish leaves both as they came.
    formats = tuple(root.findtext("./PublishSetting/Format/" + key)
                    for key in ("IsPublishHtml5", "IsPublishFlashVR_EXE"))
    if formats != Road.formats:
        return "the publish formats Html5 and Flash VR(Swf) are %s, not %s" % (formats,
                                                                              Road.formats)
    return None


def _scenes_added(root):
    kinds = [SCENE_KINDS.get(scene.findtext("SceneKind")) for scene in _scenes(root)]
    if kinds != Road.kinds:
        return "the scenes' kinds are %s, not %s" % (kinds, Road.kinds)
    return None


def _objects_placed(root):
    # The widgets that later steps put on the main window are theirs to check.
    later = {"MediaVideo", "Compass", Road.online_map, Road.map_viewer}
    tags = [widget.tag for widget in _main_widgets(root) if widget.tag not in later]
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


def _scene_pan(root):
    scenes = _scenes(root)
    pan = scenes[1].findtext("PanInit") if len(scenes) > 1 else None
    try:
        kept = float(pan) == Road.scene_pan
    except (TypeError, ValueError):
        kept = False
    if not kept:
        return "the second scene's pan is %s, not %s" % (pan, Road.scene_pan)
    return None


def _map_hotspot(root):
    viewer = _first(_main_widgets(root), Road.map_viewer)
    if viewer is None:
        return "the main window holds no map viewer"
    place = tuple(viewer.findtext(tag) for tag in ("X", "Y", "Height"))
    if place != Road.map_viewer_place:
        return "the map viewer's X, Y and height are %s, not %s" % (place, Road.map_viewer_place)
    links = [action.findtext("DestSceneName") for map_ in root.iter("Map")
             for action in map_.findall("./Component/CommonWidget/Hotspot/ActionType/"
                                        "SwitchToSceneAction")]
    if links != [Road.map_link]:
        return "the map's hotspots lead to %s, not [%r]" % (links, Road.map_link)
    return None


def _map_radar(root):
    radars = [(radar.findtext("IsImage"), radar.findtext("Color")) for map_ in root.iter("Map")
              for radar in map_.findall("./Component/CommonWidget/Radar")]
    if radars != [("false", Road.radar_colour)]:
        return "the map's radars are (picture, colour) %s, not [('false', %r)]" % (
            radars, Road.radar_colour)
    return None


def _picture_hint(root):
    button = _first(_main_widgets(root), "Button")
    picture = button.findtext("NormalAppearance/Tooltip/Image") or ""
    if button.findtext("HintType") != "1" or os.path.basename(picture) != Road.hint:
        return "the button's hint is %r of kind %s, not the picture %s" % (
            picture, button.findtext("HintType"), Road.hint)
    return None


def _media(root):
    widgets = _main_widgets(root)
    video, compass = _first(widgets, "MediaVideo"), _first(widgets, "Compass")
    if video is None or video.findtext("Name") != Road.video:
        return "no video named %s" % Road.video
    if video.findtext("IsLoop") != "true":
        return "the video does not loop"
    if compass is None or compass.findtext("X") != Road.compass_x:
        return "no compass at X %s" % Road.compass_x
    return None


def _action_dialog(root):
    button = _first(_main_widgets(root), "Button")
    urls = [action.findtext("URL") for action in button.findall("ActionType/LinkURLAction")]
    if urls != [Road.url]:
        return "the button links to %s, not [%r]" % (urls, Road.url)
    return None


def _setting_dialog(root):
    name = root.findtext("./PublishSetting/Format/FileName")
    if name != Road.tour_name:
        return "the tour's file name is %s, not %s" % (name, Road.tour_name)
    return None


def _content_dialog(root):
    compass = _first(_main_widgets(root), "Compass")
    scenes = [item.findtext("Name") for item in compass.findall("CompassData/CompassItem")
              if item.findtext("IsChecked") == "true"]
    if scenes != Road.compass_scenes:
        return "the compass shows on %s, not %s" % (scenes, Road.compass_scenes)
    return None


def _pier_hotspot(root):
    scenes = _scenes(root)
    hotspot = scenes[1].find("./Component/CommonWidget/Hotspot") if len(scenes) > 1 else None
    if hotspot is None:
        return "the second scene holds no hotspot"
    place = (hotspot.findtext("X"), hotspot.findtext("Y"))
    if place != Road.pier_hotspot:
        return "the second scene's hotspot is at %s, not %s" % (place, Road.pier_hotspot)
    return None


def _online_map(root):
    if _first(_main_widgets(root), Road.online_map) is None:
        return "the main window holds no online map viewer"
    layer = root.find(".//GoogleMapSet/Component/CommonWidget")
    if layer is None or layer.find("Hotspot") is None:
        return "the online map holds no marker"
    return None


# In the order of the session's steps.
STEP_CHECKS = [("road_new_project", _new_project), ("road_scenes", _scenes_added),
               ("road_objects", _objects_placed), ("road_pages", _pages_edited),
               ("road_undo_redo", _undo_redo), ("road_scene_pan", _scene_pan),
               ("road_map_hotspot", _map_hotspot),
               ("road_map_radar", _map_radar), ("road_picture_hint", _picture_hint),
               ("road_media", _media),
               ("road_action_dialog", _action_dialog), ("road_setting_dialog", _setting_dialog),
               ("road_content_dialog", _content_dialog), ("road_immersive", _pier_hotspot),
               ("road_online_map", _online_map)]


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


def check_no_language_folders(folder, step="read_only_project"):
    """An open writes no language folders into the project folder: they come when a
    language picture is first drawn."""
    made = os.path.join(folder, "multilanguage")
    if os.path.lexists(made):
        raise StepFailed("%s: the open made %s" % (step, made))


SAMPLE_FORMATS = {"IsPublishFlashVR": "false", "IsPublishFlashVR_EXE": "false",
                  "IsPublishHtml5": "true"}


def check_sample_copy(copy, samples, copies, step="open_sample"):
    """The user's copy of a sample, saved, stands on its own in the copies' folder: the
    record there names it by the mark in its project folder, no copy lies there half made,
    its pictures lie in its own project folder, it names nothing in the program's Samples
    folder, and it publishes the formats the samples name."""
    folder = os.path.splitext(copy)[0]
    if os.path.dirname(copy) != copies:
        raise StepFailed("%s: the copy %s lies outside %s" % (step, copy, copies))
    record = configparser.ConfigParser(interpolation=None)
    record.optionxform = str
    record.read(os.path.join(copies, ".copies"), encoding="utf-8")
    mark_file = os.path.join(folder, ".samplecopy")
    mark = open(mark_file).read() if os.path.isfile(mark_file) else None
    if not any(record.get(sample, "Copy", fallback=None) == os.path.basename(copy) and
               record.get(sample, "Mark", fallback=None) == mark for sample in record.sections()):
        raise StepFailed("%s: the record of the copies in %s does not name %s by its mark"
                         % (step, copies, copy))
    staged = [name for name in os.listdir(copies)
              if name.startswith(".") and os.path.isdir(os.path.join(copies, name))]
    if staged:
        raise StepFailed("%s: half-made copies in %s: %s" % (step, copies, staged))
    root = ElementTree.parse(copy).getroot()
    for element in root.iter():
        text = (element.text or "").strip()
        if text.startswith(samples):
            raise StepFailed("%s: %s names the program's samples: %s" % (step, element.tag,
                                                                         text))
        if element.tag in ("Image", "FullPath") and text and \
                not os.path.isfile(os.path.join(folder, text)):
            raise StepFailed("%s: the copy lacks its picture %s" % (step, text))
    formats = {key: root.findtext("./PublishSetting/Format/" + key) for key in SAMPLE_FORMATS}
    if formats != SAMPLE_FORMATS:
        raise StepFailed("%s: the copy's formats are %s, not %s" % (step, formats,
                                                                    SAMPLE_FORMATS))


DEVICES = ("Pc", "Ipad", "Iphone")
TOP_FACE = 4


def _base(owner):
    """The name of a scene's or map's folder in a tour: its picture's, without extension."""
    return os.path.splitext(os.path.basename(owner.findtext("Image") or ""))[0]


def _tour_pictures(scene):
    """The pictures of a scene in an HTML5 tour: six cube faces, or the still picture,
    in each device's folder."""
    base = _base(scene)
    if scene.findtext("SceneKind") == "Still Image":
        names = [base + ".jpg"]
    else:
        names = ["%s_%d.jpg" % (base, face) for face in range(6)]
    return [os.path.join("scene", base, device, name) for device in DEVICES for name in names]


def _check_middle(tour, picture, colour, step, tolerance):
    """The picture of the tour shows the colour in its middle, as ImageMagick decodes it."""
    done = subprocess.run(["convert", os.path.join(tour, picture), "-gravity", "center",
                           "-crop", "1x1+0+0", "-depth", "8", "rgb:-"],
                          capture_output=True, timeout=60)
    middle = tuple(done.stdout[:3]) if done.returncode == 0 and len(done.stdout) >= 3 else None
    if middle is None or any(abs(a - b) > tolerance for a, b in zip(middle, colour)):
        raise StepFailed("%s: %s shows %s, not %s" % (step, picture, middle, colour))


def _colour_radars(root):
    """The pictures of the radars that draw in a colour, in their map's folder of an HTML5
    tour, with that colour."""
    return [(os.path.join("map", _base(map_), radar.findtext("Name") + "_Normal.png"),
             tuple(int(c) for c in radar.findtext("Color").split(",")[1:]))
            for map_ in root.iter("Map")
            for radar in map_.findall("./Component/CommonWidget/Radar")
            if radar.findtext("IsImage") == "false"]


def check_tour(path, tour, step="road_publish_html5", tolerance=30):
    """The HTML5 tour published from the project holds every scene's pictures; a sphere's
    top face, or a still picture, shows the scene's colour in its middle, and a radar drawn
    in a colour shows it in the middle of its picture."""
    root = ElementTree.parse(path).getroot()
    scenes = _scenes(root)
    for scene, colour in zip(scenes, Road.colours):
        pictures = _tour_pictures(scene)
        for picture in pictures:
            if not os.path.isfile(os.path.join(tour, picture)):
                raise StepFailed("%s: the tour lacks %s" % (step, picture))
        shown = pictures[0 if len(pictures) == len(DEVICES) else TOP_FACE]
        _check_middle(tour, shown, colour, step, tolerance)
    for picture, colour in _colour_radars(root):
        _check_middle(tour, picture, colour, step, tolerance)


def check_online_markers(path, tour, step="road_online_map"):
    """Each marker of the online map is drawn in the HTML5 tour: at least a quarter of each of
    its state pictures is opaque."""
    markers = ElementTree.parse(path).getroot().findall(
        "./MovieData/MovieBaseData/GoogleMapSet/Component/CommonWidget/Hotspot")
    for marker in markers:
        for state in ("Normal", "Over", "Press"):
            picture = os.path.join("map", "googlemap",
                                   "%s_%s.png" % (marker.findtext("Name"), state))
            done = subprocess.run(["convert", os.path.join(tour, picture), "-alpha", "extract",
                                   "-depth", "8", "gray:-"], capture_output=True, timeout=60)
            alpha = done.stdout if done.returncode == 0 else b""
            opaque = sum(1 for a in alpha if a >= 128)
            if not alpha or opaque * 4 < len(alpha):
                raise StepFailed("%s: %s has %d opaque pixels of %d"
                                 % (step, picture, opaque, len(alpha)))


def check_scene_hotspot_view(path, picture_size, step, tolerance=1.0):
    """The first scene's hotspot, on its spherical picture of `picture_size`, faces the
    tour's first view: the middle of its saved rectangle lies within `tolerance` degrees of
    pan 0 (the picture's middle column) and tilt 0 (its horizon). Gives its pan and tilt."""
    scenes = _scenes(ElementTree.parse(path).getroot())
    hotspot = scenes[0].find("./Component/CommonWidget/Hotspot") if scenes else None
    if hotspot is None:
        raise StepFailed("%s: the first scene holds no hotspot" % step)
    place = [hotspot.findtext(name) for name in ("X", "Y", "Width", "Height")]
    try:
        x, y, width, height = (int(value) for value in place)
    except (TypeError, ValueError):
        raise StepFailed("%s: the hotspot's X, Y, Width and Height read %s" % (step, place))
    columns, rows = picture_size
    pan = (x + width / 2) / columns * 360 - 180
    tilt = (rows - 2 * y - height) / rows * 90
    if abs(pan) > tolerance or abs(tilt) > tolerance:
        raise StepFailed("%s: the hotspot at %s faces pan %.2f and tilt %.2f, not (0, 0)"
                         % (step, place, pan, tilt))
    return pan, tilt
