"use strict";
// The whole player in a headless browser, from disk without the file-access flag: a tour of
// one scene with a map viewer, a radar of that scene, a button that opens a popup window
// whose own button closes it, widgets with pictures per language, a toggle button, and
// buttons that move and zoom the map and show the help.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const tour = require("./tour.js");
const { pixelsAt: pixels } = tour;

const RESOURCE = path.join(__dirname, "..", "..", "..", "data", "resource");
const SIZE = { width: 800, height: 600 };
const MAP = [240, 220, 40];
const FAR = [40, 200, 40];
const SECTOR = [200, 0, 0];
const POPUP = [20, 40, 200];
const TEXT = [230, 120, 200];
const ENGLISH = [200, 60, 20];
const HINT = [250, 150, 0];
const SPOT_HINT = [90, 200, 250];
const TIP = [120, 0, 160];
const VISITED = [255, 0, 255];
const FRENCH = [20, 160, 160];
const SPANISH = [240, 240, 0];
// The radar stands at the map viewer's (150, 100); the viewer sits at (10, 10).
const RADAR = { x: 160, y: 110 };

let browser;
let folder;

// The publisher's scrambling of config.js, the inverse of what the player undoes.
const BLOCK = 26;
const KEY = [3, 10, 17, 24, 5, 12, 19, 0, 7, 14, 21, 2, 9, 16, 23, 4, 11, 18, 25, 6, 13, 20, 1, 8, 15, 22];
function scramble(xml) {
  const bytes = Buffer.from(xml, "utf8");
  const out = Buffer.from(bytes);
  let permuted = 0;
  while (permuted < bytes.length - BLOCK) permuted += BLOCK;
  for (let start = 0; start < permuted; start += BLOCK) {
    for (let k = 0; k < BLOCK; k += 1) out[start + k] = bytes[start + KEY[k]];
  }
  return out.toString("latin1");
}

function el(name, content) {
  return "<" + name + ">" + content + "</" + name + ">";
}

function widget(kind, name, z, location, bounds, inner) {
  return el(kind, el("className", kind) + el("name", name) + el("alpha", 100) + el("zOrder", z) +
    el("location", location) + el("bounds", bounds) + inner);
}

// Pictures per language, each in the colour of its language. Spanish has but one, the
// button's text: its other pictures are named and missing, as the publisher names pictures
// it never drew.
function languages(pictures, owner = "") {
  return el("multilanguage", ["english", "france", "spanish"].map((language) => el(language,
    pictures.map((key) => el(key, "multilanguage/" + language + "/" + (language === "spanish" ? owner : "") + key +
      ".png")).join(""))).join("") + el("german", ""));
}

function button(name, z, bounds, picture, action) {
  return widget("QMButton", name, z, 0, bounds, el("normalText", picture) + el("overText", "") +
    el("pressText", "") + el("hint", "") + el("action", action));
}

