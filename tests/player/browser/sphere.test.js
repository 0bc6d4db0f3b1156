"use strict";
// The fixture tour whose first scene is a sphere of 8000 x 4000 pixels, as the suite
// published it, opened from disk: its faces, the largest the publisher writes, are drawn
// whole wherever the user looks with the arrow keys and the wheel.
const { after, before, test } = require("node:test");
const assert = require("node:assert/strict");
const { pathToFileURL } = require("node:url");
const tour = require("./tour.js");

const PANORAMA = ".qm-pano";

// One after the other, from the scene's own view (pan 0, tilt 0, fov 90): an arrow key held
// for so many milliseconds turns the view by half its field of view a second, and the wheel
// widens the view to the scene's largest field of view (120) or narrows it.
const LOOKS = [
  ["the scene's own view", []],
  ["up", [["ArrowUp", 900]]],
  ["right", [["ArrowRight", 650]]],
  ["wide", [["wheel", 800]]],
  ["down", [["ArrowDown", 1700]]],
  ["down to the pole", [["ArrowDown", 600]]],
  ["up to the other pole", [["ArrowUp", 3200]]],
  ["narrow, right", [["wheel", -1200], ["ArrowRight", 900]]],
];

let browser;

before(async () => {
  browser = await tour.launch();
});

after(async () => {
  await browser.close();
});

test("the faces of an 8000 x 4000 sphere are drawn whole wherever the user looks", async () => {
  const folder = tour.publishedFolder("QM_PLAYER_SPHERE_TOUR");
  const tab = await tour.open(browser, pathToFileURL(tour.page(folder)).href);
  // Large faces are drawn once they are decoded.
  const faces = await tab.$$eval(PANORAMA + " img", (images) => Promise.all(images.map((image) =>
    image.decode().catch(() => {}).then(() => image.currentSrc))));
  const shown = faces.filter((name) => name.includes("/scene/"))
    .map((name) => name.split("/").slice(-2).join("/"));
  assert.deepEqual(shown, [0, 1, 2, 3, 4, 5].map((k) => "Pc/wide_" + k + ".jpg"));

  const area = await tour.box(tab, tour.VIEWER);
  await tab.mouse.move(area.x + area.width / 2, area.y + area.height / 2);
  for (const [what, steps] of LOOKS) {
    for (const [key, amount] of steps) {
      if (key === "wheel") {
        await tab.mouse.wheel({ deltaY: amount });
      } else {
        await tab.keyboard.down(key);
        await new Promise((done) => setTimeout(done, amount));
        await tab.keyboard.up(key);
      }
    }
    await tour.settle(tab);
    const share = await tour.backgroundShare(tab, PANORAMA);
    assert.ok(share < 0.001, what + ": " + share + " of the scene viewer shows the background");
  }
  assert.deepEqual(tab.faults, []);
  assert.deepEqual(tab.traffic, []);
  await tab.close();
});
