"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const QMSkin = require("../../data/resource/qm-skin.js");

// The sector's two edge points and its arc flag, read back from the path.
function sector(direction, opening) {
  const m = /^M 50 30 L (\S+) (\S+) A 50 30 0 (\d) 1 (\S+) (\S+) Z$/.exec(QMSkin.sectorPath(50, 30, direction, opening));
  assert.ok(m, "a sector path");
  return { from: [Number(m[1]), Number(m[2])], large: m[3] === "1", to: [Number(m[4]), Number(m[5])] };
}

test("the radar's sector spans the view's field round its direction, counter-clockwise from the map's right", () => {
  // [direction, opening, left edge, large arc, right edge] in a 100 x 60 box centred at (50, 30)
  const cases = [
    [90, 90, [14.64, 8.79], false, [85.36, 8.79]],
    [0, 180, [50, 0], false, [50, 60]],
    [270, 270, [85.36, 8.79], true, [14.64, 8.79]],
  ];
  for (const [direction, opening, from, large, to] of cases) {
    const got = sector(direction, opening);
    assert.deepEqual([got.from, got.large, got.to], [from, large, to], direction + "/" + opening);
  }
  // A view as wide as the whole round is the whole ellipse, not an arc from a point to itself.
  assert.equal(QMSkin.sectorPath(50, 30, 0, 360), "M 0 30 A 50 30 0 1 1 100 30 A 50 30 0 1 1 0 30 Z");
});

test("turning the view right turns the sector clockwise from where the radar's pan points", () => {
  const node = { number: (key, def) => ({ initAngle: 90, correspondPan: 20 })[key] ?? def };
  assert.deepEqual([20, 50, -10].map((pan) => QMSkin.radarDirection(node, pan)), [90, 60, 120]);
});

test("a hint goes below and right of the pointer, and to its other side where the stage ends", () => {
  const hint = { width: 100, height: 20 };
  const stage = { width: 800, height: 600 };
  // [pointer, place]
  const cases = [
    [{ x: 100, y: 100 }, { left: 116, top: 116 }],
    [{ x: 740, y: 570 }, { left: 624, top: 534 }],
    [{ x: 684, y: 564 }, { left: 700, top: 580 }],
    [{ x: 60, y: 590 }, { left: 76, top: 554 }],
  ];
  for (const [pointer, place] of cases) {
    assert.deepEqual(QMSkin.hintPlace(pointer, hint, stage), place, JSON.stringify(pointer));
  }
  // A hint wider than the stage starts at its left edge.
  assert.deepEqual(QMSkin.hintPlace({ x: 50, y: 10 }, { width: 900, height: 20 }, stage),
                   { left: 0, top: 26 });
});
