// Opens one page from disk in headless Chromium as a user's browser does, waits until it
// has settled, and prints the page as it then is on standard output; what the page said
// on its console, and each uncaught error as "Uncaught …", go to standard error.
// Usage: node dump.js PAGE [--files-beside-page] [--user-agent UA] [--screenshot PNG]
"use strict";

const { pathToFileURL } = require("node:url");
const { launch } = require("./tour.js");

const LIMIT = 60000;

function options(argv) {
  const read = { page: "", extra: [], userAgent: "", screenshot: "" };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--files-beside-page")
      read.extra.push("--allow-file-access-from-files");
    else if (argv[i] === "--user-agent")
      read.userAgent = argv[++i];
    else if (argv[i] === "--screenshot")
      read.screenshot = argv[++i];
    else
      read.page = argv[i];
  }
  if (!read.page)
    throw new Error("no page named");
  return read;
}

// Settled: no file read for a moment, and a tour past its loading window. A page that
// moves on to another page starts the wait again.
async function settle(tab) {
  for (let attempt = 0; ; ++attempt) {
    try {
      await tab.waitForNetworkIdle({ idleTime: 300, timeout: LIMIT });
      await tab.waitForFunction(() => document.readyState === "complete" &&
                                (!document.body || document.body.dataset.qmState !== "loading"),
                                { timeout: LIMIT });
      // The widgets come after the first frame, and ask for their own files then.
      await tab.waitForNetworkIdle({ idleTime: 300, timeout: LIMIT });
      return;
    } catch (error) {
      if (attempt >= 3 || !/context was destroyed|navigat/i.test(String(error)))
        throw error;
    }
  }
}

async function main() {
  const wanted = options(process.argv.slice(2));
  const browser = await launch(wanted.extra);
  const said = [];
  try {
    const tab = await browser.newPage();
    if (wanted.userAgent)
      await tab.setUserAgent(wanted.userAgent);
    tab.on("console", (message) => said.push(message.text()));
    tab.on("pageerror", (error) => said.push("Uncaught " + String(error)));
    await tab.goto(pathToFileURL(wanted.page).href, { waitUntil: "load", timeout: LIMIT });
    await settle(tab);
    process.stdout.write(await tab.content());
    if (wanted.screenshot) {
      await tab.setViewport({ width: 1024, height: 768 });
      await settle(tab);
      await tab.screenshot({ path: wanted.screenshot });
    }
  } finally {
    process.stderr.write(said.join("\n"));
    await browser.close();
  }
}

main().catch((error) => {
  process.stderr.write("\n" + String(error) + "\n");
  process.exitCode = 1;
});
