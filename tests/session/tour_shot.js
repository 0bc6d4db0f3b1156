// Opens a published tour's page from disk in headless Chromium, as a user double-clicks
// it, waits for its first scene and saves a screenshot; prints the scene viewer's box.
//   node tour_shot.js PAGE SCREENSHOT
"use strict";

const { pathToFileURL } = require("node:url");
const tour = require("../player/browser/tour.js");

async function main([page, screenshot]) {
  const browser = await tour.launch();
  try {
    const tab = await tour.open(browser, pathToFileURL(page).href);
    await tab.screenshot({ path: screenshot });
    const { x, y, width, height } = await tour.box(tab, tour.VIEWER);
    console.log(JSON.stringify({ box: [x, y, width, height].map(Math.round), faults: tab.faults }));
  } finally {
    await browser.close();
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(String(error));
  process.exit(1);
});
