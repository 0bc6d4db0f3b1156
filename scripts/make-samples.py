#!/usr/bin/env python3
"""Writes the sample projects that the start page lists (data/Samples/): a small house tour
and a tour with one widget of every kind, which the suite also publishes and opens in the
browsers. Every picture is drawn here; run it again after changing a project below."""
import math
import os
import shutil
import sys
from xml.dom import minidom

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngwrite import png_bytes  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
SAMPLES = os.path.join(ROOT, "Samples")


def el(name, *children):
    """An element; a child that is not a string is its text."""
    if not children:
        return "<%s/>" % name
    text = "".join(c if isinstance(c, str) else str(c) for c in children)
    return "<%s>%s</%s>" % (name, text, name)


def colour(name, rgb, alpha=255):
    return el(name, el("Red", rgb[0]), el("Green", rgb[1]), el("Blue", rgb[2]), el("Alpha", alpha))


def argb(rgb, alpha=255):
    return "%d,%d,%d,%d" % (alpha, rgb[0], rgb[1], rgb[2])


def place(index, name, x, y, width, height):
    return el("Index", index) + el("Name", name) + el("X", x) + el("Y", y) + \
        el("Width", width) + el("Height", height)


def to_scene(scene):
    return el("ActionType", el("SwitchToSceneAction", el("Index", 0), el("DestSceneName", scene)))


def popup_action(kind, window):
    return el("ActionType", el(kind, el("Index", 0), el("Name", window), el("Mode", "Mouse Click")))


def languages():
    """The languages of a widget's pictures, as the editor writes them for every widget."""
    return el("multilanguage", el("english"), el("france"))


# Texts are drawn dark on a light ground, or light on a dark one, so that each reads.
DARK_TEXT, LIGHT_TEXT = (25, 25, 25), (255, 255, 255)
HINT_GROUND, HINT_BORDER = (255, 248, 215), (90, 90, 90)


def font(rgb, size=11):
    """A text's font and colour."""
    return el("HintFont", el("Name", "Arial"), el("Size", size), el("IsBold", "false"),
              el("IsItalic", "false"), el("Color", argb(rgb)))


def tooltip(hint="", image=""):
    return el("Tooltip", el("Hint", hint), el("Image", image), el("Time1", "0.250000"),
              el("Time2", "2.000000"), font(DARK_TEXT), colour("HintColor", DARK_TEXT),
              colour("HintBGColor", HINT_GROUND), colour("HintBorderColor", HINT_BORDER))


def label(index, name, x, y, width, height, words, looks=""):
    """A line of light text; `looks` adds its colours over and pressed."""
    return el("Text", place(index, name, x, y, width, height),
              el("normalcolor", argb(LIGHT_TEXT)), looks, el("Text", words), font(LIGHT_TEXT))


def button(index, name, x, y, width, height, kind="Default", text="", fill=None, looks=None,
           hint="", hint_image="", action="", selected=None, group="", ink=LIGHT_TEXT):
    """A button drawn from its colour with its text in `ink`, or from its pictures where
    `looks` names them (normal, over, down)."""
    looks = looks or ("", "", "")
    selected = selected or ("", "", "")

    def appearance(name, pictures, tip):
        return el(name, el("NormalImage", pictures[0]), el("MouseOverImage", pictures[1]),
                  el("MouseDownImage", pictures[2]), tip)
    return el("Button", place(index, name, x, y, width, height), el("Type", kind),
              appearance("NormalAppearance", looks, tooltip(hint, hint_image)),
              appearance("ToggleAppearance", selected, tooltip()),
              el("TabAppearance", el("TabType", group)),
              appearance("D2NAppearance", selected, tooltip()), action,
              el("IsImage", "false" if looks[0] else "true"),
              el("Color", argb(fill or (40, 40, 40))), el("Text", text), font(ink), languages())


def scene(index, name, picture, kind, pan=0, tilt=0, fov=90, partial=360, widgets="", turning=True):
    """A scene; one that is not `turning` holds still, else it turns at the preferences' speed."""
    return el("Scene", el("Index", index), el("Name", name), el("Image", picture),
              el("SceneKind", kind), "" if turning else el("RotateSpeed", 0),
              el("SceneTransition", "None"),
              el("PanInit", "%.6f" % pan), el("TiltInit", "%.6f" % tilt), el("FovInit", "%.6f" % fov),
              el("FovMin", "10.000000"), el("FovMax", "120.000000"), el("MapIndex", "Auto"),
              el("PartialAngel", partial), el("Component", el("CommonWidget", widgets)),
              el("HasRadarLinked", "true"))


