#!/usr/bin/env node
// The published tour's player in headless Chromium, or Firefox where QM_BROWSER names it,
// opened from disk:
//   - the time from navigation start to its first drawn panorama frame, against the time
//     the browser takes to show the same six face pictures on a plain page;
//   - the frame rate while the user drags on a 1280 x 800 window;
//   - which face pictures a phone-sized window loads;
//   - the first frame of the suite's tour grown to thirty scenes, a map of thirty hotspots
//     and radars and five hidden popup windows, against the small tour (goal: within 10%).
// The fixture tour of the suite gets photo-like faces of the sizes the publish writes
// ("Pc" 1272, "Ipad" 1000, "Iphone" 500 pixels), as a tour of real photographs has.
//
//   node bench/player_bench.js [published tour folder] [runs] [published grown tour folder]
// The grown tour defaults to QM_PLAYER_BIG_TOUR, else "player-big-tour" beside the first.
"use strict";

const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const tour = require("../tests/player/browser/tour.js");

const SIDES = { Pc: 1272, Ipad: 1000, Iphone: 500 };
const SCENE = "harbour";

// Replaces every face of the first scene with a deterministic photo-like picture.
function photoFaces(folder) {
  const scene = path.join(folder, "scene", SCENE);
  for (const [device, side] of Object.entries(SIDES)) {
    const base = path.join(os.tmpdir(), "qm-bench-" + side + ".png");
    if (!fs.existsSync(base))
      execFileSync("convert", ["-size", side + "x" + side, "-seed", "7", "plasma:fractal", base]);
    for (let face = 0; face < 6; ++face) {
      execFileSync("convert", [base, "-modulate", "100,100," + (40 + face * 30), "-quality", "85",
                               path.join(scene, device, SCENE + "_" + face + ".jpg")]);
    }
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The median of each run's own ratio: the pages of one run met the same load.
function pairedRatio(times, against) {
  return median(times.map((time, run) => time / against[run]));
}

// A tab in a context of its own, so no run finds the pictures of another in a cache.
async function freshTab(browser, viewport) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport(viewport);
  tab.context = context;
  return tab;
}

// The time of the first drawn frame, the faces shown, and when each file was asked for
// and in: the DevTools protocol's network events (pages from disk get no resource timing),
// in ms after the page itself was asked for.
// Firefox's driver has no such events: its runs time the frame alone.
async function firstFrame(browser, url) {
  const tab = await freshTab(browser, { width: 1280, height: 800 });
  const requests = new Map();
  if (!tour.FIREFOX) {
    const network = await tab.createCDPSession();
    await network.send("Network.enable");
    network.on("Network.requestWillBeSent", (event) => {
      requests.set(event.requestId, { name: event.request.url, asked: event.timestamp * 1000,
                                      done: NaN });
    });
    const finished = (event) => {
      const request = requests.get(event.requestId);
      if (request) request.done = event.timestamp * 1000;
    };
    network.on("Network.loadingFinished", finished);
    network.on("Network.loadingFailed", finished);
  }
  await tab.goto(url);
  await tab.waitForFunction(() => performance.getEntriesByName("qm-first-frame").length > 0,
                            { timeout: 30000 });
  const result = await tab.evaluate(() => ({
    time: performance.getEntriesByName("qm-first-frame")[0].startTime,
    faces: Array.from(document.images, (image) => image.currentSrc)
      .filter((name) => /\/scene\/.*_\d\.jpg$/.test(name)),
  }));
  const files = [...requests.values()];
  const start = Math.min(...files.map((file) => file.asked));
  result.files = files.map((file) => ({ name: file.name, asked: file.asked - start,
                                        done: file.done - start }));
  await tab.context.close();
  return result;
}

// Where a first frame's time went: the player's scripts, the configuration, the faces
// asked for and in, and the other pictures asked for before the frame.
function timeline(result) {
  const files = result.files;
  const named = (test) => files.filter((file) => test(file.name));
  const faces = named((name) => /\/scene\/.*_\d\.jpg$/.test(name));
  const scripts = named((name) => /\/javascript\/qm-[a-z]+\.js$/.test(name));
  const early = named((name) => /\.(png|jpe?g|gif)$/i.test(name) && !/\/scene\/.*_\d\.jpg$/.test(name))
    .filter((file) => file.asked < result.time);
  const at = (list, key, pick) => list.length ? pick(...list.map((file) => file[key])) : NaN;
  return {
    load: at(named((name) => name.endsWith("/load.js")), "done", Math.max),
    modules: at(scripts, "done", Math.max),
    config: at(named((name) => name.endsWith("/config.js")), "done", Math.max),
    facesAsked: at(faces, "asked", Math.min),
    facesIn: at(faces, "done", Math.max),
    frame: result.time,
    otherPictures: early.length,
  };
}

function medianTimeline(lines) {
  const keys = Object.keys(lines[0]);
  return Object.fromEntries(keys.map((key) => [key, median(lines.map((line) => line[key]))]));
}

function printTimeline(label, line) {
  console.log("%s timeline (ms, medians): load.js in %s, modules in %s, config.js in %s, " +
              "faces asked %s, faces in %s, frame %s; other pictures asked before the frame: %d",
              label, ...["load", "modules", "config", "facesAsked", "facesIn", "frame"]
                .map((key) => line[key].toFixed(0)), line.otherPictures);
}

// A copy of a published tour with the first scene's photo-like faces.
function benchTour(source) {
  const copy = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "qm-tour-")), "tour");
  fs.cpSync(source, copy, { recursive: true });
  photoFaces(copy);
  return copy;
}

