"use strict";
// Every value the publisher writes where the player reads a number, a flag, a colour, a
// rectangle or a polygon's points reads through the player's own reader: a reader that
// falls back to its default for a value that is there hides a fault between the two. The
// readers and the names they read are taken from the player's sources.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { DOMParser } = require("@xmldom/xmldom");
const QMConfig = require("../../data/resource/qm-config.js");
const published = require("./published.js");

const RESOURCE = path.join(__dirname, "..", "..", "data", "resource");
const SOURCES = ["qm-config.js", "qm-pano.js", "qm-skin.js", "qm-actions.js", "qm-onlinemap.js",
  "qm-maptiles.js", "load.js", "qm-ini.js"].map((file) => path.join(RESOURCE, file));

// Values the player reads with a reader that does not take what this element holds there,
// by "parent/name", each with the reason it is left.
const LEFT = {
};

const MISSED = Symbol("missed");

// Each reader applied to a node holding the one element: whether it took the value.
const READERS = {
  number: (node, name) => node.number(name, MISSED) !== MISSED,
  bool: (node, name) => node.bool(name, MISSED) !== MISSED,
  colour: (node, name) => node.colour(name, MISSED) !== MISSED,
  rect: (node, name) => node.rect(name) !== null,
  points: (node, name) => node.points(name) !== null,
};

// The element names each reader is called with in the player's sources.
function readNames() {
  const sources = SOURCES.map((file) => fs.readFileSync(file, "utf8")).join("\n");
  const names = new Map();
  for (const [, reader, name] of sources.matchAll(/\.(number|bool|colour|rect|points)\("([A-Za-z_][\w]*)"/g)) {
    if (!names.has(name)) names.set(name, new Set());
    names.get(name).add(reader);
  }
  return names;
}

// "where: parent/name = text (reader)" for every value a reader misses.
function misses(name, text, names) {
  const doc = new DOMParser().parseFromString(text, "text/xml");
  const found = [];
  const walk = (element) => {
    for (let c = element.firstChild; c; c = c.nextSibling) {
      if (c.nodeType !== 1) continue;
      walk(c);
      const readers = names.get(c.nodeName);
      const value = c.textContent.trim();
      const key = element.nodeName + "/" + c.nodeName;
      if (!readers || value === "" || LEFT[key]) continue;
      const holder = doc.createElement("holder");
      holder.appendChild(c.cloneNode(true));
      for (const reader of readers) {
        if (!READERS[reader](new QMConfig.Node(holder), c.nodeName))
          found.push(name + ": " + key + " = \"" + value + "\" (" + reader + ")");
      }
    }
  };
  walk(doc.documentElement);
  return found;
}

test("every number, flag, colour, rectangle and point list the publisher writes reads in the player", () => {
  const names = readNames();
  for (const reader of Object.keys(READERS)) assert.ok([...names.values()].some((r) => r.has(reader)), reader);
  const configurations = published.all();
  assert.ok(configurations.length >= 10, "the golden configurations are there");
  const found = configurations.flatMap(({ name, text }) => misses(name, text, names));
  assert.deepEqual([...new Set(found)], []);
});

test("a value the reader cannot take is found", () => {
  const names = readNames();
  const text = "<Root><Map><ItemSet><Hotspot><bounds>120,80,40</bounds><alpha>full</alpha>" +
    "<isInitShow>maybe</isInitShow></Hotspot><QMCustomHotspot><normalColor>red</normalColor>" +
    "<points>1,2_3</points></QMCustomHotspot></ItemSet></Map></Root>";
  assert.deepEqual(misses("broken", text, names), [
    "broken: Hotspot/bounds = \"120,80,40\" (rect)",
    "broken: Hotspot/alpha = \"full\" (number)",
    "broken: Hotspot/isInitShow = \"maybe\" (bool)",
    "broken: QMCustomHotspot/normalColor = \"red\" (colour)",
    "broken: QMCustomHotspot/points = \"1,2_3\" (points)",
  ]);
});