const CONFIG = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root>" +
  el("System", el("isMainWindowFullScreen", "false") + el("isEnabledMouseWheel", "true") +
    el("bgSound", "sounds/tour.wav") + el("soundLoop", "true") +
    el("MultiLanguageZip", ["english", "france", "spanish"].map((language) =>
      el(language, el("resZipPath", "multilanguage/" + language + ".zip"))).join(""))) +
  el("QMMainWindow", el("className", "QMMainWindow") + el("name", "QMMainWindow") + el("alpha", 100) +
    el("bgColor", "255,0,0,0") + el("bgImage", "") + el("stageWidth", 800) + el("stageHeight", 600) +
    el("QMUIContainer", el("className", "QMUIContainer") + el("name", "MainWindow") +
      widget("QMSceneViewer", "SceneViewer", 0, 0, "0,0,800,600", el("bgColor", "255,0,0,0")) +
      widget("QMMapViewer", "MapViewer", 1, 0, "10,10,300,200", el("bgColor", "255,255,255,255") +
        el("borderColor", "255,0,0,0") + el("MapSizeMode", "ActualSize") + el("isShowScrollbar", "true") +
        el("isInitShow", "true") + el("DiffVisted", "true") +
        el("HScrollbar", el("className", "QMScrollBar") + el("name", "hbar") + el("alpha", 100) +
          el("ScrollBarDirection", "horizontal") + el("bgImg", "images/track.jpg") + el("barImg", "images/bar.jpg") +
          ["left", "right"].map((side, i) => el("QMScrollbarButton", el("className", "QMButton") +
            el("name", "scrollbutton" + (i + 1)) + el("alpha", 100) + el("normalImg", "images/" + side + ".jpg") +
            el("pressImg", "images/" + side + ".jpg"))).join(""))) +
      widget("QMTextArea", "About", 4, 0, "10,500,200,60", el("align", 0) + el("bgColor", "255,255,255,255") +
        el("borderColor", "255,0,0,0") + el("BoxDataSourceType", "None") +
        el("listen", el("target", "SceneViewer") + el("type", "SCENE_CHANGE")) +
        el("BoxItem", el("className", "QMStillImage") + el("dataName", "Garden") + el("image", "resources/garden.png")) +
        el("BoxItem", el("className", "QMStillImage") + el("dataName", "Hall") + el("image", "resources/hall.png"))) +
      widget("QMCompass", "Compass", 5, 0, "700,500,64,64", el("flashFile", "resources/compass.swf") +
        el("inScene", "false") + el("CompassDataSet", el("CompassData", el("sceneName", "Hall") + el("northPan", 30)))) +
      widget("QMSWFContainer", "SoundController", 6, 0, "620,500,40,40", el("path", "resources/sound.swf") +
        el("inScene", "false")) +
      widget("QMButton", "Hello", 7, 0, "700,60,80,30", el("normalText", "images/hello.png") +
        el("overText", "") + el("pressText", "") + el("hint", "") +
        el("hint", "resources/Hello_Hint.png") + languages(["normalImg", "hint"], "Hello")) +
      widget("QMButton", "Night", 9, 0, "400,10,40,30", el("normalText", "images/info.png") + el("overText", "") +
        el("pressText", "") + el("hint", "") + el("ButtonType", "Toggle") + el("action", "switchToParityScene()") +
        el("selectNormalImg", "images/dark.png") + el("selectNormalText", "images/close.png") +
        el("selhint", "resources/Night_SelHint.png") + languages(["selnormalImg", "selhint"])) +
      button("MapRight", 9, "450,10,40,30", "images/info.png", "mRight(100)") +
      button("MapOut", 9, "500,10,40,30", "images/info.png", "mZoomOut(100)") +
      button("Help", 9, "550,10,40,30", "images/info.png", "showHelp()") +
      widget("QMButton", "Info", 2, 0, "700,10,80,30", el("normalText", "images/info.png") + el("overText", "") +
        el("pressText", "") + el("hint", "resources/Info_Hint.png") + el("hintTarget", "About") +
        el("action", "openPopupWindow(InfoWindow,0,0.5,0,4,-100,-75,200,150)")) +
      widget("QMButton", "Tip", 8, 0, "500,100,80,30", el("normalText", "images/info.png") + el("overText", "") +
        el("pressText", "") + el("hint", "") +
        el("overAction", "showHidePopupWindow(Tip,-1,0,0,9,0,0,100,50,true)")) +
      el("QMUIContainer", el("className", "QMUIContainer") + el("name", "Tip") + el("alpha", 100) +
        el("zOrder", 9) + el("location", 0) + el("bounds", "0,0,100,50") + el("isInitShow", "false") +
        el("bgColor", "255," + TIP) + el("bgImgPath", "") + el("alpha", 100)) +
      el("QMUIContainer", el("className", "QMUIContainer") + el("name", "InfoWindow") + el("alpha", 100) +
        el("zOrder", 3) + el("location", 4) + el("bounds", "-100,-75,200,150") + el("isInitShow", "false") +
        el("bgColor", "255," + POPUP) + el("bgImgPath", "") + el("alpha", 100) +
        button("Close", 0, "170,0,30,30", "images/close.png", "closePopupWindow(InfoWindow,-1,0,0)")))) +
  el("SceneSet", el("Scene", el("className", "SceneNode") + el("name", "Hall") + el("SceneKind", "Cube") +
    el("pan", 0) + el("tilt", 0) + el("fov", 90) + el("minFov", 10) + el("maxFov", 120) + el("speed", 0) +
    el("map", "Plan") + el("path", "scene/hall") + el("HotspotSet",
      el("Hotspot", el("className", "QMHotspot") + el("name", "Spot") + el("alpha", 100) +
        el("bounds", "180,0,40,40") + el("normalImg", "hall_hs/spot.png") + el("overImg", "") + el("pressImg", "") +
        el("hint", "") + el("isInitShow", "true") + languages(["normalImg", "overImg", "pressImg"])) +
      el("QMCustomHotspot", el("className", "QMCustomHotspot") + el("name", "Door") + el("alpha", 100) +
        el("points", "140,-10_150,-10_150,10_140,10") + ["normal", "over", "press"].map((look) =>
          el(look + "Color", "0,0,0,0") + el(look + "BorderColor", "0,0,0,0")).join("") + el("textImg", "") +
        el("multilanguage", el("english", el("Text", "Door")) + el("france", el("Text", "Porte"))) +
        languages(["normalImg"])))) +
    el("Scene", el("className", "SceneNode") + el("name", "Garden") + el("SceneKind", "Cube") +
      el("pan", 0) + el("tilt", 0) + el("fov", 90) + el("minFov", 10) + el("maxFov", 120) + el("speed", 0) +
      el("map", "Plan") + el("path", "scene/hall") + el("HotspotSet", ""))) +
  el("MapSet", el("Map", el("className", "MapNode") + el("name", "Plan") + el("MapEffectType", "None") +
    el("effectTime", 0) + el("mapImg", "map/plan.png") + el("mapWidth", 600) + el("mapHeight", 200) +
    el("ItemSet", el("Hotspot", el("className", "QMHotspot") + el("name", "ToGarden") + el("alpha", 100) +
      el("zOrder", 0) + el("bounds", "20,140,30,30") + el("isInitShow", "true") +
      el("normalImg", "plan/garden_Normal.png") + el("pressImg", "plan/garden_Press.png") + el("overImg", "") +
      el("hint", "plan/ToGarden_hint.png") + el("action", "switchToScene(Garden,0,0,0,,0,0,0,0,0,0,0,,,)")) +
      el("Radar", el("className", "QMRadar") + el("name", "Radar0") + el("alpha", 100) +
      el("x", "150.000000") + el("y", "100.000000") + el("scanBounds", "-60,-60,120,120") +
      el("hotBounds", "-10,-10,20,20") + el("borderColor", "255," + SECTOR) + el("transparence", 0) +
      el("pan", "0.000000") + el("tilt", "0.000000") + el("fov", "90.000000") + el("initAngle", "90.000000") +
      el("correspondPan", "0.000000") + el("scene", "Hall") + el("raderShape", "Ellipse") +
      el("rangAngle", "90.000000") + el("normalImg", "plan/radar.png") + el("pressImg", "") +
      el("overImg", "") + el("hint", "plan/Radar0_hint.png") + languages(["hint"]))) + el("zipPath", ""))) +
  "</Root>";