// The six pictures as plain <img> elements; shown at the first frame after they loaded.
function plainPage(folder, faces) {
  const page = path.join(folder, "plain.html");
  const images = faces.map((face) =>
    '<img src="' + face + '" style="width:400px;height:400px">').join("");
  fs.writeFileSync(page, "<!DOCTYPE html><html><body>" + images + "<script>" +
    "window.addEventListener('load', () => requestAnimationFrame(() => " +
    "performance.mark('shown')));</script></body></html>");
  return pathToFileURL(page).href;
}

async function plainShown(browser, url) {
  const tab = await freshTab(browser, { width: 1280, height: 800 });
  await tab.goto(url);
  await tab.waitForFunction(() => performance.getEntriesByName("shown").length > 0,
                            { timeout: 30000 });
  const time = await tab.evaluate(() => performance.getEntriesByName("shown")[0].startTime);
  await tab.context.close();
  return time;
}

// Frames drawn while the mouse drags across the panorama for about two seconds.
async function dragRate(browser, url) {
  const tab = await freshTab(browser, { width: 1280, height: 800 });
  await tab.goto(url);
  await tour.waitReady(tab);
  const area = await tour.box(tab, tour.VIEWER);
  const y = area.y + area.height / 2;
  await tab.evaluate(() => {
    window.qmFrames = [];
    const record = (time) => {
      window.qmFrames.push(time);
      requestAnimationFrame(record);
    };
    requestAnimationFrame(record);
  });
  await tab.mouse.move(area.x + area.width * 0.2, y);
  await tab.mouse.down();
  const start = Date.now();
  for (let step = 0; Date.now() - start < 2000; ++step) {
    const along = (step % 60) / 60;
    await tab.mouse.move(area.x + area.width * (0.2 + 0.6 * along), y);
    await new Promise((done) => setTimeout(done, 8));
  }
  await tab.mouse.up();
  const frames = await tab.evaluate(() => window.qmFrames);
  await tab.context.close();
  const gaps = frames.slice(1).map((time, i) => time - frames[i]);
  return { fps: 1000 * gaps.length / (frames[frames.length - 1] - frames[0]),
           worst: Math.max(...gaps) };
}

async function phoneFaces(browser, url, deviceScaleFactor) {
  const tab = await freshTab(browser, { width: 390, height: 844, deviceScaleFactor,
                                        isMobile: true, hasTouch: true });
  await tab.goto(url);
  await tour.waitReady(tab);
  const faces = await tab.evaluate(() => Array.from(document.images, (image) => image.currentSrc)
    .filter((name) => /\/scene\/.*\.jpg$/.test(name)));
  await tab.context.close();
  return faces;
}

