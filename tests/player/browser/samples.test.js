// The sample projects the program ships, published by the suite's real publish run and
// opened as a user opens them: every widget kind seen where it should be in both forms,
// from disk and over HTTP, and the house tour playing; no request fails and the page says
// no error or warning.
"use strict";

const { after, before, describe, test } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const tour = require("./tour.js");

// The fixture's colours, as scripts/make-samples.py draws them.
const SPOT = [230, 30, 200];
const AREA = [40, 200, 60];
const RADAR = [250, 120, 0];
const HINT = [20, 200, 230];
const VISITED = [250, 250, 0];
// The map is 640 x 480 and its viewer 320 x 240: a best fit halves it. Centres on the map.
const MAP_SCALE = 0.5;
const MAP_SPOT = { x: 230, y: 190 };
const MAP_AREA = { x: 400, y: 160 };
const MAP_RADAR = { x: 540, y: 380 };
const MAIN_WIDGETS = ["SceneViewer", "MapViewer", "Compass", "SoundController", "SpeedController", "Strip",
                      "RoomsCombo", "RoomsList", "Caption", "About", "Logo", "GoHall", "Info",
                      "Night", "DayNight", "Flag"];

const named = (name) => '[data-qm-name="' + name + '"]';
// A radar's element is a point; its marker has the box.
const RADAR_MARKER = named("LobbyRadar") + " .qm-radar-marker";

function centre(box) {
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

function inside(inner, outer, slack = 1) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
    inner.x + inner.width <= outer.x + outer.width + slack &&
    inner.y + inner.height <= outer.y + outer.height + slack;
}

// Where a point of the map shows on the page.
async function onMap(tab, point) {
  const viewer = await tour.box(tab, named("MapViewer"));
  return { x: viewer.x + point.x * MAP_SCALE, y: viewer.y + point.y * MAP_SCALE };
}

function assertNear(found, expected, tolerance, what) {
  assert.ok(Math.abs(found.x - expected.x) <= tolerance && Math.abs(found.y - expected.y) <= tolerance,
            what + " is at " + JSON.stringify(found) + ", not at " + JSON.stringify(expected));
}

function assertColour(colour, expected, what) {
  assert.ok(tour.near(colour, expected), what + " shows " + colour + ", not " + expected);
}

// The map's hotspot, polygon and radar in their places; the radar belongs to the first scene.
async function checkMap(tab) {
  const spot = await onMap(tab, MAP_SPOT);
  const area = await onMap(tab, MAP_AREA);
  const [spotColour, areaColour] = await tour.pixelsAt(tab, [[spot.x, spot.y], [area.x, area.y]]);
  assertColour(spotColour, SPOT, "the map hotspot's place");
  assertColour(areaColour, AREA, "the map polygon's place");
  assertNear(centre(await tour.box(tab, named("MapToHall"))), spot, 4, "the map hotspot");
  assertNear(centre(await tour.box(tab, RADAR_MARKER)), await onMap(tab, MAP_RADAR), 4,
             "the radar");
  const [radarColour] = await tour.pixelsAt(tab, [Object.values(await onMap(tab, MAP_RADAR))]);
  assertColour(radarColour, RADAR, "the radar's place");
}

// A widget's hint picture shows whole beside the pointer while it rests on the widget, and
// hides when it leaves.
async function hintOf(tab, name) {
  const over = centre(await tour.box(tab, named(name)));
  await tab.mouse.move(over.x, over.y - 30);
  await tab.mouse.move(over.x, over.y, { steps: 4 });
  await tab.waitForFunction(() => {
    const hint = document.querySelector(".qm-hint");
    return hint && getComputedStyle(hint).display !== "none" && hint.complete && hint.naturalWidth > 0;
  }, { timeout: 5000 });
  // Placed again once its picture has come.
  await tab.waitForFunction(() => {
    const hint = document.querySelector(".qm-hint").getBoundingClientRect();
    const stage = document.getElementById("qm-stage").getBoundingClientRect();
    return hint.right <= stage.right && hint.bottom <= stage.bottom;
  }, { timeout: 2000 }).catch(() => {});
  const shown = await tour.box(tab, ".qm-hint");
  assert.ok(inside(shown, await tour.box(tab, "#qm-stage")),
            name + "'s hint at " + JSON.stringify(shown) + " runs past the stage");
  const colour = (await tour.pixelsAt(tab, [Object.values(centre(shown))]))[0];
  await tab.mouse.move(5, 595);
  await tab.waitForSelector(".qm-hint", { hidden: true, timeout: 5000 });
  return colour;
}

// The tab button's hint is a picture of the project.
async function checkHint(tab) {
  assertColour(await hintOf(tab, "Info"), HINT, "the tab button's hint");
}

function assertClean(tab, what) {
  assert.deepEqual(tab.traffic, [], what + ": requests failed or the console complained");
  assert.deepEqual(tab.faults, [], what + ": the page threw");
}

