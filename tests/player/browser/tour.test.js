// The fixture tour as the suite published it, in a headless browser: opened from disk as a
// user double-clicks its page, and served over HTTP; driven with the mouse.
"use strict";

const { after, before, describe, test } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const fs = require("node:fs");
const { pathToFileURL } = require("node:url");
const tour = require("./tour.js");

const ENTRY = "Harbour office";
// The hotspot's pictures in English and in French.
const ENGLISH = [200, 60, 20];
const FRENCH = [20, 160, 160];

// Records, at each change of the page, the player's state and whether the loading window
// and the scene viewer show.
function recordStates() {
  window.qmSeen = [];
  const shown = (element) => !!element && element.getClientRects().length > 0 &&
    getComputedStyle(element).visibility !== "hidden";
  const note = () => {
    if (!document.body || !document.body.dataset.qmState)
      return;
    const entry = [document.body.dataset.qmState, shown(document.getElementById("qm-loading")),
                   shown(document.querySelector('[data-qm-class="QMSceneViewer"]'))].join(" ");
    if (window.qmSeen[window.qmSeen.length - 1] !== entry)
      window.qmSeen.push(entry);
  };
  new MutationObserver(note).observe(document, { subtree: true, childList: true,
                                                 attributes: true });
}

// The strip's thumbnail of a scene.
const THUMBNAIL = (scene) => '[data-qm-name="Strip"] [data-qm-class="QMThumbnailItem"][data-qm-scene="' +
  scene + '"]';

// What the user clicks to go to another scene, and the scene it shows.
const SWITCHES = [
  ["the hotspot", (tab) => tour.box(tab, '[data-qm-name="ToGarden"]'), "Garden"],
  ["the thumbnail", (tab) => tour.box(tab, THUMBNAIL("Cellar")), "Cellar"],
  ["the button", (tab) => tour.box(tab, '[data-qm-name="ToCellar"]'), "Cellar"],
];

// Copies of the tour with one fault each; the rest of the tour shows and the status bar
// names the fault in one line.
const FAULTS = [
  ["a button without its bounds", (folder) => tour.writeConfig(folder, tour.readConfig(folder)
    .replace("<bounds>600,520,120,40</bounds>", "")), null, /ToCellar|bounds/],
  ["a missing face picture", (folder) => {
    for (const device of ["Pc", "Ipad", "Iphone"])
      fs.rmSync(path.join(folder, "scene", "harbour", device, "harbour_0.jpg"));
  }, null, /harbour_0\.jpg/],
  ["a button with an unknown action", (folder) => tour.writeConfig(folder, tour.readConfig(folder)
    .replace("<action>switchToScene(Cellar,", "<action>flyToMoon(Cellar,")),
   (tab) => tour.clickOn(tab, '[data-qm-name="ToCellar"]'), /flyToMoon/],
  // A video placed without a movie is published as the bare folder and asks for nothing.
  ["a video whose movie is missing, beside one placed without a movie", (folder) => tour.writeConfig(folder,
    tour.readConfig(folder).replace("<QMButton>", ["resources/", "resources/gone.mp4"].map((movie, i) =>
      "<QMVideo><className>QMVideo</className><name>Clip" + i + "</name><alpha>100</alpha>" +
      "<zOrder>9</zOrder><bounds>" + (20 + 200 * i) + ",420,160,90</bounds><location>0</location>" +
      "<path>" + movie + "</path><skintype>1</skintype></QMVideo>").join("") + "<QMButton>")),
   null, /"resources\/gone\.mp4" of the video "Clip1"/],
  // The part after the scenes is read after the first frame.
  ["a map set that is not readable XML", (folder) => tour.writeConfig(folder, tour.readConfig(folder)
    .replace("<MapSet/>", "<MapSet><Map></MapSet>")), null, /not readable XML/],
];

