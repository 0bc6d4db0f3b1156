"use strict";
// The grown tour's map as the real publish run wrote it, opened from disk: a hotspot and a
// polygon of the plan show at their places and open their scenes when clicked.
const { after, before, test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const tour = require("./tour.js");

// The plan's yellow, the normal picture of the hotspot to the Garden (the fixture's shade
// 8 × 1 + 1) and the polygon's red.
const PLAN = [240, 220, 40];
const GARDEN_SPOT = [9, 0, 200];
const RED = [230, 30, 30];

let browser;
let tab;

before(async () => {
  const folder = process.env.QM_PLAYER_BIG_TOUR;
  if (!folder || !fs.existsSync(path.join(folder, "config.js")))
    throw new Error("QM_PLAYER_BIG_TOUR names no published tour: " + folder);
  browser = await tour.launch();
  tab = await tour.open(browser, pathToFileURL(tour.page(folder)).href);
});

after(async () => {
  await browser.close();
});

// Points of the plan's picture, in its pixels, where the page shows them.
async function onPlan(points) {
  const plane = await tour.box(tab, ".qm-map-viewer .qm-map-plane");
  return points.map(([x, y]) => [plane.x + x, plane.y + y]);
}

async function seen(points) {
  return tour.pixelsAt(tab, await onPlan(points));
}

function assertNear(colour, expected, what) {
  assert.ok(tour.near(colour, expected), what + ": " + colour + " is not near " + expected);
}

// [what, a point inside it and two beside it on the plan, its colour, the scene it opens]
const CASES = [
  ["a map hotspot, 24 × 24 at (75, 80),", [87, 92], [[70, 92], [87, 108]], GARDEN_SPOT, "Garden"],
  ["a map polygon, a triangle from (100, 110) and (300, 110) down to (200, 146),", [130, 113],
   [[115, 140], [285, 140]], RED, "Cellar"],
];

for (const [what, inside, beside, colour, scene] of CASES) {
  test(what + " shows at its place on the plan and opens its scene", async () => {
    const [middle, ...around] = await seen([inside, ...beside]);
    assertNear(middle, colour, "inside");
    around.forEach((seenBeside, i) => assertNear(seenBeside, PLAN, "beside, at " + beside[i]));
    const [[x, y]] = await onPlan([inside]);
    await tab.mouse.click(x, y);
    await tour.waitScene(tab, scene);
    assert.deepEqual(tab.faults, []);
  });
}
