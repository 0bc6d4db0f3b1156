"use strict";
// Every element name that the publisher writes into the configuration (the stored output of
// the golden fixtures, both forms) is read somewhere in the player, or stands below with the
// reason why the player leaves it. A new node that nothing reads fails here.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { DOMParser } = require("@xmldom/xmldom");
const QMConfig = require("../../data/resource/qm-config.js");
const QMActions = require("../../data/resource/qm-actions.js");
const published = require("./published.js");

const ROOT = path.join(__dirname, "..", "..");
const SOURCES = ["qm-config.js", "qm-pano.js", "qm-skin.js", "qm-actions.js", "qm-onlinemap.js",
  "qm-maptiles.js", "load.js", "qm-ini.js"]
  .map((file) => path.join(ROOT, "data", "resource", file)).concat(path.join(ROOT, "data", "swfobject.js"));

const LEFT = {
  builderSN: "the publisher's version and date",
  versionType: "the publisher's edition",
  isPreview: "tells a preview publish from a real one",
  releasePath: "the author's own output folder",
  isInitFullScreen: "a browser enters full screen only on a gesture of the visitor",
  isEnabledFullScr: "nothing says what the player does without it",
  isShowToolbar: "the Flash player's tool bar",
  isH5ShowToolBar: "nothing says what the bar holds",
  FullScreenbar: "a Flash movie",
  uiPath: "the full-screen bar's Flash movie",
  isAutoRunMovie: "belongs to the default movie, which nothing uses",
  PlayNextTour: "nothing in the tour says when the next tour plays",
  URL: "of the next tour",
  window: "of the next tour",
  frameName: "of the next tour",
  apiKey: "the online map takes its key in the tile address",
  mapName: "of the online map",
  mapType: "of the online map",
  isShowMapButton: "of the online map",
  isInitShowMap: "of the online map",
  preloadLevel: "every scene's pictures load when it is shown",
  sceneType: "each scene's own pictures say whether it is tiled",
  customMouseFlash: "a Flash cursor",
  swfFile: "the loading window's Flash movie",
  lwPercentType: "nothing says what its values show",
  FlareEffect: "a Flash module",
  FlareEffect_p: "of the Flash flare",
  FlareEffect_t: "of the Flash flare",
  QM3DModeling: "a Flash module",
  wenliimage: "of the Flash 3D module",
  flashFile: "the compass is drawn from the player's own picture",
  Thumbnail: "a Flash thumbnail strip, which gives no still picture",
  MovieSet: "always empty",
  aboveFov: "the scene's limits already bound the view",
  textAlign: "the caption is already drawn into the hotspot's pictures",
  textBound: "a polygon's caption stands at the middle of its points",
  hintTriggerTime: "a polygon's hint shows while the pointer is over it, as every widget's does",
  hintDisplayTime: "a polygon's hint shows while the pointer is over it, as every widget's does",
  seloverImg: "a selected button has one look in each language, its selnormalImg",
  selpressImg: "a selected button has one look in each language, its selnormalImg",
  hsType: "always the default kind",
  scaleable: "nothing says how a hotspot scales",
  raderShape: "always an ellipse, which the player draws",
  BoxDataSourceType: "the publisher writes the items a list shows",
  isShowAll: "the publisher writes the items a list shows",
  LeftTopDistance: "the strip's start is its LeftTopAddImgWidthHeight",
  ScrollBarDirection: "the bar's element name says it",
  presslImg: "lists scroll with the browser's own bar",
  ButtonType: "the button's TabType or selected pictures say it",
  tabGroup: "the tab group is its TabType",
  showTime: "the browser's controls show the movie's time",
  timeColor: "the browser's controls show the movie's time",
  totalTime: "the browser's controls show the movie's time",
  editedPoints: "a movie on a scene stands at its bounds",
  inScene: "a movie on a scene is one of its hotspots",
};

function elementNames(text) {
  const names = new Set();
  const walk = function (element) {
    for (let c = element.firstChild; c; c = c.nextSibling) {
      if (c.nodeType !== 1) continue;
      names.add(c.nodeName);
      walk(c);
    }
  };
  walk(new DOMParser().parseFromString(text, "text/xml").documentElement);
  return names;
}

// A name the player reads stands in its sources as a string or as a table key; a language
// is read as a child of MultiLanguageZip, whatever its name.
function readByPlayer(sources, name) {
  return sources.includes("\"" + name + "\"") || new RegExp("\\b" + name + ":").test(sources);
}

test("every node the publisher writes is read by the player or left for a stated reason", () => {
  const sources = SOURCES.map((file) => fs.readFileSync(file, "utf8")).join("\n");
  const languages = ["english", "france", "spanish", "german", "italian", "japanese"];
  const unread = new Set();
  const configurations = published.all();
  assert.ok(configurations.length >= 10, "the golden configurations are there");
  for (const { text } of configurations) {
    for (const name of elementNames(text)) {
      if (!readByPlayer(sources, name) && !LEFT[name] && !languages.includes(name)) unread.add(name);
    }
  }
  assert.deepEqual([...unread], [], "nodes that nothing in the player reads");
  // A node the player has come to read leaves the list.
  assert.deepEqual(Object.keys(LEFT).filter((name) => readByPlayer(sources, name)), []);
});

test("every call in the published configurations is one the player plays", () => {
  const calls = new Set();
  for (const { text: configuration } of published.all()) {
    const doc = new DOMParser().parseFromString(configuration, "text/xml");
    for (const tag of ["action", "overAction", "URL"]) {
      for (const element of Array.from(doc.getElementsByTagName(tag))) {
        const text = element.textContent.trim();
        if (text !== "") QMConfig.parseCalls(text, DOMParser).forEach((call) => calls.add(call.name));
      }
    }
  }
  assert.ok(calls.size > 0);
  assert.deepEqual([...calls].filter((name) => !QMActions.table[name]), []);
});