async function picture(page, file, size, colour) {
  await page.setViewport(size);
  await page.setContent("<body style='margin:0;background:rgb(" + colour + ")'></body>");
  fs.mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
  fs.writeFileSync(path.join(folder, file), await page.screenshot({ type: file.endsWith(".png") ? "png" : "jpeg" }));
}

// One second of 8-bit mono silence.
function silence() {
  const rate = 8000;
  const header = Buffer.alloc(44);
  header.write("RIFF", 0);
  header.writeUInt32LE(36 + rate, 4);
  header.write("WAVEfmt ", 8);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);
  header.writeUInt16LE(1, 22);
  header.writeUInt32LE(rate, 24);
  header.writeUInt32LE(rate, 28);
  header.writeUInt16LE(1, 32);
  header.writeUInt16LE(8, 34);
  header.write("data", 36);
  header.writeUInt32LE(rate, 40);
  return Buffer.concat([header, Buffer.alloc(rate, 128)]);
}

test.before(async () => {
  browser = await tour.launch();
  folder = fs.mkdtempSync(path.join(os.tmpdir(), "qm-map-"));
  fs.mkdirSync(path.join(folder, "javascript"));
  fs.mkdirSync(path.join(folder, "style"));
  for (const file of ["load.js", "qm-config.js", "qm-pano.js", "qm-skin.js", "qm-actions.js"]) {
    fs.copyFileSync(path.join(RESOURCE, file), path.join(folder, "javascript", file));
  }
  fs.copyFileSync(path.join(RESOURCE, "qm.css"), path.join(folder, "style", "qm.css"));
  fs.writeFileSync(path.join(folder, "index.html"), "<!DOCTYPE html><html><head><meta charset=\"utf-8\">" +
    "<link rel=\"stylesheet\" href=\"style/qm.css\"><script src=\"javascript/load.js\"></script></head><body></body></html>");
  fs.writeFileSync(path.join(folder, "config.js"), "var config = " + JSON.stringify(scramble(CONFIG)) + ";\n");
  const page = await browser.newPage();
  for (let k = 0; k < 6; k += 1) {
    for (const device of ["Pc", "Ipad", "Iphone"]) {
      await picture(page, "scene/hall/" + device + "/hall_" + k + ".jpg", { width: 64, height: 64 }, [90, 90, 90]);
    }
  }
  // The map's left half in one colour, its right half, beyond the viewer, in another.
  await page.setViewport({ width: 600, height: 200 });
  await page.setContent("<body style='margin:0;display:flex'><div style='width:300px;height:200px;background:rgb(" +
    MAP + ")'></div><div style='width:300px;height:200px;background:rgb(" + FAR + ")'></div></body>");
  fs.mkdirSync(path.join(folder, "map"), { recursive: true });
  fs.writeFileSync(path.join(folder, "map", "plan.png"), await page.screenshot({ type: "png" }));
  for (const [file, size] of [["track", [260, 17]], ["bar", [26, 17]], ["left", [18, 17]], ["right", [18, 17]]]) {
    await picture(page, "images/" + file + ".jpg", { width: size[0], height: size[1] }, [100, 100, 100]);
  }
  await picture(page, "map/plan/garden_Normal.png", { width: 30, height: 30 }, [0, 0, 0]);
  await picture(page, "map/plan/garden_Press.png", { width: 30, height: 30 }, VISITED);
  await picture(page, "map/plan/radar.png", { width: 8, height: 8 }, [0, 0, 0]);
  // The publish copies a map hotspot's hint beside its pictures in the map's folder.
  await picture(page, "map/plan/ToGarden_hint.png", { width: 40, height: 20 }, SPOT_HINT);
  await picture(page, "images/info.png", { width: 80, height: 30 }, [0, 160, 0]);
  await picture(page, "images/close.png", { width: 30, height: 30 }, [250, 250, 250]);
  await picture(page, "resources/hall.png", { width: 100, height: 40 }, TEXT);
  await picture(page, "resources/Info_Hint.png", { width: 100, height: 40 }, HINT);
  await picture(page, "images/hello.png", { width: 80, height: 30 }, [128, 128, 128]);
  await picture(page, "resources/Hello_Hint.png", { width: 30, height: 20 }, [0, 0, 0]);
  await picture(page, "images/dark.png", { width: 40, height: 30 }, [0, 0, 0]);
  await picture(page, "resources/Night_SelHint.png", { width: 30, height: 20 }, [0, 0, 0]);
  await picture(page, "scene/hall_hs/spot.png", { width: 40, height: 40 }, [0, 0, 0]);
  await picture(page, "multilanguage/spanish/HellonormalImg.png", { width: 30, height: 20 }, SPANISH);
  for (const [language, colour] of [["english", ENGLISH], ["france", FRENCH]]) {
    for (const key of ["normalImg", "overImg", "pressImg", "hint", "selnormalImg", "selhint"]) {
      await picture(page, "multilanguage/" + language + "/" + key + ".png", { width: 30, height: 20 }, colour);
    }
  }
  await picture(page, "resources/garden.png", { width: 100, height: 40 }, [0, 0, 0]);
  for (const module of ["compass", "sound"]) {
    fs.cpSync(path.join(RESOURCE, module), path.join(folder, "resources", module), { recursive: true });
  }
  fs.mkdirSync(path.join(folder, "sounds"));
  fs.writeFileSync(path.join(folder, "sounds", "tour.wav"), silence());
  await page.close();
});

