// The fixture tour in the Flash form, as the suite published it: its page starts the HTML5
// player on the compressed, scrambled configuration when served over HTTP, and says in one
// line what to do instead where it cannot.
"use strict";

const { after, before, describe, test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const zlib = require("node:zlib");
const { pathToFileURL } = require("node:url");
const { DOMParser } = require("@xmldom/xmldom");
const QMConfig = require("../../../data/resource/qm-config.js");
const tour = require("./tour.js");

// Pages written beside the tour's own, each with one thing a browser cannot start from.
function pageWith(folder, name, iniFile) {
  const original = fs.readFileSync(tour.flashPage(tour.publishedFlashTour()), "utf8");
  const changed = original.replace(/so\.addVariable\("iniFile", "[^"]*"\)/,
                                   'so.addVariable("iniFile", "' + iniFile + '")');
  assert.notEqual(changed, original);
  fs.writeFileSync(path.join(folder, name), changed);
  return name;
}

describe("the published Flash tour", () => {
  let browser;
  let server;
  let copy;
  before(async () => {
    browser = await tour.launch();
    server = await tour.serve(tour.publishedFlashTour());
    copy = fs.mkdtempSync(path.join(os.tmpdir(), "qm-flash-"));
    fs.cpSync(tour.publishedFlashTour(), copy, { recursive: true });
    fs.writeFileSync(path.join(copy, "broken.bin"), Buffer.from("not a zlib stream"));
  });
  after(async () => {
    if (browser)
      await browser.close();
    if (server)
      server.stop();
    if (copy)
      fs.rmSync(copy, { recursive: true, force: true });
  });

  test("its configuration is the player's tree once inflated and unscrambled", () => {
    const folder = tour.publishedFlashTour();
    const bin = fs.readdirSync(folder).find((name) => /^config_.*\.bin$/.test(name));
    const text = QMConfig.unscrambleFlash(zlib.inflateSync(fs.readFileSync(path.join(folder, bin))));
    const root = QMConfig.parse(text, DOMParser);
    const scenes = root.child("SceneSet").children("Scene").map((scene) => scene.string("name"));
    assert.deepEqual(scenes, ["Harbour", "Garden", "Cellar"]);
  });

  test("served over HTTP, its page shows the first scene through the HTML5 player", async () => {
    const url = server.url + encodeURIComponent(path.basename(tour.flashPage(tour.publishedFlashTour())));
    const tab = await tour.open(browser, url);
    assert.equal(await tab.evaluate(() => document.body.dataset.qmScene), "Harbour");
    const colours = await tour.viewerColours(tab);
    assert.ok(tour.near(colours.middle, tour.FRONT), "the middle shows " + colours.middle);
    assert.ok(tour.share(colours, "Harbour") > 0.9, JSON.stringify(colours));
    // A click on the hotspot goes on to the next scene.
    await tour.clickOn(tab, '[data-qm-name="ToGarden"]');
    await tour.waitScene(tab, "Garden");
    assert.ok(tour.share(await tour.viewerColours(tab), "Garden") > 0.9);
    assert.deepEqual(tab.faults, []);
    await tab.close();
  });

  // Where the page cannot start the player: the page, whether it is served, and the line.
  const CANNOT = [
    ["opened from disk", () => path.basename(tour.flashPage(copy)), false,
     /open the tour's HTML5 form instead, or put this folder on a web server/],
    ["for a single SWF file, whose movie holds the configuration",
     () => pageWith(copy, "single.html", ""), false,
     /one SWF file, which browsers no longer play: publish it in the HTML5 form/],
    ["served with a configuration that is no zlib stream",
     () => pageWith(copy, "broken.html", "broken.bin"), true, /^The tour cannot start: /],
  ];
  for (const [what, makePage, served, line] of CANNOT) {
    test(what + ", its page says in one line what to do instead", async (t) => {
      const name = makePage();
      let address = pathToFileURL(path.join(copy, name)).href;
      if (served) {
        const own = await tour.serve(copy);
        t.after(() => own.stop());
        address = own.url + name;
      }
      const tab = await browser.newPage();
      const faults = [];
      tab.on("pageerror", (error) => faults.push(String(error)));
      await tab.goto(address, { waitUntil: "load" });
      const said = await tab.waitForSelector("#qm-instead", { visible: true, timeout: 10000 });
      const text = await said.evaluate((element) => element.innerText);
      assert.equal(text.split("\n").length, 1, text);
      assert.match(text, line);
      assert.equal(await tab.evaluate(() => document.body.dataset.qmState), undefined);
      assert.deepEqual(faults, []);
      await tab.close();
    });
  }
});
