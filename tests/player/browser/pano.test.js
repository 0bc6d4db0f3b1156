"use strict";
// The panorama renderer in a headless browser, from disk without the file-access flag: a
// cube of six faces of distinct colours, each with a white top-left quarter that shows
// which way up and round the face is drawn.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const tour = require("./tour.js");
const { pixelsAt: pixels, settle } = tour;

const RESOURCE = path.join(__dirname, "..", "..", "..", "data", "resource");
const COLOURS = [[220, 30, 30], [30, 180, 30], [30, 60, 220], [230, 200, 20], [200, 40, 200], [20, 200, 210]];
const WHITE = [255, 255, 255];
const BANDS = [[250, 140, 140], [140, 230, 140], [240, 230, 120], [140, 160, 250]];
const SIZE = { width: 800, height: 500 };
const CX = SIZE.width / 2;
const CY = SIZE.height / 2;
const RAD = Math.PI / 180;

let browser;
let folder;

function sceneXml(name, extra, folder = "scene/cube") {
  return "<Scene><name>" + name + "</name><SceneKind>Cube</SceneKind><path>" + folder + "</path>" +
    "<pan>0</pan><tilt>0</tilt><fov>90</fov><minFov>10</minFov><maxFov>120</maxFov>" +
    (extra || "") + "</Scene>";
}

async function writeFaces(dir) {
  const page = await browser.newPage();
  await page.setViewport({ width: 128, height: 128 });
  for (const device of ["Pc", "Ipad", "Iphone"]) {
    fs.mkdirSync(path.join(dir, "scene", "cube", device), { recursive: true });
  }
  for (let k = 0; k < 6; k += 1) {
    await page.setContent("<body style='margin:0;background:rgb(" + COLOURS[k] + ")'>" +
      "<div style='width:64px;height:64px;background:#fff'></div></body>");
    const jpeg = await page.screenshot({ type: "jpeg", quality: 95 });
    for (const device of ["Pc", "Ipad", "Iphone"]) {
      fs.writeFileSync(path.join(dir, "scene", "cube", device, "cube_" + k + ".jpg"), jpeg);
    }
  }
  // A cylinder of four bands, left to right, crossed by a white line at a quarter of its height.
  await page.setViewport({ width: 1024, height: 256 });
  await page.setContent("<body style='margin:0;display:flex'>" + BANDS.map((c) =>
    "<div style='width:256px;height:256px;background:rgb(" + c + ")'><div style='height:62px'></div>" +
    "<div style='height:4px;background:#fff'></div></div>").join("") + "</body>");
  const strip = await page.screenshot({ type: "jpeg", quality: 95 });
  for (const device of ["Pc", "Ipad", "Iphone"]) {
    fs.mkdirSync(path.join(dir, "scene", "band", device), { recursive: true });
    fs.writeFileSync(path.join(dir, "scene", "band", device, "band.jpg"), strip);
  }
  await page.close();
}

// Pictures drawn by the browser, one JPEG in every device folder of `folder`: its name and
// the device folders follow the scene's path, as the publisher writes them.
async function writePictures(folder, pictures) {
  const page = await browser.newPage();
  const base = path.basename(folder);
  for (const device of ["Pc", "Ipad", "Iphone"])
    fs.mkdirSync(path.join(folder, device), { recursive: true });
  for (const { name, width, height, colours } of pictures) {
    const data = await page.evaluate((width, height, colours) => {
      const canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext("2d");
      colours.forEach((colour, i) => {
        context.fillStyle = "rgb(" + colour + ")";
        context.fillRect((i * width) / colours.length, 0, width / colours.length + 1, height);
      });
      return canvas.toDataURL("image/jpeg", 0.9).split(",")[1];
    }, width, height, colours);
    for (const device of ["Pc", "Ipad", "Iphone"])
      fs.writeFileSync(path.join(folder, device, base + name + ".jpg"), Buffer.from(data, "base64"));
  }
  await page.close();
}

