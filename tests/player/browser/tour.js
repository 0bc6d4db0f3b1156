// Opens the published fixture tour as a user does, in headless Chromium, or Firefox where
// QM_BROWSER names it, and reads the colours of what it shows from screenshots.
"use strict";

const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const vm = require("node:vm");
const puppeteer = require("puppeteer-core");
const { PNG } = require("pngjs");

// The fixture's scenes: the first one's six cube faces in the strip's order, the others
// one colour all round.
const SCENES = {
  Harbour: [[220, 40, 40], [40, 180, 60], [40, 80, 220], [230, 200, 40], [200, 60, 200],
            [40, 200, 210]],
  Garden: [[240, 140, 20]],
  Cellar: [[120, 70, 40]],
};
// Looking along pan 0 and tilt 0, the editor's canvas shows the strip's third face.
const FRONT = SCENES.Harbour[2];
const TOLERANCE = 40;

// The tour the suite's publish step wrote; CTest names its folder.
function publishedTour() {
  const folder = process.env.QM_PLAYER_TOUR;
  if (!folder || !fs.existsSync(path.join(folder, "config.js")))
    throw new Error("QM_PLAYER_TOUR names no published tour: " + folder);
  return folder;
}

// The same fixture in the Flash form, whose page starts the player on config_*.bin.
function publishedFlashTour() {
  const folder = process.env.QM_PLAYER_FLASH_TOUR;
  if (!folder || !fs.existsSync(path.join(folder, "swfobject.js")))
    throw new Error("QM_PLAYER_FLASH_TOUR names no published Flash tour: " + folder);
  return folder;
}

// The online map fixture's tour, whose main window holds an online map viewer.
function publishedMapTour() {
  const folder = process.env.QM_PLAYER_MAP_TOUR;
  if (!folder || !fs.existsSync(path.join(folder, "maptiles.js")))
    throw new Error("QM_PLAYER_MAP_TOUR names no published tour with an online map: " + folder);
  return folder;
}

// A tour the suite published into the folder that `variable` names: a sample the program
// ships, or a fixture grown for one test.
function publishedFolder(variable) {
  const folder = process.env[variable];
  if (!folder || !fs.existsSync(path.join(folder, "javascript", "load.js")))
    throw new Error(variable + " names no published tour: " + folder);
  return folder;
}

// The Flash form's tour page: the page that embeds the movie, beside its index page.
function flashPage(folder) {
  const pages = fs.readdirSync(folder).filter((name) => name.endsWith(".html") &&
    fs.readFileSync(path.join(folder, name), "utf8").includes("new SWFObject("));
  if (pages.length !== 1)
    throw new Error("the Flash folder holds " + pages.length + " tour pages, not one");
  return path.join(folder, pages[0]);
}

function page(folder) {
  const pages = fs.readdirSync(folder).filter((name) => name.endsWith(".html"));
  if (pages.length !== 1)
    throw new Error("the tour folder holds " + pages.length + " pages, not one");
  return path.join(folder, pages[0]);
}

function scratch(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// A copy of the tour that a test may change.
function copyTour(from = publishedTour()) {
  const copy = path.join(scratch("qm-tour-"), "tour");
  fs.cpSync(from, copy, { recursive: true });
  return copy;
}

// Headless Chromium unless the run names Firefox.
const FIREFOX = process.env.QM_BROWSER === "firefox";

function chromiumArgs(extra) {
  const args = ["--disable-background-networking", "--disable-component-update",
                "--no-first-run", "--disable-gpu", ...extra];
  if (process.getuid && process.getuid() === 0)
    args.push("--no-sandbox");
  return args;
}

// The driver's own profile lets a page from disk read its whole folder; a user's does not.
// The test machine has no sound card, so a stand-in output plays the tour's sounds.
function firefoxPrefs(extra) {
  return { "security.fileuri.strict_origin_policy": !extra.includes("--allow-file-access-from-files"),
           "media.cubeb.force_mock_context": true };
}

// A fresh profile and no flag that widens what a page from disk may read, unless the
// caller names one in `extra`.
async function launch(extra = []) {
  const profile = scratch("qm-profile-");
  const browser = FIREFOX
    ? await puppeteer.launch({ browser: "firefox", executablePath: "/usr/bin/firefox-esr",
                               headless: true, userDataDir: profile,
                               extraPrefsFirefox: firefoxPrefs(extra) })
    : await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true,
                               args: chromiumArgs(extra), userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// `python3 -m http.server` on a free port of 127.0.0.1, serving `folder`.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                     "--directory", folder], { stdio: ["ignore", "pipe", "pipe"] });
    // The server ends with the tests, however they end.
    process.on("exit", () => server.kill());
    let said = "";
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port)
        resolve({ url: "http://127.0.0.1:" + port[1] + "/", stop: () => server.kill() });
    });
    server.on("exit", (code) => reject(new Error("http.server ended with " + code + ": " + said)));
  });
}