async function main() {
  const source = process.argv[2] || process.env.QM_PLAYER_TOUR || "build/player-tour";
  const runs = Number(process.argv[3] || 25);
  process.env.QM_PLAYER_TOUR = source;
  const grownSource = process.argv[4] || process.env.QM_PLAYER_BIG_TOUR ||
    path.join(path.dirname(path.resolve(source)), "player-big-tour");
  const folder = benchTour(source);
  const grown = fs.existsSync(path.join(grownSource, "config.js")) ? benchTour(grownSource) : null;
  const url = pathToFileURL(tour.page(folder)).href;
  const grownUrl = grown && pathToFileURL(tour.page(grown)).href;
  const browser = await tour.launch();
  const loadAtStart = os.loadavg()[0];
  try {
    // A first run of the player, not counted, names the faces the plain page shows.
    const faces = (await firstFrame(browser, url)).faces;
    const plainUrl = plainPage(folder, faces.map((face) => path.relative(folder,
                                                                          new URL(face).pathname)));
    const player = [];
    const lines = [];
    const grownLines = [];
    const plain = [];
    const pages = [
      async () => {
        const result = await firstFrame(browser, url);
        player.push(result.time);
        lines.push(timeline(result));
      },
      async () => plain.push(await plainShown(browser, plainUrl)),
    ];
    if (grown) pages.push(async () => grownLines.push(timeline(await firstFrame(browser, grownUrl))));
    // The other pages' first runs are not counted either: they warm the browser up.
    for (const page of pages.slice(1)) await page();
    plain.length = 0;
    grownLines.length = 0;
    // The pages compared take turns, each run starting with the next one, so a change in
    // the machine's load and the closing of the run before touch all of them alike.
    for (let run = 0; run < runs; ++run) {
      for (let turn = 0; turn < pages.length; ++turn)
        await pages[(run + turn) % pages.length]();
    }
    const drag = await dragRate(browser, url);
    const phones = [];
    for (const ratio of [1, 3])
      phones.push([ratio, await phoneFaces(browser, url, ratio)]);
    const firstMs = median(player);
    const plainMs = median(plain);
    const devices = [...new Set(faces.map((face) => face.split("/").slice(-2)[0]))];
    console.log("%s, first scene: six faces from %s, %d runs each, medians (ratios: of each " +
                "run's own); load average %s at the start, %s at the end",
                tour.FIREFOX ? "Firefox" : "Chromium", devices.join(", "), runs, loadAtStart.toFixed(2),
                os.loadavg()[0].toFixed(2));
    console.log("player's first frame %s ms   plain page %s ms   ratio %s (goal <= 1.3)",
                firstMs.toFixed(1), plainMs.toFixed(1), pairedRatio(player, plain).toFixed(2));
    if (!tour.FIREFOX) printTimeline("fixture tour", medianTimeline(lines));
    if (grown) {
      const line = medianTimeline(grownLines);
      if (!tour.FIREFOX) printTimeline("grown tour", line);
      console.log("grown tour (30 scenes, map of 30 hotspots and radars, 5 popup windows): " +
                  "first frame %s ms against %s ms, ratio %s (goal <= 1.1)", line.frame.toFixed(1),
                  firstMs.toFixed(1),
                  pairedRatio(grownLines.map((each) => each.frame), player).toFixed(2));
    } else {
      console.log("grown tour: none published at %s", grownSource);
    }
    console.log("drag on 1280 x 800: %s frames a second, longest frame %s ms (goal 60)",
                drag.fps.toFixed(1), drag.worst.toFixed(1));
    for (const [ratio, phone] of phones) {
      const larger = phone.filter((face) => !face.includes("/Iphone/"));
      console.log("phone 390 x 844 at pixel ratio %d: %d scene pictures, %d not from Iphone%s",
                  ratio, phone.length, larger.length,
                  larger.length ? ": " + larger.map((face) => path.basename(path.dirname(face)) +
                                                    "/" + path.basename(face)).join(" ") : "");
    }
  } finally {
    await browser.close();
    for (const copy of [folder, grown].filter(Boolean))
      fs.rmSync(path.dirname(copy), { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