test.before(async () => {
  browser = await tour.launch();
  folder = fs.mkdtempSync(path.join(os.tmpdir(), "qm-pano-"));
  fs.mkdirSync(path.join(folder, "javascript"));
  for (const file of ["qm-config.js", "qm-pano.js"]) {
    fs.copyFileSync(path.join(RESOURCE, file), path.join(folder, "javascript", file));
  }
  fs.writeFileSync(path.join(folder, "index.html"), `<!DOCTYPE html>
<html><head><style>html,body{margin:0;height:100%;overflow:hidden}#viewer{position:absolute;inset:0;background:#000}</style>
<script src="javascript/qm-config.js"></script><script src="javascript/qm-pano.js"></script></head>
<body><div id="viewer"></div><script>
  window.statusLines = [];
  window.pano = new QMPano(document.getElementById("viewer"), { status: (line) => statusLines.push(line) });
  window.loadScene = (xml) => new Promise((resolve) => pano.load(QMConfig.parse("<Root>" + xml + "</Root>").child("Scene"), { onReady: resolve }));
</script></body></html>`);
  await writeFaces(folder);
});

test.after(async () => {
  await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

async function openTour(viewport) {
  const page = await browser.newPage();
  const errors = tour.watchFaults(page);
  const requested = [];
  page.on("request", (request) => requested.push(request.url()));
  await page.setViewport(viewport || SIZE);
  await page.goto("file://" + path.join(folder, "index.html"));
  return { page, errors, requested };
}

// The share of the view where the viewer's own background shows through.
function backgroundShare(page) {
  return tour.backgroundShare(page, "#viewer");
}

function near(actual, expected, what) {
  const off = Math.max(...actual.map((v, i) => Math.abs(v - expected[i])));
  assert.ok(off <= 40, what + ": " + actual + " is not near " + expected);
}

test("the view's centre shows the face the editor's canvas shows, the right way up and round", async () => {
  const { page, errors } = await openTour();
  await page.evaluate((xml) => loadScene(xml), sceneXml("Cube"));
  const { width: w, height: h } = SIZE;
  // [pan, tilt, face, where the face's white top-left quarter shows on screen]
  const cases = [
    [0, 0, 2, "top-left"],
    [90, 0, 3, "top-left"],
    [180, 0, 0, "top-left"],
    [-90, 0, 1, "top-left"],
    [270, 0, 1, "top-left"],
    [0, 90, 4, "bottom-right"],
    [0, -90, 5, "bottom-right"],
  ];
  // Points a little off the centre, away from the white quarter, and towards it.
  const away = { "top-left": [w / 2 + 20, h / 2 + 20], "bottom-right": [w / 2 - 20, h / 2 - 20] };
  const corners = { "top-left": [w * 0.3, h * 0.3], "bottom-right": [w * 0.7, h * 0.7] };
  const opposite = { "top-left": [w * 0.7, h * 0.7], "bottom-right": [w * 0.3, h * 0.3] };
  for (const [pan, tilt, face, white] of cases) {
    await page.evaluate((v) => pano.setView(v), { pan, tilt, fov: 90 });
    await settle(page);
    const [centre, marked, other] = await pixels(page, [away[white], corners[white], opposite[white]]);
    const what = "pan " + pan + " tilt " + tilt;
    near(centre, COLOURS[face], what + ", centre");
    near(marked, WHITE, what + ", " + white);
    near(other, COLOURS[face], what + ", opposite corner");
  }
  assert.deepEqual(errors, []);
  assert.equal(await page.evaluate(() => document.body.dataset.qmScene), "Cube");
  assert.equal(await page.evaluate(() => performance.getEntriesByName("qm-first-frame").length), 1);
  await page.close();
});

test("dragging right turns the view right, as in the editor, and the faces leave no gap", async () => {
  const { page } = await openTour();
  await page.evaluate((xml) => loadScene(xml), sceneXml("Cube"));
  await page.mouse.move(CX, CY);
  await page.mouse.down();
  await page.mouse.move(CX + 80, CY, { steps: 4 });
  await page.waitForFunction(() => pano.view().pan > 60);
  await page.mouse.up();
  const pan = await page.evaluate(() => pano.view().pan);
  assert.ok(pan > 60 && pan < 120, "pan " + pan);
  await settle(page);
  const [centre] = await pixels(page, [[CX + 20, CY + 20]]);
  near(centre, COLOURS[3], "after the drag");

  // Across views that show edges and corners, nothing is left unpainted but the
  // anti-aliased edges themselves.
  const views = [[45, 35, 120], [100, -50, 60], [-135, 80, 90], [-45, -85, 110], [44.9, 0, 10], [225, -40, 100]];
  for (const [pan, tilt, fov] of views) {
    await page.evaluate((v) => pano.setView(v), { pan, tilt, fov });
    await settle(page);
    const share = await backgroundShare(page);
    assert.ok(share < 0.0002, "pan " + pan + " tilt " + tilt + " fov " + fov + ": " + share + " of the view shows the background");
  }
  await page.close();
});

// Views across the cube's seams and towards both poles, each at a narrow, a middle and a
// wide field of view; a cylinder's views are kept inside its band.
const SEAM_VIEWS = [[0, -40], [30, 40], [0, 80], [30, -80]];
const BAND_VIEWS = [[0, -50], [30, 50]];
const FOVS = [60, 90, 120];

// Firefox left out or clipped large faces and tall strips where they reached far out of the
// view or behind the eye, and smoothed their seams until the background showed through.
test("faces of 1024 to 4096 pixels and a cylinder 2000 pixels tall are drawn whole at every view", async () => {
  const cases = [];
  for (const side of [1024, 2048, 4096]) {
    await writePictures(path.join(folder, "scene", "solid" + side), COLOURS.map((colour, k) =>
      ({ name: "_" + k, width: side, height: side, colours: [colour] })));
    cases.push([side + "-pixel faces", sceneXml("Solid" + side, "", "scene/solid" + side), SEAM_VIEWS]);
  }
  await writePictures(path.join(folder, "scene", "tall"), [{ name: "", width: 2000, height: 2000, colours: BANDS }]);
  cases.push(["a cylinder 2000 pixels tall", "<Scene><name>Tall</name><SceneKind>Cylindrical</SceneKind>" +
    "<path>scene/tall</path></Scene>", BAND_VIEWS]);
  const { page, errors } = await openTour();
  for (const [what, xml, views] of cases) {
    await page.evaluate((scene) => loadScene(scene), xml);
    // Large faces are drawn once they are decoded.
    await page.evaluate(() => Promise.all(Array.from(document.querySelectorAll(".qm-pano img"),
      (face) => face.decode().catch(() => {}))));
    for (const [pan, tilt] of views) {
      for (const fov of FOVS) {
        await page.evaluate((v) => pano.setView(v), { pan, tilt, fov });
        const share = await backgroundShare(page);
        assert.ok(share < 0.001, what + " at pan " + pan + " tilt " + tilt + " fov " + fov + ": " + share +
          " of the view shows the background");
      }
    }
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test("a hotspot sits at its pan and tilt, follows the view, hides behind it, and takes its own clicks", async () => {
  const { page } = await openTour();
  await page.evaluate((xml) => loadScene(xml), sceneXml("Cube"));
  const placed = await page.evaluate(() => {
    const spot = document.createElement("button");
    spot.style.cssText = "width:40px;height:40px;background:#000;border:0";
    spot.addEventListener("click", () => { window.clicked = (window.clicked || 0) + 1; });
    pano.addSpot(spot, 210, 10);
    window.spot = spot;
    const at = () => {
      const r = spot.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2, shown: getComputedStyle(spot).visibility === "visible" };
    };
    pano.setView({ pan: 0, tilt: 0, fov: 90 });
    return new Promise((resolve) => requestAnimationFrame(() => {
      const first = at();
      const expected = pano.project(210, 10);
      pano.setView({ pan: 180, tilt: 0, fov: 90 });
      requestAnimationFrame(() => resolve({ first, expected, behind: at() }));
    }));
  });
  // The published pan 210 is the view's pan 30: right of the centre, tilt 10 above it.
  assert.ok(placed.first.shown && placed.first.x > CX && placed.first.y < CY, JSON.stringify(placed));
  assert.ok(Math.abs(placed.first.x - placed.expected.x) < 1 && Math.abs(placed.first.y - placed.expected.y) < 1);
  assert.equal(placed.behind.shown, false);

  await page.evaluate(() => pano.setView({ pan: 0, tilt: 0, fov: 90 }));
  await settle(page);
  await page.mouse.click(placed.first.x, placed.first.y);
  await settle(page);
  assert.equal(await page.evaluate(() => window.clicked), 1);
  assert.equal(await page.evaluate(() => pano.view().pan), 0);
  await page.close();
});

test("keys, the wheel and a pinch look round and zoom; auto-rotation turns by its sign and waits for a drag", async () => {
  const { page } = await openTour();
  await page.evaluate((xml) => loadScene(xml), sceneXml("Cube", "<speed>-40</speed>"));
  const view = () => page.evaluate(() => pano.view());
  const start = await view();
  await new Promise((r) => setTimeout(r, 400));
  assert.ok((await view()).pan < start.pan - 3, "a negative speed turns left");

  // Held still on the panorama, the drag stops the rotation.
  await page.mouse.move(CX, CY);
  await page.mouse.down();
  const held = await view();
  await new Promise((r) => setTimeout(r, 400));
  assert.ok(Math.abs((await view()).pan - held.pan) < 0.5, "rotation while dragging");
  await page.mouse.up();
  await page.evaluate(() => pano.autoRotate(false));

  const steps = [
    ["right arrow turns right", () => page.keyboard.down("ArrowRight"), () => page.keyboard.up("ArrowRight"), (a, b) => b.pan > a.pan + 2],
    ["up arrow looks up", () => page.keyboard.down("ArrowUp"), () => page.keyboard.up("ArrowUp"), (a, b) => b.tilt > a.tilt + 2],
    ["+ zooms in", () => page.keyboard.down("+"), () => page.keyboard.up("+"), (a, b) => b.fov < a.fov - 2],
    ["the wheel towards the screen zooms in", () => page.mouse.wheel({ deltaY: -300 }), async () => {}, (a, b) => b.fov < a.fov - 5],
    ["spreading two fingers zooms in", () => pinch(page, 60, 200), async () => {}, (a, b) => b.fov < a.fov * 0.5],
  ];
  for (const [what, press, release, moved] of steps) {
    const before = await view();
    await press();
    await new Promise((r) => setTimeout(r, 300));
    await release();
    await settle(page);
    const after = await view();
    assert.ok(moved(before, after), what + ": " + JSON.stringify([before, after]));
  }
  await page.evaluate(() => { pano.setView({ fov: 90 }); pano.setWheelZoom(false); });
  await page.mouse.wheel({ deltaY: -300 });
  await settle(page);
  assert.equal((await view()).fov, 90, "the wheel zooms when the tour allows it only");
  await page.close();
});

// Two touch points move apart from `from` to `to` pixels either side of the centre.
async function pinch(page, from, to) {
  const left = await page.touchscreen.touchStart(CX - from, CY);
  const right = await page.touchscreen.touchStart(CX + from, CY);
  for (let d = from; d <= to; d += 20) {
    await left.move(CX - d, CY);
    await right.move(CX + d, CY);
  }
  await left.end();
  await right.end();
}

test("a hotspot on a still picture sits at its published fraction of the picture", async () => {
  const { page } = await openTour();
  await page.evaluate((xml) => loadScene(xml), "<Scene><name>Flat</name><SceneKind>StillImage</SceneKind>" +
    "<path>scene/band</path></Scene>");
  const at = await page.evaluate(() => {
    const spot = document.createElement("div");
    spot.style.cssText = "width:20px;height:20px";
    pano.addSpot(spot, 0.625, 0.75);
    return new Promise((resolve) => requestAnimationFrame(() => {
      const r = spot.getBoundingClientRect();
      resolve({ x: r.left + r.width / 2, y: r.top + r.height / 2 });
    }));
  });
  // The 1024 x 256 picture fits the 800-pixel width: its pixel (640, 192) is 128 right of
  // and 64 below its centre.
  const scale = SIZE.width / 1024;
  assert.ok(Math.abs(at.x - (CX + 128 * scale)) < 1 && Math.abs(at.y - (CY + 64 * scale)) < 1, JSON.stringify(at));
  await page.close();
});

test("a cylinder, whole or partial, shows its centre column at pan 0 and never more than its picture", async () => {
  const { page } = await openTour();
  for (const hfov of [360, 180]) {
    await page.evaluate((xml) => loadScene(xml), "<Scene><name>Band</name><SceneKind>Cylindrical</SceneKind>" +
      "<path>scene/band</path><hfov>" + hfov + "</hfov><fov>60</fov></Scene>");
    await settle(page);
    const [left, right] = await pixels(page, [[CX - 40, CY], [CX + 40, CY]]);
    near(left, BANDS[1], hfov + "°, left of the centre");
    near(right, BANDS[2], hfov + "°, right of the centre");
    for (const [pan, tilt, fov] of [[170, 40, 120], [-170, -40, 90], [60, 0, 30]]) {
      await page.evaluate((v) => pano.setView(v), { pan, tilt, fov });
      await settle(page);
      const share = await backgroundShare(page);
      // The picture's own edge may meet the view's edge in one anti-aliased column.
      assert.ok(share < 0.0016, hfov + "° at " + [pan, tilt, fov] + ": " + share + " of the view is outside the picture");
    }
  }
  await page.close();
});

test("a hotspot on a partial cylinder sits on the picture point it was published from", async () => {
  const { page } = await openTour();
  await page.evaluate((xml) => loadScene(xml), "<Scene><name>Band</name><SceneKind>Cylindrical</SceneKind>" +
    "<path>scene/band</path><hfov>180</hfov><pan>40</pan><fov>40</fov></Scene>");
  // Where the white line crosses from the third band to the fourth in the 1024 x 256
  // picture, published as if the picture went once round.
  const pan = (768 / 1024) * 360;
  const tilt = Math.atan(((256 - 2 * 64) * Math.PI) / 1024) / RAD;
  const at = await page.evaluate((where) => new Promise((resolve) => {
    const spot = document.createElement("div");
    pano.addSpot(spot, where.pan, where.tilt);
    requestAnimationFrame(() => requestAnimationFrame(() => {
      const r = spot.getBoundingClientRect();
      resolve({ x: r.left, y: r.top });
    }));
  }), { pan, tilt });
  const where = " of the spot at " + JSON.stringify(at);
  const [line, left, right] = await pixels(page, [[at.x - 8, at.y], [at.x - 8, at.y + 20], [at.x + 8, at.y + 20]]);
  near(line, WHITE, "left" + where);
  near(left, BANDS[2], "below left" + where);
  near(right, BANDS[3], "below right" + where);
  await page.close();
});

test("a phone-sized window loads the phone faces and a desktop window the large ones", async () => {
  for (const [viewport, device] of [[{ width: 375, height: 667 }, "Iphone"], [{ width: 1280, height: 800 }, "Pc"],
    [{ width: 375, height: 667, deviceScaleFactor: 2 }, "Ipad"]]) {
    const { page, requested } = await openTour(viewport);
    await page.evaluate((xml) => loadScene(xml), sceneXml("Cube"));
    const folders = (urls) => urls.filter((url) => url.endsWith(".jpg")).map((url) => url.split("/").slice(-2)[0]);
    const shown = await page.evaluate(() => Array.from(document.images, (image) => image.currentSrc));
    assert.deepEqual(folders(shown), Array(6).fill(device), JSON.stringify(viewport));
    // Nothing larger was asked for either; Firefox's driver reports no requests for files.
    if (!tour.FIREFOX)
      assert.deepEqual(folders(requested), Array(6).fill(device), JSON.stringify(viewport));
    await page.close();
  }
});

test("a missing face shows the rest with one status line; a transition ends on the new scene", async () => {
  const { page, errors } = await openTour();
  const devices = ["Pc", "Ipad", "Iphone"].map((device) => path.join(folder, "scene", "cube", device));
  devices.forEach((dir) => fs.renameSync(path.join(dir, "cube_3.jpg"), path.join(dir, "held.jpg")));
  try {
    await page.evaluate((xml) => loadScene(xml), sceneXml("First"));
  } finally {
    devices.forEach((dir) => fs.renameSync(path.join(dir, "held.jpg"), path.join(dir, "cube_3.jpg")));
  }
  const lines = await page.evaluate(() => statusLines);
  assert.equal(lines.length, 1);
  assert.match(lines[0], /cube_3\.jpg/);
  const [centre] = await pixels(page, [[CX + 20, CY + 20]]);
  near(centre, COLOURS[2], "beside the missing face");

  const started = Date.now();
  await page.evaluate((xml) => loadScene(xml), sceneXml("Second",
    "<SceneEffectType>FadeInFadeOut</SceneEffectType><effectTime>0.4</effectTime>"));
  assert.ok(Date.now() - started >= 350, "the fade took " + (Date.now() - started) + " ms");
  assert.equal(await page.evaluate(() => document.body.dataset.qmScene), "Second");
  assert.equal(await page.evaluate(() => document.querySelectorAll(".qm-pano > div").length), 1);
  assert.deepEqual(errors, []);
  await page.close();
});