test.after(async () => {
  await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

async function openTour() {
  const page = await browser.newPage();
  const errors = tour.watchFaults(page);
  // Every sound or movie the player starts, to look at afterwards.
  await page.evaluateOnNewDocument(() => {
    window.qmMedia = [];
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      if (!window.qmMedia.includes(this)) window.qmMedia.push(this);
      return play.call(this);
    };
  });
  await page.setViewport(SIZE);
  await page.goto("file://" + path.join(folder, "index.html"));
  await page.waitForFunction(() => document.body.dataset.qmScene === "Hall", { timeout: 10000 });
  await settle(page);
  return { page, errors };
}

async function settle(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

function near(actual, expected) {
  return Math.max(...actual.map((v, i) => Math.abs(v - expected[i]))) <= 40;
}

// The middle of the arc of ring points, 40 pixels round the radar, that show the sector
// (degrees counter-clockwise from the map's right).
async function sectorMiddle(page) {
  const angles = [];
  for (let a = 0; a < 360; a += 5) angles.push(a);
  const seen = await pixels(page, angles.map((a) => [RADAR.x + 40 * Math.cos(a * Math.PI / 180),
                                                     RADAR.y - 40 * Math.sin(a * Math.PI / 180)]));
  const hits = angles.filter((a, i) => near(seen[i], SECTOR));
  assert.ok(hits.length > 0, "the sector shows");
  const x = hits.reduce((sum, a) => sum + Math.cos(a * Math.PI / 180), 0);
  const y = hits.reduce((sum, a) => sum + Math.sin(a * Math.PI / 180), 0);
  return { middle: Math.atan2(y, x) * 180 / Math.PI, width: hits.length * 5 };
}

test("the map viewer shows its map and the radar's sector, which turns with a drag of the panorama", async () => {
  const { page, errors } = await openTour();
  const [map, outside] = await pixels(page, [[290, 150], [400, 300]]);
  assert.ok(near(map, MAP), "map picture shows: " + map);
  assert.ok(!near(outside, MAP), "nothing of the map beyond its viewer: " + outside);
  const before = await sectorMiddle(page);
  assert.ok(Math.abs(before.middle - 90) <= 6, "the sector looks up the map at pan 0: " + before.middle);
  assert.ok(before.width >= 80 && before.width <= 100, "the sector is as wide as the view: " + before.width);
  // Dragging right turns the view right: the sector turns clockwise.
  await page.mouse.move(500, 400);
  await page.mouse.down();
  await page.mouse.move(650, 400, { steps: 5 });
  await new Promise((r) => setTimeout(r, 600));
  await page.mouse.up();
  await new Promise((r) => setTimeout(r, 300));
  await settle(page);
  const after = await sectorMiddle(page);
  assert.ok(after.middle < before.middle - 15, "the sector turned clockwise: " + before.middle + " -> " + after.middle);
  // The compass turned back by as much as the view turned, from the scene's north.
  const turned = await page.$eval(".qm-compass img", (img) => Number(/rotate\((-?[\d.]+)deg\)/.exec(img.style.transform)[1]));
  assert.ok(Math.abs(turned - (30 - (90 - after.middle))) <= 8, "compass at " + turned + " for a sector at " + after.middle);
  // The map is wider than its viewer: the scroll bar's right button brings its far half in.
  assert.ok(near((await pixels(page, [[290, 202]]))[0], [100, 100, 100]), "the scroll bar shows under the map");
  for (let k = 0; k < 3; k += 1) await page.mouse.click(290, 202);
  assert.ok(near((await pixels(page, [[280, 150]]))[0], FAR), "the map scrolled to its far half");
  assert.deepEqual(errors, []);
  assert.equal(await page.$eval("#qm-status", (s) => s.textContent), "");
  await page.close();
});

test("the info button opens the popup window and its close button closes it", async () => {
  const { page, errors } = await openTour();
  const centre = [400, 330];
  assert.ok(!near((await pixels(page, [centre]))[0], POPUP), "the popup starts hidden");
  await page.mouse.click(740, 25);
  // It fades in over half a second.
  const opacity = await page.$eval("[data-qm-name=InfoWindow]", (w) => Number(getComputedStyle(w).opacity));
  assert.ok(opacity < 0.9, "the popup window is fading in: " + opacity);
  await new Promise((r) => setTimeout(r, 700));
  assert.ok(near((await pixels(page, [centre]))[0], POPUP), "the popup window opened at the centre");
  await page.mouse.click(485, 240);
  await settle(page);
  assert.ok(!near((await pixels(page, [centre]))[0], POPUP), "the close button closed it");
  // A window shown while the pointer is over a button, beside it, hidden when it leaves.
  const tip = [620, 130];
  assert.ok(!near((await pixels(page, [tip]))[0], TIP), "the tip starts hidden");
  await page.mouse.move(540, 115);
  assert.ok(near((await pixels(page, [tip]))[0], TIP), "the tip shows beside its button");
  await page.mouse.move(300, 400);
  assert.ok(!near((await pixels(page, [tip]))[0], TIP), "the tip hides when the pointer leaves the button");
  assert.deepEqual(errors, []);
  await page.close();
});

test("the text area shows the shown scene's text and the hint sent to it, and the tour's sound loops until the sound controller stops it", async () => {
  const { page, errors } = await openTour();
  assert.ok(near((await pixels(page, [[60, 520]]))[0], TEXT), "the Hall text shows first in the text area");
  // The info button sends its hint to the text area while the pointer is over it.
  await page.mouse.move(740, 25);
  assert.ok(near((await pixels(page, [[60, 520]]))[0], HINT), "the button's hint shows in the text area");
  await page.mouse.move(400, 400);
  assert.ok(near((await pixels(page, [[60, 520]]))[0], TEXT), "the text is back when the pointer leaves");
  await page.mouse.click(5, 590);
  await page.waitForFunction(() => window.qmMedia.some((m) => !m.paused));
  const sound = () => page.evaluate(() => window.qmMedia.map((m) => [m.getAttribute("src"), m.loop, m.paused]));
  assert.deepEqual(await sound(), [["sounds/tour.wav", true, false]]);
  // The controller's silent look crosses out the speaker in red, in its middle.
  const silent = async () => near((await pixels(page, [[641, 520]]))[0], [214, 48, 40]);
  assert.ok(!await silent(), "the sound controller shows it plays");
  await page.mouse.click(640, 520);
  assert.deepEqual(await sound(), [["sounds/tour.wav", true, true]]);
  assert.ok(await silent(), "the sound controller shows it is silent");
  await page.mouse.click(640, 520);
  await page.waitForFunction(() => !window.qmMedia[0].paused);
  assert.ok(!await silent(), "the sound controller shows it plays again");
  assert.deepEqual(errors, []);
  assert.equal(await page.$eval("#qm-status", (s) => s.textContent), "");
  await page.close();
});

// Where each kind of widget shows its picture of the tour's language, after what brings it out.
const SPOKEN = [
  ["a button's text", async () => [740, 75]],
  ["a button's hint", async (page) => { await page.mouse.move(740, 75); return [761, 96]; }],
  ["a hotspot's picture", async (page) => middleOf(page, "[data-qm-name=Spot]")],
  ["a polygon hotspot's caption", async (page) => middleOf(page, ".qm-polygon-caption")],
  ["a radar's hint", async (page) => {
    await page.mouse.move(RADAR.x, RADAR.y);
    return [RADAR.x + 21, RADAR.y + 21];
  }],
  ["a toggle button's selected picture", async () => [420, 25]],
  ["a selected toggle button's hint", async (page) => { await page.mouse.move(420, 25); return [441, 46]; }],
];

async function middleOf(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  });
}

