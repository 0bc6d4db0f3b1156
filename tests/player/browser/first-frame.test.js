// The suite's tour grown to thirty scenes, a map of thirty hotspots and radars and five
// popup windows hidden at the start, opened from disk in headless Chromium: which pictures
// the player asks for, and when.
"use strict";

const { after, before, describe, test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const tour = require("./tour.js");

const PICTURE = /\.(png|jpe?g|gif)$/i;

function grownTour() {
  const folder = process.env.QM_PLAYER_BIG_TOUR;
  if (!folder || !fs.existsSync(path.join(folder, "config.js")))
    throw new Error("QM_PLAYER_BIG_TOUR names no published tour: " + folder);
  return folder;
}

// The addresses of the pictures inside a popup window, as the page resolves them.
function popupPictures(tab, name) {
  return tab.$$eval('[data-qm-name="' + name + '"] img', (images) =>
    images.map((image) => image.src).filter(Boolean));
}

describe("the grown tour's pictures", {
  skip: tour.FIREFOX && "the asking times come from Chromium's DevTools protocol",
}, () => {
  let browser;
  let tab;
  const asked = [];
  // Each picture's address and when it was asked for, in ms since the epoch.
  const times = [];

  before(async () => {
    browser = await tour.launch();
    tab = await browser.newPage();
    await tab.setViewport({ width: 1024, height: 700 });
    tab.on("request", (request) => {
      if (PICTURE.test(new URL(request.url()).pathname))
        asked.push(request.url());
    });
    const network = await tab.createCDPSession();
    await network.send("Network.enable");
    network.on("Network.requestWillBeSent", (event) => {
      if (PICTURE.test(new URL(event.request.url).pathname))
        times.push({ url: event.request.url, at: event.wallTime * 1000 });
    });
    await tab.goto(pathToFileURL(tour.page(grownTour())).href);
    await tour.waitReady(tab);
    await tab.waitForNetworkIdle({ idleTime: 300, timeout: 15000 });
  });

  after(async () => {
    await browser.close();
  });

  test("the first scene's six faces are the first pictures asked for", () => {
    const first = asked.slice(0, 6).map((url) => path.basename(new URL(url).pathname)).sort();
    assert.deepEqual(first, [0, 1, 2, 3, 4, 5].map((k) => "harbour_" + k + ".jpg"));
  });

  test("nothing but the first scene's faces is asked for before its first frame", async () => {
    const frame = await tab.evaluate(() => performance.timeOrigin +
      performance.getEntriesByName("qm-first-frame")[0].startTime);
    const before = times.filter((picture) => picture.at < frame)
      .map((picture) => path.basename(new URL(picture.url).pathname)).sort();
    assert.deepEqual(before, [0, 1, 2, 3, 4, 5].map((k) => "harbour_" + k + ".jpg"));
  });

  test("no other scene's faces are asked for", () => {
    const others = asked.filter((url) => /\/scene\//.test(url) && !/\/scene\/harbour\//.test(url) &&
                                /_\d\.jpg$/.test(url));
    assert.deepEqual(others, []);
  });

  test("a hidden popup window's pictures are asked for when it opens, and only then", async () => {
    const opened = await popupPictures(tab, "Popup0");
    const closed = await popupPictures(tab, "Popup1");
    assert.equal(opened.length, 4);
    assert.equal(closed.length, 4);
    assert.deepEqual(asked.filter((url) => opened.includes(url) || closed.includes(url)), []);

    await tour.clickOn(tab, '[data-qm-name="OpenPopup0"]');
    await tab.waitForFunction(() => Array.from(document.querySelectorAll('[data-qm-name="Popup0"] img'))
      .every((image) => image.complete && image.naturalWidth > 0), { timeout: 10000 });
    await tab.waitForNetworkIdle({ idleTime: 300, timeout: 15000 });
    assert.deepEqual(opened.filter((url) => !asked.includes(url)), []);
    assert.deepEqual(asked.filter((url) => closed.includes(url)), []);
  });
});
