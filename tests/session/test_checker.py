"""The checker of the editing road's project on small fixture projects: the whole road
passes, and a project missing one step's work fails naming that step."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from checker import (Road, check_copy, check_no_language_folders,  # noqa: E402
                     check_online_markers, check_project, check_sample_copy,
                     check_scene_hotspot_view, check_tour)
from driver import StepFailed  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "session")


def fixture(name):
    return os.path.join(FIXTURES, name)


class CheckerTest(unittest.TestCase):
    def test_the_whole_road_passes(self):
        check_project(fixture("road.qm"), "road_online_map")

    def test_a_project_missing_a_step_fails_naming_it(self):
        cases = [("road-scene-missing.qm", "road_scenes", "kinds are [0, 3]"),
                 ("road-colour-missing.qm", "road_pages", "colour is 255,213,223,233"),
                 ("road-undone-x-kept.qm", "road_undo_redo", "undone X 300")]
        for name, step, detail in cases:
            with self.subTest(name):
                with self.assertRaises(StepFailed) as failure:
                    check_project(fixture(name), "road_undo_redo")
                self.assertTrue(str(failure.exception).startswith(step + ":"),
                                str(failure.exception))
                self.assertIn(detail, str(failure.exception))

    def test_a_project_missing_a_later_step_s_work_fails_naming_it(self):
        # The element of the fixture that each step's work made, removed (None) or changed.
        main = "./MovieUI/MainWindow/Component/CommonWidget/"
        cases = [("road_new_project", "./PublishSetting/Format/IsPublishHtml5", "false",
                  "('false', 'false'), not ('true', 'false')"),
                 ("road_new_project", "./PublishSetting/Format/IsPublishFlashVR_EXE", None,
                  "('true', None), not ('true', 'false')"),
                 ("road_online_map", ".//GoogleMapSet/Component/CommonWidget/Hotspot", None,
                  "no marker"),
                 ("road_scene_pan", ".//SceneSet/Scene[2]/PanInit", "35",
                  "second scene's pan is 35, not 20"),
                 ("road_scene_pan", ".//SceneSet/Scene[2]/PanInit", None,
                  "second scene's pan is None, not 20"),
                 ("road_map_hotspot", main + "MapViewer", None, "no map viewer"),
                 ("road_map_hotspot", main + "MapViewer/Y", "434", "'0', '434', '210'"),
                 ("road_map_hotspot", ".//MapSet/Map/Component/CommonWidget/Hotspot/ActionType/"
                  "SwitchToSceneAction/DestSceneName", "dock", "lead to ['dock']"),
                 ("road_map_radar", ".//MapSet/Map/Component/CommonWidget/Radar/IsImage",
                  "true", "[('true', '255,255,102,0')]"),
                 ("road_picture_hint", main + "Button/HintType", "0", "of kind 0"),
                 ("road_picture_hint", main + "Button/NormalAppearance/Tooltip/Image", "",
                  "hint is '' of kind 1"),
                 ("road_media", main + "MediaVideo/IsLoop", "false", "does not loop"),
                 ("road_media", main + "Compass", None, "no compass at X 550"),
                 ("road_action_dialog", main + "Button/ActionType/LinkURLAction/URL", "http://",
                  "links to ['http://']"),
                 ("road_setting_dialog", "./PublishSetting/Format/FileName", "Road",
                  "file name is Road, not Harbour"),
                 ("road_content_dialog", main + "Compass/CompassData/CompassItem[3]/IsChecked",
                  "true", "shows on ['dock', 'pier', 'still']"),
                 ("road_immersive", ".//SceneSet/Scene[2]/Component/CommonWidget/Hotspot/X", "0",
                  "hotspot is at ('0',")]
        for step, path, text, detail in cases:
            with self.subTest(detail), tempfile.TemporaryDirectory() as folder:
                tree = ElementTree.parse(fixture("road.qm"))
                if text is None:
                    parent, _, tag = path.rpartition("/")
                    tree.getroot().find(parent).remove(tree.getroot().find(path))
                else:
                    tree.getroot().find(path).text = text
                changed = os.path.join(folder, "road.qm")
                tree.write(changed)
                with self.assertRaises(StepFailed) as failure:
                    check_project(changed, "road_online_map")
                self.assertTrue(str(failure.exception).startswith(step + ":"),
                                str(failure.exception))
                self.assertIn(detail, str(failure.exception))

    def test_checks_stop_at_the_step_asked_for(self):
        # The undone X is kept, but the steps before Undo and Redo did their work.
        check_project(fixture("road-undone-x-kept.qm"), "road_pages")

    def test_an_unreadable_project_fails_naming_the_first_step(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "broken.qm")
            with open(path, "w") as broken:
                broken.write("<PanoramaMovie><MovieUI>")
            with self.assertRaises(StepFailed) as failure:
                check_project(path, "road_scenes")
            self.assertTrue(str(failure.exception).startswith("road_new_project:"))

    def test_the_copy_equals_the_project_element_by_element(self):
        check_copy(fixture("road.qm"), fixture("road.qm"))
        with self.assertRaises(StepFailed) as failure:
            check_copy(fixture("road.qm"), fixture("road-undone-x-kept.qm"))
        self.assertTrue(str(failure.exception).startswith("road_save_as:"))
        self.assertIn("/Button/X", str(failure.exception))


    def test_the_hotspot_faces_the_view_s_middle_within_a_degree(self):
        # A 40-pixel hotspot on a 4000 x 2000 sphere: 11.1 pixels make a degree.
        cases = [((1980, 980), None), ((1990, 975), None), ((1968, 980), "pan -1.08"),
                 ((1980, 993), "tilt -1.17"), ((0, 0), "pan -178.20 and tilt 88.20")]
        for (x, y), detail in cases:
            with self.subTest(x=x, y=y), tempfile.TemporaryDirectory() as folder:
                tree = ElementTree.parse(fixture("road.qm"))
                hotspot = tree.getroot().find(".//SceneSet/Scene/Component/CommonWidget/Hotspot")
                for name, value in (("X", x), ("Y", y), ("Width", 40), ("Height", 40)):
                    ElementTree.SubElement(hotspot, name).text = str(value)
                changed = os.path.join(folder, "wide.qm")
                tree.write(changed)
                if detail is None:
                    pan, tilt = check_scene_hotspot_view(changed, (4000, 2000), "wide")
                    self.assertLessEqual(max(abs(pan), abs(tilt)), 1.0)
                    continue
                with self.assertRaises(StepFailed) as failure:
                    check_scene_hotspot_view(changed, (4000, 2000), "wide")
                self.assertTrue(str(failure.exception).startswith("wide:"))
                self.assertIn(detail, str(failure.exception))


class OpenedFolderCheckerTest(unittest.TestCase):
    def test_a_language_folder_made_at_open_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            os.makedirs(os.path.join(folder, "Scene"))
            check_no_language_folders(folder)
            os.makedirs(os.path.join(folder, "multilanguage", "english"))
            with self.assertRaises(StepFailed) as failure:
                check_no_language_folders(folder)
            self.assertEqual(str(failure.exception), "read_only_project: the open made " +
                             os.path.join(folder, "multilanguage"))


SAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                       "Samples")


class SampleCopyCheckerTest(unittest.TestCase):
    def test_a_whole_copy_passes_and_a_fault_is_named(self):
        samples = "/opt/quillmere/Samples"
        mark = "0123456789abcdef0123456789abcdef"
        cases = [("whole", None, None),
                 ("a picture in the program's folder", lambda root, copies: setattr(
                     root.find(".//Scene/Image"), "text", samples + "/House/Scene/kitchen.png"),
                  "Image names the program's samples: " + samples),
                 ("the project folder not copied", lambda root, copies: shutil.rmtree(
                     os.path.join(copies, "House", "Scene")),
                  "lacks its picture Scene/kitchen.png"),
                 ("the single SWF file asked for", lambda root, copies: setattr(
                     root.find("./PublishSetting/Format/IsPublishFlashVR_EXE"), "text", "true"),
                  "'IsPublishFlashVR_EXE': 'true'"),
                 ("no record of the copy", lambda root, copies: os.remove(
                     os.path.join(copies, ".copies")),
                  "does not name"),
                 ("another mark in the copy's folder", lambda root, copies: open(
                     os.path.join(copies, "House", ".samplecopy"), "w").write("f" * 32),
                  "does not name"),
                 ("a copy left half made", lambda root, copies: os.makedirs(
                     os.path.join(copies, ".House.qm-Ab12Cd", "House")),
                  "half-made copies"),
                 ("the copy in the workspace", lambda root, copies: os.rename(
                     copies, copies + "-workspace"),
                  "lies outside")]
        for name, fault, detail in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                copies = os.path.join(folder, "Samples")
                shutil.copytree(os.path.join(SAMPLES, "House"), os.path.join(copies, "House"))
                with open(os.path.join(copies, "House", ".samplecopy"), "w") as written:
                    written.write(mark)
                with open(os.path.join(copies, ".copies"), "w") as written:
                    written.write("[EveryWidget.qm]\nCopy=EveryWidget.qm\nMark=%s\n"
                                  "[House.qm]\nCopy=House.qm\nMark=%s\n" % ("e" * 32, mark))
                tree = ElementTree.parse(os.path.join(SAMPLES, "House.qm"))
                if fault is not None:
                    fault(tree.getroot(), copies)
                moved = copies if os.path.isdir(copies) else copies + "-workspace"
                copy = os.path.join(moved, "House.qm")
                tree.write(copy)
                if fault is None:
                    check_sample_copy(copy, samples, copies)
                    continue
                with self.assertRaises(StepFailed) as failure:
                    check_sample_copy(copy, samples, copies)
                self.assertTrue(str(failure.exception).startswith("open_sample:"))
                self.assertIn(detail, str(failure.exception))


def draw(path, *drawing, size=8):
    """A small square picture drawn by ImageMagick."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["convert", "-size", "%dx%d" % (size, size)] + list(drawing) + [path],
                   check=True, timeout=60)


