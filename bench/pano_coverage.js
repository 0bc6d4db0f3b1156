#!/usr/bin/env node
// How much of the view the panorama renderer leaves to the background, in headless Chromium
// or Firefox where QM_BROWSER names it, on a page opened from disk: a cube of six faces of
// one colour each, 64, 1024, 2048 and 4096 pixels, at 324 views (pan every 30 degrees, tilt
// -80 to 80 every 20, fields of view 60, 90 and 120) on an 800 x 500 window. A view's share
// is that of the pixels that change when the viewer's background turns from black to white.
//
//   node bench/pano_coverage.js [renderer, by default data/resource/qm-pano.js]
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const tour = require("../tests/player/browser/tour.js");

const RESOURCE = path.join(__dirname, "..", "data", "resource");
const SIDES = [64, 1024, 2048, 4096];
const COLOURS = [[220, 30, 30], [30, 180, 30], [30, 60, 220], [230, 200, 20], [200, 40, 200], [20, 200, 210]];

function views() {
  const all = [];
  for (const fov of [60, 90, 120])
    for (let tilt = -80; tilt <= 80; tilt += 20)
      for (let pan = 0; pan < 360; pan += 30) all.push({ pan, tilt, fov });
  return all;
}

// The page and, for each size, six faces in every device folder of scene/<side>.
async function writeTour(browser, folder, renderer) {
  fs.mkdirSync(path.join(folder, "javascript"));
  fs.copyFileSync(path.join(RESOURCE, "qm-config.js"), path.join(folder, "javascript", "qm-config.js"));
  fs.copyFileSync(renderer, path.join(folder, "javascript", "qm-pano.js"));
  fs.writeFileSync(path.join(folder, "index.html"), `<!DOCTYPE html>
<html><head><style>html,body{margin:0;height:100%;overflow:hidden}#viewer{position:absolute;inset:0;background:#000}</style>
<script src="javascript/qm-config.js"></script><script src="javascript/qm-pano.js"></script></head>
<body><div id="viewer"></div><script>
  window.pano = new QMPano(document.getElementById("viewer"));
  window.loadScene = (xml) => new Promise((resolve) => pano.load(QMConfig.parse("<Root>" + xml + "</Root>").child("Scene"), { onReady: resolve }));
</script></body></html>`);
  const tab = await browser.newPage();
  for (const side of SIDES) {
    const scene = path.join(folder, "scene", String(side));
    for (let k = 0; k < 6; ++k) {
      const jpeg = await tab.evaluate((side, colour) => {
        const canvas = document.createElement("canvas");
        canvas.width = canvas.height = side;
        const context = canvas.getContext("2d");
        context.fillStyle = "rgb(" + colour + ")";
        context.fillRect(0, 0, side, side);
        return canvas.toDataURL("image/jpeg", 0.9).split(",")[1];
      }, side, COLOURS[k]);
      for (const device of ["Pc", "Ipad", "Iphone"]) {
        fs.mkdirSync(path.join(scene, device), { recursive: true });
        fs.writeFileSync(path.join(scene, device, side + "_" + k + ".jpg"), Buffer.from(jpeg, "base64"));
      }
    }
  }
  await tab.close();
}

async function main() {
  const renderer = path.resolve(process.argv[2] || path.join(RESOURCE, "qm-pano.js"));
  const browser = await tour.launch();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "qm-coverage-"));
  try {
    await writeTour(browser, folder, renderer);
    console.log("%s, renderer %s; load average %s", tour.FIREFOX ? "Firefox" : "Chromium", renderer,
                os.loadavg()[0].toFixed(2));
    for (const side of SIDES) {
      const tab = await browser.newPage();
      await tab.setViewport({ width: 800, height: 500 });
      await tab.goto(pathToFileURL(path.join(folder, "index.html")).href);
      await tab.evaluate((xml) => loadScene(xml), "<Scene><name>Cube</name><SceneKind>Cube</SceneKind>" +
        "<path>scene/" + side + "</path><fov>90</fov><minFov>10</minFov><maxFov>120</maxFov></Scene>");
      // Large faces are drawn once they are decoded.
      await tab.evaluate(() => Promise.all(Array.from(document.querySelectorAll(".qm-pano img"),
        (face) => face.decode().catch(() => {}))));
      let worst = { share: 0 };
      let over = 0;
      let sum = 0;
      const all = views();
      for (const view of all) {
        await tab.evaluate((v) => pano.setView(v), view);
        const share = await tour.backgroundShare(tab, "#viewer");
        sum += share;
        if (share >= 0.001) over += 1;
        if (share > worst.share) worst = { share, view };
      }
      console.log("faces of %d px: worst %s%%%s, mean %s%%, %d of %d views at 0.1%% or more", side,
                  (100 * worst.share).toFixed(2), worst.view ? " (pan " + worst.view.pan + " tilt " +
                  worst.view.tilt + " fov " + worst.view.fov + ")" : "", (100 * sum / all.length).toFixed(3),
                  over, all.length);
      await tab.close();
    }
  } finally {
    await browser.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
