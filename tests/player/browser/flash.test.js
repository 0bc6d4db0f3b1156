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
const { PNG } = require("pngjs");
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

function readFlashConfig(folder) {
  return QMConfig.unscrambleFlash(zlib.inflateSync(fs.readFileSync(path.join(folder, "config_Harbour.bin"))));
}

// Stores the configuration as the publisher does, scrambled and compressed. The block
// key and the mixing bytes come from the player's own reader: a block of zeros shows the
// mixing, a block of its own places the key.
function writeFlashConfig(folder, xml) {
  const zeros = QMConfig.unscrambleFlashBytes(new Uint8Array(27));
  const places = QMConfig.unscrambleFlashBytes(Uint8Array.from({ length: 27 }, (_, i) => i));
  const block = 26;
  const key = Array.from({ length: block }, (_, k) => places[k] ^ zeros[k]);
  const mix = [];
  key.forEach((to, k) => { mix[to] = zeros[k]; });
  const out = tour.spreadBlocks(xml, key);
  for (let j = 0; j < out.length; ++j)
    out[j] ^= mix[j % block];
  fs.writeFileSync(path.join(folder, "config_Harbour.bin"), zlib.deflateSync(out));
}

// A spherical picture of the fixture's first scene: each direction in the colour of the
// cube face it meets, and the front face's upper right quarter (pan and tilt above 0) white.
const MARK = [250, 250, 250];
function sphere(width, height) {
  const faces = [[0, 0, -1], [1, 0, 0], [0, 0, 1], [-1, 0, 0], [0, -1, 0], [0, 1, 0]];
  const png = new PNG({ width, height });
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const pan = ((x + 0.5) / width - 0.5) * 2 * Math.PI;
      const tilt = (0.5 - (y + 0.5) / height) * Math.PI;
      // The renderer's faces have y down; pan 0 looks along z, pan grows to the right.
      const d = [-Math.sin(pan) * Math.cos(tilt), -Math.sin(tilt), Math.cos(pan) * Math.cos(tilt)];
      const dots = faces.map((c) => c[0] * d[0] + c[1] * d[1] + c[2] * d[2]);
      const face = dots.indexOf(Math.max(...dots));
      const colour = face === 2 && pan > 0 && tilt > 0 ? MARK : tour.SCENES.Harbour[face];
      png.data.set([...colour, 255], (y * width + x) * 4);
    }
  }
  return png;
}

// The first scene as a sphere, in the forms its picture is published in: the configuration's
// changes, and the files written into the scene folder.
const SPHERES = [
  ["one picture", [], (scenes) => {
    fs.writeFileSync(path.join(scenes, "harbour.png"), PNG.sync.write(sphere(512, 256)));
  }],
  ["tiles of 512 pixels", [["<sceneBlock>-1</sceneBlock>", "<sceneBlock>0</sceneBlock>"],
                           ["<detailInfo>800,600,384</detailInfo>", "<detailInfo>1024,512,512</detailInfo>"]],
   (scenes) => {
     const whole = sphere(1024, 512);
     fs.mkdirSync(path.join(scenes, "harbour"));
     for (const column of [0, 1]) {
       const tile = new PNG({ width: 512, height: 512 });
       PNG.bitblt(whole, tile, column * 512, 0, 512, 512, 0, 0);
       fs.writeFileSync(path.join(scenes, "harbour", "0_0_0_" + column + ".jpg"), PNG.sync.write(tile));
     }
   }],
];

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

  for (const [form, changes, write] of SPHERES) {
    test("a spherical scene published as " + form + " is drawn with its centre column ahead, pan to the right and tilt up", async (t) => {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), "qm-sphere-"));
      t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
      fs.cpSync(tour.publishedFlashTour(), folder, { recursive: true });
      let xml = readFlashConfig(folder).replace("<SceneKind>Cube</SceneKind>", "<SceneKind>Sphere</SceneKind>")
        .replace("<vtEncrypt>true</vtEncrypt>", "<vtEncrypt>false</vtEncrypt>");
      for (const [from, to] of changes)
        xml = xml.replace(from, to);
      writeFlashConfig(folder, xml);
      write(path.join(folder, "scene"));
      const own = await tour.serve(folder);
      t.after(() => own.stop());
      const tab = await tour.open(browser, own.url + path.basename(tour.flashPage(folder)));
      const colours = await tour.viewerColours(tab);
      // The grid's second and seventh rows and columns: upper left, upper right, lower right.
      const at = (row, column) => colours[(row - 1) * 8 + column - 1];
      assert.ok(tour.near(colours.middle, tour.FRONT) || tour.near(colours.middle, MARK), String(colours.middle));
      assert.ok(tour.near(at(2, 7), MARK), "upper right " + at(2, 7));
      assert.ok(tour.near(at(2, 2), tour.FRONT), "upper left " + at(2, 2));
      assert.ok(tour.near(at(7, 7), tour.FRONT), "lower right " + at(7, 7));
      assert.deepEqual(tab.faults, []);
      await tab.close();
    });
  }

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
      const faults = tour.watchFaults(tab);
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