def write_tour(folder, colours):
    """A tour of the road's scenes as the publish writes it, with small pictures of the
    given colours: two spheres' six faces and a still picture per device; the map's orange
    radar and the online map's marker."""
    draw(os.path.join(folder, "map", "floor", "Radar1_Normal.png"), "xc:rgb(255,102,0)")
    for state in ("Normal", "Over", "Press"):
        draw(os.path.join(folder, "map", "googlemap", "Hotspot3_%s.png" % state), "xc:none",
             "-fill", "rgb(40,110,200)", "-draw", "circle 16,16 16,2", size=32)
    for base, colour, names in (("dock", colours[0], ["dock_%d.jpg" % f for f in range(6)]),
                                ("pier", colours[1], ["pier_%d.jpg" % f for f in range(6)]),
                                ("still", colours[2], ["still.jpg"])):
        picture = os.path.join(folder, base + ".jpg")
        draw(picture, "xc:rgb(%d,%d,%d)" % colour)
        for device in ("Pc", "Ipad", "Iphone"):
            path = os.path.join(folder, "scene", base, device)
            os.makedirs(path)
            for name in names:
                shutil.copy(picture, os.path.join(path, name))


class TourCheckerTest(unittest.TestCase):
    def test_a_tour_of_the_road_passes_and_a_fault_names_its_picture(self):
        cases = [("whole", None, None),
                 ("a face missing", lambda tour: os.remove(
                     os.path.join(tour, "scene", "pier", "Iphone", "pier_3.jpg")),
                  "lacks scene/pier/Iphone/pier_3.jpg"),
                 ("a still picture of another colour", lambda tour: draw(
                     os.path.join(tour, "scene", "still", "Pc", "still.jpg"), "xc:rgb(0,0,0)"),
                  "scene/still/Pc/still.jpg shows (0, 0, 0)"),
                 ("a radar of another colour", lambda tour: draw(
                     os.path.join(tour, "map", "floor", "Radar1_Normal.png"),
                     "xc:rgb(252,166,204)"),
                  "map/floor/Radar1_Normal.png shows (252, 166, 204)")]
        for name, fault, detail in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tour:
                write_tour(tour, Road.colours)
                if fault is None:
                    check_tour(fixture("road.qm"), tour)
                    continue
                fault(tour)
                with self.assertRaises(StepFailed) as failure:
                    check_tour(fixture("road.qm"), tour)
                self.assertTrue(str(failure.exception).startswith("road_publish_html5:"))
                self.assertIn(detail, str(failure.exception))

    def test_the_top_face_shows_the_sphere_s_colour(self):
        with tempfile.TemporaryDirectory() as tour:
            write_tour(tour, [(0, 0, 255)] + Road.colours[1:])
            with self.assertRaises(StepFailed) as failure:
                check_tour(fixture("road.qm"), tour)
            self.assertIn("scene/dock/Pc/dock_4.jpg shows", str(failure.exception))

    def test_every_marker_of_the_online_map_is_drawn(self):
        with tempfile.TemporaryDirectory() as tour:
            write_tour(tour, Road.colours)
            check_online_markers(fixture("road.qm"), tour)
            draw(os.path.join(tour, "map", "googlemap", "Hotspot3_Over.png"), "xc:none", size=32)
            with self.assertRaises(StepFailed) as failure:
                check_online_markers(fixture("road.qm"), tour)
            self.assertEqual(str(failure.exception), "road_online_map: "
                             "map/googlemap/Hotspot3_Over.png has 0 opaque pixels of 1024")


if __name__ == "__main__":
    unittest.main()