// The page's uncaught script errors, as they come. Firefox's driver also reports the
// browser's own console lines (a read refused, a parse report) as page errors; those carry
// no script frame, and a faulty input the test gives provokes them.
function watchFaults(tab) {
  const faults = [];
  tab.on("pageerror", (error) => {
    if (!FIREFOX || / at .*:\d+:\d+/.test(String(error.stack)))
      faults.push(String(error));
  });
  return faults;
}

// What a user would see go wrong while the page runs: requests that fail or answer with an
// error, and the page's errors and warnings in the console.
function watchTraffic(tab) {
  const failed = [];
  // A picture the page stops loading (a hover look replaced before it came) is aborted,
  // not missing: a missing file fails with its own error or status.
  tab.on("requestfailed", (request) => {
    const error = request.failure() ? request.failure().errorText : "";
    if (error !== "net::ERR_ABORTED")
      failed.push(request.url() + " " + error);
  });
  tab.on("response", (response) => {
    if (response.status() >= 400)
      failed.push(response.url() + " " + response.status());
  });
  tab.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warn" || message.type() === "warning")
      failed.push("console " + message.type() + ": " + message.text());
  });
  return failed;
}

// Opens the tour's page and waits until its first scene is drawn whole. The page's
// uncaught script errors are collected on the returned page.
async function open(browser, url, { width = 1024, height = 700 } = {}) {
  const tab = await browser.newPage();
  await tab.setViewport({ width, height });
  tab.faults = watchFaults(tab);
  tab.traffic = watchTraffic(tab);
  await tab.goto(url, { waitUntil: "load" });
  await waitReady(tab);
  return tab;
}

async function waitReady(tab) {
  await tab.waitForFunction(() => document.body.dataset.qmState === "ready" &&
                            document.body.dataset.qmScene, { timeout: 15000 });
}

async function waitScene(tab, name) {
  await tab.waitForFunction((want) => document.body.dataset.qmScene === want,
                            { timeout: 15000 }, name);
}

async function box(tab, selector) {
  const element = await tab.waitForSelector(selector, { visible: true, timeout: 10000 });
  const found = await element.boundingBox();
  if (!found)
    throw new Error(selector + " has no box");
  return found;
}

const VIEWER = '[data-qm-class="QMSceneViewer"]';

// Clicks the middle of an element's box with the mouse.
async function clickOn(tab, selector, button = "left") {
  const { x, y, width, height } = await box(tab, selector);
  await tab.mouse.click(x + width / 2, y + height / 2, { button });
}

// The colours on a grid of points inside the scene viewer, row by row; the middle one is
// at index `middle` of the result.
async function viewerColours(tab, steps = 9) {
  const area = await box(tab, VIEWER);
  const shot = PNG.sync.read(Buffer.from(await tab.screenshot({
    clip: { x: Math.round(area.x), y: Math.round(area.y), width: Math.floor(area.width),
            height: Math.floor(area.height) },
  })));
  const colours = [];
  for (let row = 1; row < steps; ++row) {
    for (let column = 1; column < steps; ++column) {
      const x = Math.floor(shot.width * column / steps);
      const y = Math.floor(shot.height * row / steps);
      const i = (y * shot.width + x) * 4;
      colours.push([shot.data[i], shot.data[i + 1], shot.data[i + 2]]);
    }
  }
  colours.middle = colours[Math.floor(colours.length / 2)];
  return colours;
}

// The page's screenshot as RGBA pixels, row by row.
async function screenPixels(tab) {
  const shot = PNG.sync.read(Buffer.from(await tab.screenshot({ type: "png" })));
  return { width: shot.width, height: shot.height, rgba: shot.data };
}

// The colours at the given points of the page.
async function pixelsAt(tab, points) {
  const { width, rgba } = await screenPixels(tab);
  return points.map(([x, y]) => {
    const i = (Math.round(y) * width + Math.round(x)) * 4;
    return [rgba[i], rgba[i + 1], rgba[i + 2]];
  });
}