def hotspot(index, name, x, y, width, height, looks, target, hint=""):
    return el("Hotspot", place(index, name, x, y, width, height),
              el("NormalImage", looks[0]), el("MouseOverImage", looks[1]),
              el("MouseDownImage", looks[2]), tooltip(hint), el("IsImage", "true"),
              to_scene(target), languages())


def polygon(index, name, points, fill, target):
    text = "_".join("%d,%d" % p for p in points)
    return el("QMCustomHotspot", place(index, name, 0, 0, 0, 0), to_scene(target), el("alpha", 80),
              el("points", text), el("normalColor", argb(fill)), el("overColor", argb(fill)),
              el("pressColor", argb(fill)), el("normalBorderColor", argb((0, 0, 0))),
              el("overBorderColor", argb((255, 255, 255))), el("pressBorderColor", argb((0, 0, 0))),
              el("Text"), tooltip(), languages())


def radar(index, name, x, y, target, angle):
    """A radar drawn from the pictures Map/radar_n.png, _o.png and _p.png."""
    return el("Radar", place(index, name, x, y, 40, 40), el("NormalImage", "Map/radar_n.png"),
              el("MouseDownImage", "Map/radar_p.png"), el("MouseOverImage", "Map/radar_o.png"),
              tooltip(target),
              colour("RadarBorderColor", (91, 129, 168)),
              el("RadarScanArea", el("X", 0), el("Y", 0), el("Width", 120), el("Height", 100)),
              el("RadarHotArea", el("X", 0), el("Y", 0), el("Width", 30), el("Height", 24)),
              el("LinkScene", target), el("RadarAngle", "%.6f" % angle), el("alpha", 100),
              el("IsImage", "true"), languages())


def items(element, names, pictures):
    return "".join(el(element, el("Name", n), el("FullPath", p), el("IsChecked", "true"))
                   for n, p in zip(names, pictures))


def map_viewer(x, y, width, height, visited=False):
    return el("MapViewer", place(0, "MapViewer", x, y, width, height),
              colour("BgColor", (213, 223, 233)), colour("BorderColor", (91, 81, 168)),
              el("Opacity", 100), el("SizeMode", "BestFit"),
              el("ScrollBar", el("IsShow", "false"), colour("ScrollBarColor", (0, 0, 0))),
              el("IsInitialHide", "false"), el("IsDiffVisit", "true" if visited else "false"), el("Anchor", 0),
              el("IsScale", "false"))


def project(title, file_name, main_widgets, popups, scenes, maps, menu=""):
    publish = el("PublishSetting",
                 el("Format", el("IsPublishAuto", "false"), el("IsPublishFlashVR", "false"),
                    el("IsPublishFlashVR_EXE", "false"), el("IsPublishHtml5", "true"),
                    el("FileName", file_name)),
                 el("General", el("IsGenerateAutoRunFile", "false"),
                    el("IsOpenOutputDirAfterPublished", "false"), el("SceneFolderName", "scene"),
                    el("ContextMenu", menu), el("SupMultiLng", "true")))
    loading = el("LoadingWindow", el("Name", "LoadingWindow"), colour("BgColor", (20, 30, 60)),
                 el("ProgressBar", el("X", 208), el("Y", 384), el("Width", 384), el("Height", 8),
                    colour("LoadingTextColor", LIGHT_TEXT), colour("TrackColor", (255, 255, 255)),
                    colour("BarColor", (0, 200, 80)),
                    el("IsShowPerLoaded", "true"), el("Style", "Standard")))
    main = el("MainWindow", el("Name", "MainWindow"), el("Title", title), el("Width", 800),
              el("Height", 600), colour("BgColor", (90, 90, 90)),
              el("IsWidthUsePercent", "false"), el("IsHeightUsePercent", "false"),
              el("PegOrRate", "false"), el("Component", el("CommonWidget", main_widgets)))
    return pretty(el("PanoramaMovie", el("Metadata", el("Name", title), el("Version5", "3.0")), publish,
               el("MovieUI", loading, main, el("PopupWindowSet", popups)),
               el("MovieData", el("MovieBaseData", el("SceneSet", scenes), el("MapSet", maps)))))


def pretty(text):
    return minidom.parseString(text).toprettyxml(indent="  ", encoding="UTF-8").decode("utf-8")


# ---- Pictures.

def flat(width, height, rgb):
    return [[rgb] * width for _ in range(height)]