test("the tour starts in its first language, and choosing another one changes every widget's pictures", async () => {
  const { page, errors } = await openTour();
  // The toggle button switches to its selected look, and back, by its own call.
  await page.mouse.click(420, 25);
  assert.ok(near((await pixels(page, [[420, 25]]))[0], ENGLISH), "the toggle shows its selected look");
  await page.mouse.click(420, 25);
  assert.ok(near((await pixels(page, [[420, 25]]))[0], [0, 160, 0]), "the toggle is back to its own look");
  await page.mouse.click(420, 25);
  for (const [language, colour] of [["english", ENGLISH], ["france", FRENCH]]) {
    if (language === "france") {
      await page.mouse.click(700, 400, { button: "right" });
      await page.waitForSelector(".qm-menu.qm-open");
      const entries = await page.$$eval(".qm-menu-entry", (items) => items.map((item) =>
        [item.textContent, item.classList.contains("qm-disabled")]));
      assert.deepEqual(entries, [["english", true], ["france", false], ["spanish", false]]);
      await (await page.$$(".qm-menu-entry"))[1].click();
    }
    for (const [kind, bringOut] of SPOKEN) {
      await page.mouse.move(700, 400);
      await settle(page);
      const point = await bringOut(page);
      const seen = (await pixels(page, [point]))[0];
      assert.ok(near(seen, colour), kind + " in " + language + ": " + seen + " at " + point);
    }
  }
  assert.equal(await page.evaluate(() => document.documentElement.lang), "fr");
  // Spanish gives the button's text and nothing else: the rest keep their own pictures.
  await page.mouse.click(700, 400, { button: "right" });
  await page.waitForSelector(".qm-menu.qm-open");
  await (await page.$$(".qm-menu-entry"))[2].click();
  await page.mouse.move(700, 400);
  await settle(page);
  const seen = await pixels(page, [[740, 75], await middleOf(page, "[data-qm-name=Spot]")]);
  assert.ok(near(seen[0], SPANISH), "the button's Spanish text: " + seen[0]);
  assert.ok(near(seen[1], [0, 0, 0]), "the hotspot's own picture, with no Spanish one: " + seen[1]);
  assert.deepEqual(errors, []);
  await page.close();
});