// Two animation frames: whatever the page changed is on the screen.
async function settle(tab) {
  await tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// The share of an element's box where the element's own background shows through, wholly or
// in part: the pixels that change when that background turns from black to white.
async function backgroundShare(tab, selector) {
  const area = await box(tab, selector);
  const clip = { x: Math.round(area.x), y: Math.round(area.y), width: Math.floor(area.width),
                 height: Math.floor(area.height) };
  const shot = async (colour) => {
    await tab.$eval(selector, (element, c) => { element.style.background = c; }, colour);
    await settle(tab);
    return PNG.sync.read(Buffer.from(await tab.screenshot({ clip }))).data;
  };
  const black = await shot("#000");
  const white = await shot("#fff");
  await tab.$eval(selector, (element) => { element.style.background = ""; });
  let shows = 0;
  for (let i = 0; i < black.length; i += 4) {
    const d = Math.max(white[i] - black[i], white[i + 1] - black[i + 1], white[i + 2] - black[i + 2]);
    if (d > 24)
      shows += 1;
  }
  return shows / (black.length / 4);
}

// The lines of the page's status bar.
async function statusLines(tab) {
  return tab.$eval("#qm-status", (bar) => bar.innerText.split("\n").filter((line) => line.trim()));
}

function near(colour, expected, tolerance = TOLERANCE) {
  return colour.every((value, i) => Math.abs(value - expected[i]) <= tolerance);
}

// A colour on the way from one face's colour to another's, closely: a pixel on the seam of
// two faces, which the texture's filtering blends. Close enough that another scene's colour
// is no seam of these.
const SEAM_TOLERANCE = 12;
function onSeam(colour, from, to) {
  const span = from.map((value, i) => to[i] - value);
  const length = span.reduce((sum, d) => sum + d * d, 0);
  const t = span.reduce((sum, d, i) => sum + d * (colour[i] - from[i]), 0) / length;
  return t > 0 && t < 1 &&
         near(colour, from.map((value, i) => value + t * span[i]), SEAM_TOLERANCE);
}

// How many of the colours belong to a scene's faces, or to the seam of two of them.
function share(colours, scene) {
  const faces = SCENES[scene];
  const belongs = (c) => faces.some((face, i) =>
    near(c, face) || faces.slice(i + 1).some((other) => onSeam(c, face, other)));
  return colours.filter(belongs).length / colours.length;
}

// The configuration's text as the publisher scrambled it into config.js, and its inverse,
// found by unscrambling a block of distinct letters with the player's own reader.
function readConfig(folder) {
  const { unscramble } = require("../../../data/resource/qm-config.js");
  const context = {};
  vm.runInNewContext(fs.readFileSync(path.join(folder, "config.js"), "latin1"), context);
  return unscramble(context.config);
}

// The text's UTF-8 bytes with each full block that has a byte after it spread as the
// publisher spreads them: byte j of a block to place key[j].
function spreadBlocks(text, key) {
  const bytes = Buffer.from(text, "utf8");
  const block = key.length;
  const spread = Buffer.from(bytes);
  let permuted = 0;
  while (permuted < bytes.length - block)
    permuted += block;
  for (let start = 0; start < permuted; start += block) {
    for (let j = 0; j < block; ++j)
      spread[start + key[j]] = bytes[start + j];
  }
  return spread;
}

function writeConfig(folder, xml) {
  const { unscramble } = require("../../../data/resource/qm-config.js");
  const probe = Array.from({ length: 27 }, (_, i) => String.fromCharCode(65 + i)).join("");
  const moved = unscramble(probe);
  const key = Array.from(moved.slice(0, -1), (c) => c.charCodeAt(0) - 65);
  const scrambled = spreadBlocks(xml, key);
  let body = "";
  for (const byte of scrambled) {
    body += byte < 0x20 || byte >= 0x80 || byte === 0x27 || byte === 0x5c
      ? "\\x" + byte.toString(16).padStart(2, "0") : String.fromCharCode(byte);
  }
  fs.writeFileSync(path.join(folder, "config.js"), "var config = '" + body + "';", "latin1");
}

module.exports = {
  SCENES, FRONT, VIEWER, publishedTour, publishedFlashTour, publishedMapTour, publishedFolder,
  scratch, flashPage,
  page, copyTour, launch, watchFaults, FIREFOX,
  serve, open, waitReady, waitScene, box, clickOn, viewerColours, screenPixels, pixelsAt, near,
  settle, backgroundShare,
  share, statusLines, readConfig, writeConfig, spreadBlocks,
};
