// Opens a published tour's page from disk in headless Chromium (or Firefox, where
// QM_BROWSER names it), as a user double-clicks it, waits for its first scene (and the
// first tiles of an online map) and saves a screenshot; prints the boxes of the scene
// viewer, of the online map, if any, and of its hotspots.
//   node tour_shot.js PAGE SCREENSHOT
"use strict";

const { pathToFileURL } = require("node:url");
const tour = require("../player/browser/tour.js");

async function main([page, screenshot]) {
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
    await tab.screenshot({ path: screenshot });
    const round = ({ x, y, width, height }) => [x, y, width, height].map(Math.round);
    const map = online ? round(await tour.box(tab, ".qm-online-map")) : null;
    const spots = await tab.$$eval(".qm-online-map .qm-map-spot", (elements) => elements.map((element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return [x, y, width, height].map(Math.round);
    }));
    console.log(JSON.stringify({ box: round(await tour.box(tab, tour.VIEWER)), map: map,
                                 spots: spots, faults: tab.faults }));
  } finally {
    await browser.close();
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(String(error));
  process.exit(1);
});
