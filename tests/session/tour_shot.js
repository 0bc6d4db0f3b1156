// Opens a published tour's page from disk in headless Chromium (or Firefox, where
// QM_BROWSER names it), as a user double-clicks it, waits for its first scene (and the
// first tiles of an online map) and saves a screenshot; prints the boxes of the main
// window's stage, of the scene viewer and its scene's hotspots, of the online map, if any,
// and of its hotspots, and of the map viewer's hotspots and radar markers.
//   node tour_shot.js PAGE SCREENSHOT [BUTTON HINT_SCREENSHOT [SCENE_SCREENSHOT]]
// Given a button's name and a screenshot, the mouse then rests on that button and the page
// is saved with its hint showing; given one more, a click on the map viewer's first hotspot
// saves the page once the scene it leads to shows. Where QM_TOUR_LANGUAGE names a language,
// it is chosen from the right-click menu before the mouse goes to the button.
"use strict";

const { pathToFileURL } = require("node:url");
const tour = require("../player/browser/tour.js");

const round = ({ x, y, width, height }) => [x, y, width, height].map(Math.round);

async function boxes(tab, selector) {
  return tab.$$eval(selector, (elements) => elements.map((element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    return [x, y, width, height].map(Math.round);
  }));
}

// The hint picture shown while the mouse rests on the button; its box.
async function hover(tab, button, screenshot) {
  const [x, y, width, height] = round(await tour.box(tab, `[data-qm-name="${button}"]`));
  await tab.mouse.move(x + width / 2, y + height / 2, { steps: 4 });
  await tab.mouse.move(x + width / 2 + 2, y + height / 2 + 2);
  await tab.waitForFunction(() => {
    const hint = document.querySelector(".qm-hint");
    return hint && hint.style.display === "block" && hint.complete && hint.naturalWidth > 0;
  }, { timeout: 10000 });
  // The player places the hint again once its picture has come: two frames on, it has.
  await tab.evaluate(() => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(done));
  }));
  await tab.screenshot({ path: screenshot });
  return round(await tour.box(tab, ".qm-hint"));
}

// The language chosen from the right-click menu over the scene viewer; the menu's entries.
async function chooseLanguage(tab, language) {
  const [x, y, width, height] = round(await tour.box(tab, tour.VIEWER));
  await tab.mouse.click(x + width / 2, y + height / 2, { button: "right" });
  await tab.waitForSelector(".qm-menu.qm-open", { timeout: 10000 });
  const entries = await tab.$$eval(".qm-menu-entry",
                                   (items) => items.map((item) => item.textContent));
  const index = entries.indexOf(language);
  if (index < 0)
    throw new Error("the right-click menu holds no " + language + ": " + entries.join(", "));
  const [ex, ey, ew, eh] = round(await (await tab.$$(".qm-menu-entry"))[index].boundingBox());
  await tab.mouse.click(ex + ew / 2, ey + eh / 2);
  await tab.waitForFunction(() => !document.querySelector(".qm-menu.qm-open"), { timeout: 10000 });
  return entries;
}

// A click on the map viewer's first hotspot; the scenes before and after it.
async function follow(tab, screenshot) {
  const before = await tab.evaluate(() => document.body.dataset.qmScene);
  const middle = (await tour.viewerColours(tab)).middle;
  // Away from the button first, so that its hint no longer covers anything.
  await tab.mouse.move(1, 1);
  await tour.clickOn(tab, ".qm-map-viewer .qm-map-spot");
  await tab.waitForFunction((scene) => document.body.dataset.qmScene !== scene,
                            { timeout: 10000 }, before);
  // The scene fades in: the viewer's middle shows a colour of its own once it has.
  for (let tries = 0; tries < 50; ++tries) {
    if (!tour.near((await tour.viewerColours(tab)).middle, middle, 10)) break;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  await tab.screenshot({ path: screenshot });
  return [before, await tab.evaluate(() => document.body.dataset.qmScene)];
}

async function main([page, screenshot, button, hintShot, sceneShot]) {
  const browser = await tour.launch();
  try {
    const tab = await tour.open(browser, pathToFileURL(page).href);
    const online = await tab.$(".qm-online-map");
    if (online) {
      // A loaded tile fades in: the shot waits until the tiles are wholly drawn.
      await tab.waitForFunction(() => {
        const tiles = document.querySelectorAll(".qm-online-map .leaflet-tile-loaded");
        return tiles.length > 0 &&
          Array.from(tiles).every((tile) => getComputedStyle(tile).opacity === "1");
      }, { timeout: 10000 }).catch(() => {});
    }
    // A large scene's faces are decoded after they have come: the shot waits for them and
    // for the frame that draws them.
    await tab.evaluate(() => Promise.all(Array.from(document.querySelectorAll(".qm-pano img"))
      .map((face) => face.decode().catch(() => {})))
      .then(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))));
    await tab.screenshot({ path: screenshot });
    const shown = {
      stage: round(await tour.box(tab, "#qm-stage")),
      box: round(await tour.box(tab, tour.VIEWER)),
      map: online ? round(await tour.box(tab, ".qm-online-map")) : null,
      spots: await boxes(tab, ".qm-online-map .qm-map-spot"),
      sceneSpots: await boxes(tab, ".qm-hotspot"),
      mapViewer: (await boxes(tab, ".qm-map-viewer"))[0] || null,
      mapSpots: await boxes(tab, ".qm-map-viewer .qm-map-spot"),
      mapRadars: await boxes(tab, ".qm-map-viewer .qm-radar-marker"),
    };
    if (button) {
      if (process.env.QM_TOUR_LANGUAGE)
        shown.menu = await chooseLanguage(tab, process.env.QM_TOUR_LANGUAGE);
      shown.hint = await hover(tab, button, hintShot);
      shown.hintSource = await tab.$eval(".qm-hint", (hint) => hint.getAttribute("src"));
    }
    if (sceneShot) shown.scenes = await follow(tab, sceneShot);
    shown.faults = tab.faults;
    console.log(JSON.stringify(shown));
  } finally {
    await browser.close();
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(String(error));
  process.exit(1);
});