describe("the every-widget sample", () => {
  let browser;
  let server;
  const folder = () => tour.publishedFolder("QM_PLAYER_EVERY_TOUR");
  before(async () => {
    browser = await tour.launch();
    server = await tour.serve(folder());
  });
  after(async () => {
    if (browser)
      await browser.close();
    if (server)
      server.stop();
  });

  test("from disk, every kind shows in its place and the map and scene hotspots lead to their scenes", async () => {
    const tab = await tour.open(browser, pathToFileURL(tour.page(folder())).href);
    assert.equal(await tab.evaluate(() => document.body.dataset.qmScene), "Lobby");
    const stage = await tour.box(tab, "#qm-stage");
    for (const name of MAIN_WIDGETS)
      assert.ok(inside(await tour.box(tab, named(name)), stage), name + " lies outside the stage");

    await checkMap(tab);

    // The sphere's hotspot and polygon, drawn either side of the view's middle.
    const viewer = await tour.box(tab, tour.VIEWER);
    const spot = await tour.box(tab, named("LobbyToHall"));
    assert.ok(inside(spot, viewer) && centre(spot).x > centre(viewer).x, "the sphere's hotspot is misplaced");
    assertColour((await tour.pixelsAt(tab, [Object.values(centre(spot))]))[0], SPOT, "the sphere's hotspot");
    const door = await tour.box(tab, named("LobbyToWing"));
    assert.ok(inside(door, viewer) && centre(door).x < centre(viewer).x, "the sphere's polygon is misplaced");
    assertColour((await tour.pixelsAt(tab, [Object.values(centre(door))]))[0], AREA, "the sphere's polygon");

    await checkHint(tab);

    // The tab button opens the popup window with its children inside it; its button closes it.
    await tour.clickOn(tab, named("Info"));
    const window = await tour.box(tab, named("InfoWindow"));
    for (const child of ["InfoText", "InfoLogo", "CloseInfo"])
      assert.ok(inside(await tour.box(tab, named(child)), window), child + " lies outside its window");
    await tour.clickOn(tab, named("CloseInfo"));
    await tab.waitForSelector(named("InfoWindow"), { hidden: true, timeout: 5000 });

    // Each cylinder opens looking at its hotspot, which then sits in the view's middle.
    for (const [place, scene, hotspot] of [[MAP_SPOT, "Hall", "HallToLobby"],
                                           [MAP_AREA, "Wing", "WingToLobby"]]) {
      const at = await onMap(tab, place);
      await tab.mouse.click(at.x, at.y);
      await tour.waitScene(tab, scene);
      const middle = centre(viewer);
      assertNear(centre(await tour.box(tab, named(hotspot))), middle, viewer.height * 0.05,
                 "the hotspot on " + scene);
      assertColour((await tour.pixelsAt(tab, [[middle.x, middle.y]]))[0], SPOT, "the view's middle on " + scene);
    }
    // The hotspot to the hall, seen before, rests on its press picture.
    await tab.mouse.move(5, 595);
    const hall = await onMap(tab, MAP_SPOT);
    assertColour((await tour.pixelsAt(tab, [[hall.x, hall.y]]))[0], VISITED, "the map hotspot to a scene seen");
    // The radar leads back to its scene; the map hotspot's hint is the picture of its text.
    await tour.clickOn(tab, RADAR_MARKER);
    await tour.waitScene(tab, "Lobby");
    await hintOf(tab, "MapToHall");
    assert.deepEqual(await tour.statusLines(tab), []);
    assertClean(tab, "from disk");
  });

  test("over HTTP, the tour starts with its map in place and asks for no file it lacks", async () => {
    const tab = await tour.open(browser, server.url + tour.page(folder()).split("/").pop());
    assert.equal(await tab.evaluate(() => document.body.dataset.qmScene), "Lobby");
    await checkMap(tab);
    // A selected toggle button shows its selected look, and its selected over look under
    // the pointer.
    const night = named("Night");
    await tab.$eval(night, (element) => element.classList.add("qm-selected"));
    const looks = () => tab.$eval(night, (element) => [...element.querySelectorAll(".qm-selected-look")]
      .filter((look) => getComputedStyle(look).display !== "none").map((look) => look.dataset.qmLook));
    assert.deepEqual(await looks(), ["normal"]);
    const toggle = centre(await tour.box(tab, night));
    await tab.mouse.move(toggle.x, toggle.y);
    assert.deepEqual(await looks(), ["normal", "over"]);
    assertClean(tab, "over HTTP");
  });

  // The Flash form's configuration is a file the page reads, which a page from disk may not.
  test("the Flash form's page, served over HTTP, plays the same tour", async () => {
    const flash = tour.publishedFolder("QM_PLAYER_EVERY_FLASH_TOUR");
    const own = await tour.serve(flash);
    try {
      const tab = await tour.open(browser, own.url + encodeURIComponent(path.basename(tour.flashPage(flash))));
      assert.equal(await tab.evaluate(() => document.body.dataset.qmScene), "Lobby");
      await checkMap(tab);
      await checkHint(tab);
      assertClean(tab, "the Flash form");
    } finally {
      own.stop();
    }
  });
});

test("the house sample plays from disk and over HTTP", async () => {
  const folder = tour.publishedFolder("QM_PLAYER_HOUSE_TOUR");
  const browser = await tour.launch();
  const server = await tour.serve(folder);
  try {
    for (const url of [pathToFileURL(tour.page(folder)).href, server.url + "House.html"]) {
      const tab = await tour.open(browser, url);
      assert.equal(await tab.evaluate(() => document.body.dataset.qmScene), "Kitchen");
      await hintOf(tab, "About");
      await tour.clickOn(tab, named("MapToBedroom"));
      await tour.waitScene(tab, "Bedroom");
      assertClean(tab, url);
    }
  } finally {
    await browser.close();
    server.stop();
  }
});