describe("the published tour", () => {
  let browser;
  let server;
  before(async () => {
    browser = await tour.launch();
    server = await tour.serve(tour.publishedTour());
  });
  after(async () => {
    if (browser)
      await browser.close();
    if (server)
      server.stop();
  });

  const page = () => tour.page(tour.publishedTour());
  const origins = [
    ["opened from disk", () => pathToFileURL(page()).href],
    ["served over HTTP", () => server.url + encodeURIComponent(path.basename(page()))],
  ];
  for (const [where, url] of origins) {
    describe(where, () => {
      test("shows the loading window, then the first scene at its initial view", async () => {
        const tab = await browser.newPage();
        await tab.setViewport({ width: 1024, height: 700 });
        const faults = tour.watchFaults(tab);
        await tab.evaluateOnNewDocument(recordStates);
        await tab.goto(url(), { waitUntil: "load" });
        await tour.waitReady(tab);
        const seen = await tab.evaluate(() => window.qmSeen);
        assert.match(seen[0], /^loading true /, seen.join("\n"));
        assert.equal(seen[seen.length - 1], "ready false true", seen.join("\n"));
        assert.equal(await tab.evaluate(() => document.body.dataset.qmScene), "Harbour");
        const colours = await tour.viewerColours(tab);
        assert.ok(tour.near(colours.middle, tour.FRONT), "the middle shows " + colours.middle);
        assert.ok(tour.share(colours, "Harbour") > 0.9, JSON.stringify(colours));
        assert.deepEqual(faults, []);
        assert.equal(await tab.$eval("#qm-status", (bar) => bar.textContent.trim()), "");
        await tab.close();
      });

      test("a drag across the scene viewer turns the view", async () => {
        const tab = await tour.open(browser, url());
        const area = await tour.box(tab, tour.VIEWER);
        const y = area.y + area.height * 0.3;
        await tab.mouse.move(area.x + area.width * 0.85, y);
        await tab.mouse.down();
        await tab.mouse.move(area.x + area.width * 0.15, y, { steps: 20 });
        // The view turns while the button is held, as long as a user's drag lasts; a
        // driver may send all the moves within one frame.
        await new Promise((done) => setTimeout(done, 300));
        await tab.mouse.up();
        await tab.waitForFunction(() => new Promise((done) =>
          requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
        const colours = await tour.viewerColours(tab);
        assert.ok(!tour.near(colours.middle, tour.FRONT), "the middle still shows the front");
        assert.ok(tour.share(colours, "Harbour") > 0.9, JSON.stringify(colours));
        assert.equal(await tab.evaluate(() => document.body.dataset.qmScene), "Harbour");
        assert.deepEqual(tab.faults, []);
        await tab.close();
      });

      for (const [what, find, target] of SWITCHES) {
        test("clicking " + what + " shows " + target, async () => {
          const tab = await tour.open(browser, url());
          const { x, y, width, height } = await find(tab);
          await tab.mouse.click(x + width / 2, y + height / 2);
          await tour.waitScene(tab, target);
          const colours = await tour.viewerColours(tab);
          assert.ok(tour.share(colours, target) > 0.9, JSON.stringify(colours));
          assert.deepEqual(tab.faults, []);
          await tab.close();
        });
      }

      test("the hotspot shows its picture of the language chosen in the right-click menu", async () => {
        const tab = await tour.open(browser, url());
        const spot = await tour.box(tab, '[data-qm-name="ToGarden"]');
        const middle = [spot.x + spot.width / 2, spot.y + spot.height / 2];
        const colour = async () => (await tour.pixelsAt(tab, [middle]))[0];
        // Its own picture until its English one has loaded.
        await tab.waitForFunction((x, y) => document.elementFromPoint(x, y).src.includes("english"),
                                  { timeout: 5000 }, ...middle);
        assert.ok(tour.near(await colour(), ENGLISH), "English first: " + await colour());
        await tab.mouse.click(middle[0] + 200, middle[1] + 100, { button: "right" });
        await tab.waitForSelector(".qm-menu.qm-open");
        const entries = await tab.$$eval(".qm-menu-entry", (items) => items.map((item) => item.textContent));
        assert.deepEqual(entries.slice(-2), ["english", "france"]);
        await (await tab.$$(".qm-menu-entry")).at(-1).click();
        await tab.mouse.move(middle[0] + 200, middle[1] + 100);
        assert.ok(tour.near(await colour(), FRENCH), "French after the switch: " + await colour());
        assert.deepEqual(tab.faults, []);
        await tab.close();
      });

      test("a right click on the panorama opens the menu with its entry", async () => {
        const tab = await tour.open(browser, url());
        const area = await tour.box(tab, tour.VIEWER);
        await tab.mouse.click(area.x + area.width * 0.2, area.y + area.height * 0.7,
                              { button: "right" });
        await tab.waitForFunction((entry) => Array.from(document.querySelectorAll("body *"))
          .some((element) => element.textContent.trim() === entry &&
                element.getClientRects().length > 0), { timeout: 5000 }, ENTRY);
        assert.deepEqual(tab.faults, []);
        await tab.close();
      });
    });
  }

  for (const [what, change, act, line] of FAULTS) {
    test("with " + what + " shows the rest and one line in the status bar", async () => {
      const folder = tour.copyTour();
      change(folder);
      const tab = await browser.newPage();
      await tab.setViewport({ width: 1024, height: 700 });
      const faults = tour.watchFaults(tab);
      await tab.goto(pathToFileURL(tour.page(folder)).href, { waitUntil: "load" });
      await tab.waitForFunction(() => document.body.dataset.qmState === "ready",
                                { timeout: 15000 });
      if (act)
        await act(tab);
      await tab.waitForSelector("#qm-status", { visible: true, timeout: 5000 });
      const lines = await tour.statusLines(tab);
      assert.equal(lines.length, 1, lines.join("\n"));
      assert.match(lines[0], line);
      const colours = await tour.viewerColours(tab);
      assert.ok(tour.near(colours.middle, tour.FRONT), "the middle shows " + colours.middle);
      assert.ok(await tab.$(THUMBNAIL("Garden")), "the thumbnail strip shows");
      assert.deepEqual(faults, []);
      await tab.close();
      fs.rmSync(path.dirname(folder), { recursive: true, force: true });
    });
  }
});
