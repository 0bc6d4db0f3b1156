// The online map fixture's tour in a headless browser, opened from disk: its online map
// viewer takes the tiles of the address the publish wrote beside the configuration from a
// folder of test tiles served on 127.0.0.1, and its markers lead to their scenes; without a
// tile server the grid stands in and one line says so.
"use strict";

const { after, before, describe, test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const net = require("node:net");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { PNG } = require("pngjs");
const tour = require("./tour.js");

const TILE = [150, 60, 170];
const GRID = [239, 233, 220];
const HOTSPOT = '[data-qm-name="ToCellar"]';
const RADAR = '[data-qm-name="GardenRadar"]';
const POLYGON = '[data-qm-name="Square"]';
const OFFLINE = /map tiles could not be loaded/;
// The fixture's hint pictures of its hotspot and its radar.
const HOTSPOT_HINT = [250, 150, 0];
const RADAR_HINT = [0, 170, 220];
// The fixture's viewer: centre and level, and where the main window places it.
const CENTRE = { lng: 10, lat: 50 };
const LEVEL = 12;

// Tiles of one colour for a few tiles all round the viewer's centre at its level.
function tileFolder() {
  const folder = tour.scratch("qm-tiles-");
  const png = new PNG({ width: 256, height: 256 });
  for (let i = 0; i < png.data.length; i += 4)
    png.data.set([...TILE, 255], i);
  const bytes = PNG.sync.write(png);
  const n = 2 ** LEVEL;
  const x0 = Math.floor((CENTRE.lng + 180) / 360 * n);
  const rad = CENTRE.lat * Math.PI / 180;
  const y0 = Math.floor((1 - Math.log(Math.tan(rad) + 1 / Math.cos(rad)) / Math.PI) / 2 * n);
  for (let x = x0 - 3; x <= x0 + 3; ++x) {
    fs.mkdirSync(path.join(folder, String(LEVEL), String(x)), { recursive: true });
    for (let y = y0 - 3; y <= y0 + 3; ++y)
      fs.writeFileSync(path.join(folder, String(LEVEL), String(x), y + ".png"), bytes);
  }
  return folder;
}

// A port of 127.0.0.1 at which nothing answers.
function deadPort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// A copy of the tour whose tile address is `address`, as the publish writes it.
function tourWithTiles(address) {
  const folder = tour.copyTour(tour.publishedMapTour());
  fs.writeFileSync(path.join(folder, "maptiles.js"), "var qmMapTiles = " + JSON.stringify(address) + ";\n");
  return folder;
}

async function openFromDisk(browser, folder) {
  return tour.open(browser, pathToFileURL(tour.page(folder)).href, { width: 800, height: 600 });
}

async function centreOf(tab, selector) {
  const { x, y, width, height } = await tour.box(tab, selector);
  return [x + width / 2, y + height / 2];
}

// How many pixels of the element's box are not of the colour.
async function notOf(tab, selector, colour) {
  const { x, y, width, height } = await tour.box(tab, selector);
  const points = [];
  for (let row = 0; row < height; ++row)
    for (let column = 0; column < width; ++column) points.push([x + column, y + row]);
  return (await tour.pixelsAt(tab, points)).filter((c) => !tour.near(c, colour, 30)).length;
}

describe("the online map of a tour opened from disk", () => {
  let browser;
  let tiles;
  before(async () => {
    browser = await tour.launch();
    tiles = await tour.serve(tileFolder());
  });
  after(async () => {
    tiles.stop();
    await browser.close();
  });

  test("shows the tiles under its markers, and its markers lead to their scenes", async () => {
    const tab = await openFromDisk(browser, tourWithTiles(tiles.url + "{z}/{x}/{y}.png"));
    // The tiles fade in.
    await tab.waitForFunction(() => {
      const tiles = [...document.querySelectorAll(".qm-online-map .leaflet-tile")];
      return tiles.length > 0 && tiles.every((tile) => tile.classList.contains("leaflet-tile-loaded") &&
                                                       getComputedStyle(tile).opacity === "1");
    }, { timeout: 10000 });
    // The waiting picture has given way to the map.
    assert.equal(await tab.$(".qm-online-map-loading"), null);
    const spot = await centreOf(tab, HOTSPOT);
    const { width } = await tour.box(tab, HOTSPOT);
    // The marker stands on the tiles: beside it the tile, on it the marker.
    const [beside, below] = await tour.pixelsAt(tab, [[spot[0] + width, spot[1]], [spot[0], spot[1] + width]]);
    assert.ok(tour.near(beside, TILE, 8) && tour.near(below, TILE, 8), "no tile beside the marker: " + beside);
    assert.ok(await notOf(tab, HOTSPOT, TILE) > 200, "the marker does not show over the tiles");
    // Both markers stand at their longitude and latitude: on one parallel, the hotspot
    // east of the radar by as much as the centre lies between them.
    const radar = await centreOf(tab, RADAR + " .qm-radar-hot");
    assert.ok(Math.abs(radar[1] - spot[1]) <= 1, "the markers are not on one parallel");
    const map = await tour.box(tab, '[data-qm-class="QMGoogleMapViewer"]');
    assert.ok(Math.abs((radar[0] + spot[0]) / 2 - (map.x + map.width / 2)) <= 2,
              "the map is not centred between its markers");
    // The radar of the scene shown sweeps.
    assert.equal(await tab.$eval(RADAR, (e) => e.classList.contains("qm-current")), true);

    await tab.mouse.click(...spot);
    await tour.waitScene(tab, "Cellar");
    // The scene seen before is marked on its radar.
    assert.equal(await tab.$eval(RADAR, (e) => [e.classList.contains("qm-current"),
                                                e.classList.contains("qm-visited")].join()), "false,true");
    await tab.mouse.click(...radar);
    await tour.waitScene(tab, "Garden");
    // The buttons' show/hide calls toggle the online map's own hotspots and radars.
    const shown = () => tab.evaluate((spot, radar) => [spot, radar].map((selector) =>
      document.querySelector(selector).getClientRects().length > 0).join(), HOTSPOT, RADAR + " .qm-radar-hot");
    await tour.clickOn(tab, '[data-qm-name="Spots"]');
    assert.equal(await shown(), "false,true");
    await tour.clickOn(tab, '[data-qm-name="Radars"]');
    assert.equal(await shown(), "false,false");
    await tour.clickOn(tab, '[data-qm-name="Spots"]');
    await tour.clickOn(tab, '[data-qm-name="Radars"]');
    assert.equal(await shown(), "true,true");
    // The polygon is drawn in its colour at its points, and leads to its scene.
    const square = await centreOf(tab, POLYGON);
    assert.ok(tour.near((await tour.pixelsAt(tab, [square]))[0], [30, 200, 60], 8), "no polygon");
    assert.ok(square[1] < spot[1] - 30 && square[0] > spot[0] - 20, "the polygon is not north of the hotspot");
    await tab.mouse.click(...square);
    await tour.waitScene(tab, "Cellar");
    assert.deepEqual(tab.faults, []);
    assert.deepEqual(await tour.statusLines(tab), []);
    await tab.close();
  });

  test("shows the hint pictures of its hotspot and its radar while the pointer is over them", async () => {
    const tab = await openFromDisk(browser, tourWithTiles("http://127.0.0.1:" + await deadPort() + "/{z}/{x}/{y}.png"));
    await tab.waitForFunction(() => document.querySelector(".qm-online-map").dataset.qmTiles === "none",
                              { timeout: 10000 });
    for (const [marker, hint] of [[HOTSPOT, HOTSPOT_HINT], [RADAR + " .qm-radar-hot", RADAR_HINT]]) {
      const [x, y] = await centreOf(tab, marker);
      await tab.mouse.move(x - 60, y - 60);
      await tab.mouse.move(x, y, { steps: 4 });
      await tab.waitForFunction(() => {
        const hint = document.querySelector(".qm-hint");
        return hint.style.display === "block" && hint.complete && hint.naturalWidth > 0;
      });
      // The picture (48 × 24) hangs below and right of the pointer.
      const seen = (await tour.pixelsAt(tab, [[x + 16 + 24, y + 16 + 12]]))[0];
      assert.ok(tour.near(seen, hint, 8), marker + ": " + seen);
    }
    assert.deepEqual(tab.faults, []);
    await tab.close();
  });

  test("asks for the map library and the online map's files only after the first frame", {
    skip: tour.FIREFOX && "the asking times come from Chromium's DevTools protocol",
  }, async () => {
    const files = ["leaflet.js", "leaflet.css", "qm-maptiles.js", "qm-onlinemap.js", "maptiles.js"];
    const tab = await browser.newPage();
    await tab.setViewport({ width: 800, height: 600 });
    const network = await tab.createCDPSession();
    await network.send("Network.enable");
    const asked = {};
    network.on("Network.requestWillBeSent", (event) => {
      const name = path.basename(new URL(event.request.url).pathname);
      if (files.includes(name)) asked[name] = event.wallTime * 1000;
    });
    await tab.goto(pathToFileURL(tour.page(tourWithTiles(tiles.url + "{z}/{x}/{y}.png"))).href);
    await tour.waitReady(tab);
    const frame = await tab.evaluate(() => performance.timeOrigin +
      performance.getEntriesByName("qm-first-frame")[0].startTime);
    assert.deepEqual(Object.keys(asked).sort(), [...files].sort());
    for (const [name, at] of Object.entries(asked))
      assert.ok(at > frame, name + " was asked for " + (frame - at).toFixed(1) + " ms before the first frame");
    assert.ok(await tab.$(".qm-online-map .leaflet-container"), "the online map is not drawn");
    await tab.close();
  });

  test("without a tile server draws the grid under its markers and says so in one line", async () => {
    const tab = await openFromDisk(browser, tourWithTiles("http://127.0.0.1:" + await deadPort() + "/{z}/{x}/{y}.png"));
    await tab.waitForFunction(() => document.querySelector(".qm-online-map").dataset.qmTiles === "none",
                              { timeout: 10000 });
    assert.equal(await tab.$(".qm-online-map-loading"), null);
    const lines = await tour.statusLines(tab);
    assert.equal(lines.filter((line) => OFFLINE.test(line)).length, 1, lines.join("\n"));
    const spot = await centreOf(tab, HOTSPOT);
    const map = await tour.box(tab, '[data-qm-class="QMGoogleMapViewer"]');
    // The map's background is the grid's; its lines cross it.
    const row = await tour.pixelsAt(tab, Array.from({ length: 300 }, (_, i) => [map.x + 20 + i, map.y + map.height - 40]));
    assert.ok(row.filter((c) => tour.near(c, GRID, 4)).length > 250, "no grid background");
    assert.ok(row.some((c) => !tour.near(c, GRID, 4)), "no grid line");
    assert.ok(await notOf(tab, HOTSPOT, GRID) > 200, "the marker does not show over the grid");
    await tab.mouse.click(...spot);
    await tour.waitScene(tab, "Cellar");
    assert.deepEqual(tab.faults, []);
    await tab.close();
  });
});