test("the map buttons move and zoom the map, a double click shows it on the whole screen, and the help button shows the help until it is clicked", async () => {
  const cases = [
    ["mRight(100) brings the map's far half in", [470, 25], [60, 60]],
    ["mZoomOut(100) shows the whole map at half its size", [520, 25], [250, 100]],
  ];
  for (const [what, button, point] of cases) {
    const { page, errors } = await openTour();
    assert.ok(near((await pixels(page, [point]))[0], MAP), what + ": the near half first");
    await page.mouse.click(...button);
    await settle(page);
    assert.ok(near((await pixels(page, [point]))[0], FAR), what);
    assert.deepEqual(errors, []);
    await page.close();
  }
  const { page } = await openTour();
  // A double click on the map viewer shows it on the whole screen.
  await page.mouse.click(60, 60, { count: 2 });
  await page.waitForFunction(() => document.fullscreenElement &&
    document.fullscreenElement.dataset.qmName === "MapViewer", { timeout: 5000 });
  await page.evaluate(() => document.exitFullscreen());
  const help = () => page.$eval(".qm-help", (box) => (box.hidden ? "" : box.textContent)).catch(() => "");
  assert.equal(await help(), "");
  await page.mouse.click(570, 25);
  assert.match(await help(), /Drag the picture to look around/);
  await page.mouse.click(400, 300);
  assert.equal(await help(), "");
  assert.equal(await page.$eval("#qm-status", (s) => s.textContent), "");
  await page.close();
});

test("a map hotspot to a scene seen before rests on its press picture; the radar opens its scene", async () => {
  const { page, errors } = await openTour();
  const spot = [45, 165];
  assert.ok(near((await pixels(page, [spot]))[0], [0, 0, 0]), "not visited at first");
  await page.mouse.click(...spot);
  await page.waitForFunction(() => document.body.dataset.qmScene === "Garden", { timeout: 10000 });
  await page.mouse.move(400, 400);
  assert.ok(near((await pixels(page, [spot]))[0], [0, 0, 0]), "the scene shown is not marked");
  await page.mouse.click(RADAR.x, RADAR.y);
  await page.waitForFunction(() => document.body.dataset.qmScene === "Hall", { timeout: 10000 });
  await page.mouse.move(400, 400);
  assert.ok(near((await pixels(page, [spot]))[0], VISITED), "the garden, seen before, is marked");
  assert.deepEqual(errors, []);
  assert.equal(await page.$eval("#qm-status", (s) => s.textContent), "");
  await page.close();
});