def frame(width, height, fill, edge, thickness=2):
    rows = flat(width, height, fill)
    for y in range(height):
        for x in range(width):
            if min(x, y, width - 1 - x, height - 1 - y) < thickness:
                rows[y][x] = edge
    return rows


def fill_rect(rows, x0, y0, x1, y1, rgb):
    for y in range(max(0, y0), min(len(rows), y1)):
        row = rows[y]
        for x in range(max(0, x0), min(len(row), x1)):
            row[x] = rgb


def room(width, height, walls, floor, ceiling, doors=()):
    """A room all round: four walls one after the other along the pan, its floor below and
    its ceiling above the horizon band, and doors at the given pans (0 = the middle)."""
    rows = []
    for y in range(height):
        tilt = 90 - 180.0 * (y + 0.5) / height
        row = []
        for x in range(width):
            pan = 360.0 * (x + 0.5) / width - 180
            if tilt > 35:
                row.append(ceiling)
            elif tilt < -35:
                row.append(floor)
            else:
                row.append(walls[int((pan + 180) // 90) % 4])
        rows.append(row)
    for pan, rgb in doors:
        left = int((pan + 180 - 12) / 360 * width)
        fill_rect(rows, left, int(height * 0.33), left + int(width * 24 / 360), int(height * 0.69), rgb)
    return rows


def stripes(width, height, colours):
    """Vertical bands of colour, one after the other across the picture."""
    return [[colours[x * len(colours) // width] for x in range(width)] for _ in range(height)]


def disc(size, fill, edge):
    rows = []
    middle = (size - 1) / 2
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - middle, y - middle)
            row.append(fill + (255,) if d < size / 2 - 3 else edge + (255,) if d < size / 2 else
                       (0, 0, 0, 0))
        rows.append(row)
    return rows


def write(folder, name, rows):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png_bytes(rows))


def copy_resource(folder, name, target):
    path = os.path.join(folder, target)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    shutil.copyfile(os.path.join(ROOT, "resource", name), path)


def default_pictures(folder):
    """The pictures of new hotspots and radars that the editor copies into every project."""
    for i in (1, 2, 3):
        copy_resource(folder, "hotspot%d.png" % i, "Scene/Hotspot/hotspot%d.png" % i)
        copy_resource(folder, "radar%d.png" % i, "Map/Radar/radar%d.png" % i)


def module_files(folder):
    """The files the editor copies into a project with a compass, a sound and a speed
    controller."""
    for name in ("compass.swf", "sound.swf", "speed.swf"):
        copy_resource(folder, name, "Window/MainWindow/" + name)


# ---- The tour with every widget kind.

EVERY = {
    "map": (240, 230, 200), "spot": (230, 30, 200), "area": (40, 200, 60), "radar": (250, 120, 0),
    "hint": (20, 200, 230), "popup": (30, 40, 160), "pano": (200, 40, 40), "cyl": (240, 200, 40),
    "wing": (60, 120, 230), "button": (120, 60, 20), "english": (200, 60, 20),
    "france": (20, 160, 160), "visited": (250, 250, 0),
}


def every_widget():
    folder = os.path.join(SAMPLES, "EveryWidget")
    shutil.rmtree(folder, ignore_errors=True)
    c = EVERY
    # A sphere with a door at pan 20 for its hotspot and one at pan -25 for its polygon.
    write(folder, "Scene/lobby.png", room(512, 256, [(70, 90, 120), (110, 130, 90), (130, 90, 70),
                                                      (90, 70, 120)], (60, 50, 40), (220, 220, 230)))
    # A whole cylinder and one of half a turn, in bands so that their turn shows.
    write(folder, "Scene/hall.png", stripes(720, 360, [(150, 100, 60), (90, 140, 80), (70, 100, 150),
                                                      (140, 80, 140)]))
    write(folder, "Scene/wing.png", stripes(600, 400, [(100, 100, 100), (140, 140, 140)]))
    write(folder, "Scene/plan.png", frame(320, 240, (250, 250, 240), (40, 40, 40), 4))
    # The floor plan is 640 x 480, not the size a map has before its picture is read.
    plan = frame(640, 480, c["map"], (60, 60, 60), 6)
    fill_rect(plan, 316, 6, 324, 474, (60, 60, 60))
    write(folder, "Map/floor.png", plan)
    # A map hotspot to a scene seen before rests on its press picture.
    for i, look in enumerate(("n", "o", "p")):
        write(folder, "Map/spot_%s.png" % look, disc(60, c["visited"] if look == "p" else c["spot"],
                                                     (255 - 40 * i, 255, 255)))
        write(folder, "Scene/spot_%s.png" % look, disc(40, c["spot"], (255 - 40 * i, 255, 255)))
        write(folder, "Map/radar_%s.png" % look, disc(40, c["radar"], (255 - 40 * i, 255, 255)))
        write(folder, "Window/MainWindow/info_%s.png" % look, frame(48, 32, c["button"], (255, 255 - 60 * i, 255)))
        write(folder, "Window/MainWindow/night_%s.png" % look, frame(48, 32, (20, 20, 60), (255, 255 - 60 * i, 0)))
    write(folder, "Window/MainWindow/info_hint.png", frame(120, 40, c["hint"], (0, 0, 0)))
    write(folder, "Window/MainWindow/logo.png", disc(48, (250, 250, 250), (200, 0, 0)))
    for language in ("english", "france"):
        write(folder, "multilanguage/%s/Flagn.png" % language, frame(48, 32, c[language], (0, 0, 0)))
    module_files(folder)
    default_pictures(folder)

    # The spots on the scenes: pictures are 512 (sphere), 720 (whole cylinder) and 600
    # (half a turn) wide, and each cylinder opens looking at its hotspot.
    lobby = hotspot(0, "LobbyToHall", 512 * 200 // 360 - 20, 128 - 20, 40, 40,
                    ("Scene/spot_n.png", "Scene/spot_o.png", "Scene/spot_p.png"), "Hall") + \
        polygon(1, "LobbyToWing", [(220, 118), (236, 118), (236, 138), (220, 138)], c["area"], "Wing")
    hall_tilt = 10
    hall_y = round(180 - 720 / (2 * math.pi) * math.tan(math.radians(hall_tilt)))
    hall = hotspot(0, "HallToLobby", 720 * 260 // 360 - 20, hall_y - 20, 40, 40,
                   ("Scene/spot_n.png", "Scene/spot_o.png", "Scene/spot_p.png"), "Lobby")
    wing_radius = 600 / math.pi
    wing_y = round(200 - wing_radius * math.tan(math.radians(hall_tilt)))
    wing = hotspot(0, "WingToLobby", 450 - 20, wing_y - 20, 40, 40,
                   ("Scene/spot_n.png", "Scene/spot_o.png", "Scene/spot_p.png"), "Lobby")
    # The scenes hold still, so that their hotspots stay where the browser tests look.
    scenes = (scene(0, "Lobby", "Scene/lobby.png", "Spherical", widgets=lobby, turning=False) +
              scene(1, "Hall", "Scene/hall.png", "Cylindrical", pan=80, tilt=hall_tilt, fov=60,
                    widgets=hall, turning=False) +
              scene(2, "Wing", "Scene/wing.png", "Cylindrical", pan=45, tilt=hall_tilt, fov=60,
                    partial=180, widgets=wing, turning=False) +
              scene(3, "Plan", "Scene/plan.png", "Still Image", turning=False))
    maps = el("Map", el("Index", 0), el("Name", "Floor"), el("Image", "Map/floor.png"),
              el("Component", el("CommonWidget",
                 hotspot(0, "MapToHall", 200, 160, 60, 60,
                         ("Map/spot_n.png", "Map/spot_o.png", "Map/spot_p.png"), "Hall", "Hall") +
                 polygon(1, "MapToWing", [(360, 120), (440, 120), (440, 200), (360, 200)], c["area"],
                         "Wing") +
                 radar(2, "LobbyRadar", 520, 360, "Lobby", 90))))
    names = ["Lobby", "Hall", "Wing", "Plan"]
    pictures = ["Scene/lobby.png", "Scene/hall.png", "Scene/wing.png", "Scene/plan.png"]
    compass = "".join(el("CompassItem", el("Name", n), el("FullPath", p), el("MainType", 0),
                         el("ViewType", 1), el("Pan", 0), el("Tilt", 0), el("FOV", 90),
                         el("IsChecked", "true")) for n, p in zip(names, pictures))
    module = lambda kind, index, name, x, y, w, h, flash, extra="": el(  # noqa: E731
        kind, place(index, name, x, y, w, h), el("FlashFile", "Window/MainWindow/" + flash),
        el("ImageFile"), el("Anchor", 0), el("CompassData", extra))
    widgets = (
        el("SceneViewer", place(0, "SceneViewer", 0, 0, 480, 400)) +
        map_viewer(480, 0, 320, 240, visited=True) +
        module("Compass", 1, "Compass", 490, 250, 67, 67, "compass.swf", compass) +
        module("SoundController", 2, "SoundController", 580, 250, 56, 20, "sound.swf") +
        module("SpeedController", 3, "SpeedController", 580, 280, 198, 50, "speed.swf") +
        el("Thumbnail", place(4, "Strip", 0, 410, 400, 90), el("CellWidth", 90),
           el("CellHeight", 60), el("IsHorizon", "true"),
           el("ThumbonailData", items("ThumbonailItem", names, pictures))) +
        el("ComboBox", place(5, "RoomsCombo", 410, 410, 120, 24),
           el("ComboBoxData", items("ComboBoxlItem", names, pictures))) +
        el("ListBox", place(6, "RoomsList", 540, 410, 120, 80), el("VisibleRow", 3),
           el("ComboBoxData", items("ComboBoxlItem", names, pictures))) +
        label(7, "Caption", 410, 450, 120, 20, "Every widget",
              el("Overcolor", argb((255, 255, 0))) + el("presscolor", argb((0, 0, 255))) +
              el("UnderlineStyle", "Never Underline") + el("Opacity", 100)) +
        el("TextArea", place(8, "About", 670, 410, 120, 80), colour("TextColor", (0, 0, 0)),
           colour("BorderColor", (0, 153, 255)), colour("BgColor", (213, 223, 233)),
           el("Opacity", 100), el("Wrap", "true"), el("IsInitialHide", "false"),
           el("TextAreaDataSource", "None")) +
        el("StillImage", place(9, "Logo", 10, 520, 48, 48), el("Image", "Window/MainWindow/logo.png"),
           el("alpha", 100), el("ImageSizeMode", 0)) +
        button(10, "GoHall", 70, 520, 90, 32, text="Hall", fill=(40, 80, 40), hint="To the hall",
               action=to_scene("Hall")) +
        button(11, "Info", 170, 520, 48, 32, kind="Tab", group="Panels",
               looks=("Window/MainWindow/info_n.png", "Window/MainWindow/info_o.png",
                      "Window/MainWindow/info_p.png"),
               hint_image="Window/MainWindow/info_hint.png",
               action=popup_action("OpenPopupWindowAction", "InfoWindow")) +
        button(12, "Night", 230, 520, 48, 32, kind="Toggle",
               looks=("Window/MainWindow/night_n.png", "Window/MainWindow/night_o.png",
                      "Window/MainWindow/night_p.png"),
               selected=("Window/MainWindow/info_n.png", "", "")) +
        button(13, "DayNight", 290, 520, 48, 32, kind="DayToNight", text="Day", fill=(200, 160, 40),
               selected=("Window/MainWindow/night_n.png", "", ""), ink=DARK_TEXT) +
        button(14, "Flag", 350, 520, 48, 32, looks=("Window/MainWindow/info_n.png", "", "")) +
        el("MediaVideo", place(15, "Clip", 680, 500, 100, 80), el("BgColor", argb((0, 0, 0))),
           el("VideoFile"), el("IsAutoPlay", "false"), el("IsLoop", "false"), el("Style", "None")))
    popups = el("PopupWindow", el("WindowIndex", 0), el("Name", "InfoWindow"), el("X", 100),
                el("Y", 100), el("Width", 240), el("Height", 120), colour("BgColor", c["popup"]),
                el("IsInitialHide", "true"),
                el("Component", el("CommonWidget",
                   label(0, "InfoText", 10, 10, 160, 20, "Every widget kind") +
                   el("StillImage", place(1, "InfoLogo", 180, 10, 48, 48),
                      el("Image", "Window/MainWindow/logo.png"), el("alpha", 100)) +
                   button(2, "CloseInfo", 160, 80, 70, 30, text="Close", fill=(160, 30, 30),
                          action=popup_action("ClosePopupWindowAction", "InfoWindow")))))
    menu = el("MenuItem", el("name", "About this tour"), el("action", "http://example.com/tour"))
    text = project("Every Widget", "EveryWidget", widgets, popups, scenes, maps, menu)
    with open(os.path.join(SAMPLES, "EveryWidget.qm"), "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


# ---- The house tour.

def house():
    folder = os.path.join(SAMPLES, "House")
    shutil.rmtree(folder, ignore_errors=True)
    rooms = {
        "Kitchen": [(230, 230, 210), (200, 220, 200), (230, 230, 210), (210, 200, 180)],
        "Living": [(200, 170, 130), (180, 150, 120), (210, 180, 140), (170, 140, 110)],
        "Bedroom": [(170, 190, 230), (150, 170, 210), (180, 200, 240), (160, 180, 220)],
    }
    door = (110, 70, 40)
    for name, walls in rooms.items():
        write(folder, "Scene/%s.png" % name.lower(),
              room(1024, 512, walls, (120, 90, 60), (245, 245, 245), [(30, door), (-60, door)]))
    plan = frame(640, 480, (245, 240, 225), (50, 50, 50), 8)
    fill_rect(plan, 316, 8, 324, 472, (50, 50, 50))
    fill_rect(plan, 324, 236, 632, 244, (50, 50, 50))
    fill_rect(plan, 316, 100, 324, 160, (245, 240, 225))
    fill_rect(plan, 440, 236, 500, 244, (245, 240, 225))
    write(folder, "Map/floor.png", plan)
    for i, look in enumerate(("n", "o", "p")):
        write(folder, "Scene/door_%s.png" % look, disc(48, (250, 250, 250), (40 + 80 * i, 120, 200)))
        write(folder, "Map/spot_%s.png" % look, disc(32, (40, 120, 200), (255, 255 - 80 * i, 255)))
        write(folder, "Map/radar_%s.png" % look, disc(40, (220, 60, 40), (255, 255 - 80 * i, 255)))
        write(folder, "Window/MainWindow/info_%s.png" % look, frame(40, 40, (40, 120, 200), (255, 255 - 80 * i, 255)))
    default_pictures(folder)

    looks = ("Scene/door_n.png", "Scene/door_o.png", "Scene/door_p.png")
    spot = lambda x: 1024 * (x + 180) // 360 - 24  # noqa: E731
    order = list(rooms)
    scenes = ""
    for i, name in enumerate(order):
        ahead, back = order[(i + 1) % 3], order[(i + 2) % 3]
        widgets = hotspot(0, name + "To" + ahead, spot(30), 232, 48, 48, looks, ahead, ahead) + \
            hotspot(1, name + "To" + back, spot(-60), 232, 48, 48, looks, back, back)
        scenes += scene(i, name, "Scene/%s.png" % name.lower(), "Spherical", widgets=widgets)
    places = {"Kitchen": (150, 120), "Living": (150, 360), "Bedroom": (480, 120)}
    marks = ""
    for i, name in enumerate(order):
        x, y = places[name]
        marks += hotspot(2 * i, "MapTo" + name, x + 60, y, 32, 32,
                         ("Map/spot_n.png", "Map/spot_o.png", "Map/spot_p.png"), name, name)
        marks += radar(2 * i + 1, name + "Radar", x, y, name, 45 + 90 * i)
    maps = el("Map", el("Index", 0), el("Name", "Floor"), el("Image", "Map/floor.png"),
              el("Component", el("CommonWidget", marks)))
    pictures = ["Scene/%s.png" % n.lower() for n in order]
    widgets = (
        el("SceneViewer", place(0, "SceneViewer", 0, 0, 800, 480)) +
        map_viewer(560, 10, 224, 168) +
        el("Thumbnail", place(1, "Rooms", 0, 490, 440, 100), el("CellWidth", 128),
           el("CellHeight", 80), el("IsHorizon", "true"),
           el("ThumbonailData", items("ThumbonailItem", order, pictures))) +
        button(2, "About", 720, 520, 40, 40,
               looks=("Window/MainWindow/info_n.png", "Window/MainWindow/info_o.png",
                      "Window/MainWindow/info_p.png"), hint="About this house",
               action=popup_action("OpenPopupWindowAction", "AboutWindow")))
    popups = el("PopupWindow", el("WindowIndex", 0), el("Name", "AboutWindow"), el("X", 200),
                el("Y", 150), el("Width", 400), el("Height", 160), colour("BgColor", (40, 50, 70)),
                el("IsInitialHide", "true"),
                el("Component", el("CommonWidget",
                   label(0, "AboutText", 20, 20, 360, 24,
                         "A small house: three rooms and their floor plan.") +
                   button(1, "CloseAbout", 300, 110, 80, 32, text="Close", fill=(160, 30, 30),
                          action=popup_action("ClosePopupWindowAction", "AboutWindow")))))
    text = project("House", "House", widgets, popups, scenes, maps)
    with open(os.path.join(SAMPLES, "House.qm"), "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    os.makedirs(SAMPLES, exist_ok=True)
    every_widget()
    house()
