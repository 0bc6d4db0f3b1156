"""The checker of the editing road's project on small fixture projects: the whole road
passes, and a project missing one step's work fails naming that step."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from checker import check_copy, check_project  # noqa: E402
from driver import StepFailed  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "session")


def fixture(name):
    return os.path.join(FIXTURES, name)


class CheckerTest(unittest.TestCase):
    def test_the_whole_road_passes(self):
        check_project(fixture("road.qm"), "road_undo_redo")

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

if __name__ == "__main__":
    unittest.main()
