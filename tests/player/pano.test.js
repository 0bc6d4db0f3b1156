"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { maths } = require("../../data/resource/qm-pano.js");

const SIZE = { width: 1280, height: 800 };
const FULL = { minPan: -180, maxPan: 180, minTilt: -90, maxTilt: 90, minFov: 10, maxFov: 120 };
const RAD = Math.PI / 180;

// The editor's canvas: the pan and tilt under a window pixel, from its stored view (pan
// 0..360, tilt positive downwards, vertical fov), in sphere pan and tilt (public + 180, 90 - public).
function editorPanTilt(view, size, x, y) {
  const vfov = 2 * Math.atan(Math.tan((view.fov * RAD) / 2) * (size.height / size.width)) / RAD;
  const aspect = size.width / size.height;
  const t = Math.tan((vfov * RAD) / 2);
  const P = (180 + ((view.pan % 360) + 360) % 360) * RAD;
  const T = -view.tilt * RAD;
  const ex = (x / size.width - 0.5) * 2 * t * aspect;
  const ey = (y / size.height - 0.5) * 2 * t;
  const X = Math.cos(P) * ex - Math.sin(T) * Math.sin(P) * ey + Math.cos(T) * Math.sin(P);
  const Z = Math.sin(P) * ex + Math.sin(T) * Math.cos(P) * ey - Math.cos(P) * Math.cos(T);
  return {
    pan: Math.atan2(X, -Z) / RAD,
    tilt: Math.atan2(Math.cos(T) * ey + Math.sin(T), Math.hypot(X, Z)) / RAD + 90,
  };
}

function panDiff(a, b) {
  return Math.abs(((((a - b) % 360) + 540) % 360) - 180);
}

test("project() puts a direction where the editor's canvas shows it", () => {
  const views = [
    { pan: 0, tilt: 0, fov: 90 },
    { pan: 37, tilt: 20, fov: 100 },
    { pan: -150, tilt: -45, fov: 60 },
    { pan: 175, tilt: 70, fov: 120 },
  ];
  const pixels = [[640, 400], [1, 1], [1279, 799], [100, 700], [1200, 50]];
  for (const view of views) {
    for (const [x, y] of pixels) {
      const sphere = editorPanTilt(view, SIZE, x, y);
      const p = maths.project(view, SIZE, sphere.pan - 180, 90 - sphere.tilt);
      const where = JSON.stringify(view) + " at " + x + "," + y;
      assert.ok(p.visible, where);
      assert.ok(Math.abs(p.x - x) < 1e-6 && Math.abs(p.y - y) < 1e-6, where + " gave " + p.x + "," + p.y);
    }
  }
});

test("project() of known directions: the centre, the edges of the horizontal fov, behind the eye", () => {
  const view = { pan: 30, tilt: 0, fov: 90 };
  const cases = [
    [30, 0, 640, 400, true],
    [75, 0, 1280, 400, undefined],
    [-15, 0, 0, 400, undefined],
    [30, maths.verticalFov(90, 1280, 800) / 2, 640, 0, undefined],
    [100, 0, 640 + 640 * Math.tan(70 * RAD), 400, false],
  ];
  for (const [pan, tilt, x, y, visible] of cases) {
    const p = maths.project(view, SIZE, pan, tilt);
    assert.ok(Math.abs(p.x - x) < 1e-6 && Math.abs(p.y - y) < 1e-6, pan + "," + tilt + " gave " + p.x + "," + p.y);
    if (visible !== undefined) assert.equal(p.visible, visible);
  }
  assert.deepEqual(maths.project(view, SIZE, -150, 0).visible, false);
  assert.ok(Number.isNaN(maths.project(view, SIZE, -150, 0).x));
});

test("a hotspot published on a cube strip shows where the editor drew it", () => {
  // Bounds the publisher writes for 20 x 20 rectangles on a strip of six 100-pixel faces
  // (600 x 100), seen at the scene's view pan 0, which shows face 2.
  const view = { pan: 0, tilt: 0, fov: 90 };
  const cases = [
    ["face 2's centre (x 240, y 40)", 180, 0, 640, 400, true],
    ["face 2's right edge (x 290, y 40)", 225, 0, 1280, 400, undefined],
    ["face 2 left of its centre (x 215, y 40)", 180 - Math.atan(25 / 50) / RAD, 0, 640 - 640 * 25 / 50, 400, true],
    ["face 2 above its centre (x 240, y 15)", 180, Math.atan(25 / 50) / RAD, 640, 400 - 640 * 25 / 50, true],
    ["face 0's centre (x 40, y 40)", 360, 0, NaN, NaN, false],
  ];
  for (const [where, pan, tilt, x, y, visible] of cases) {
    const p = maths.project(view, SIZE, maths.viewPan(pan), tilt);
    if (Number.isNaN(x)) assert.ok(Number.isNaN(p.x), where + " gave " + p.x);
    else assert.ok(Math.abs(p.x - x) < 1e-6 && Math.abs(p.y - y) < 1e-6, where + " gave " + p.x + "," + p.y);
    if (visible !== undefined) assert.equal(p.visible, visible, where);
  }
});

// The publisher's placement of a rectangle's centre on a cylinder of W x H, as if the
// picture went once round the eye.
function publishedOnCylinder(x, y, w, h, W, H) {
  return { pan: ((x + w * 0.5) / W) * 360, tilt: Math.atan(((H - 2 * y - h) * 3.1415926) / W) * 180 / 3.1415926 };
}

test("a hotspot published on a cylinder, whole or partial, shows on the picture point it was drawn at", () => {
  const W = 1200;
  const H = 600;
  for (const hfov of [360, 180, 90]) {
    const shape = maths.cylinder(hfov, W);
    // Strip centres stand at the radius, strip edges further out by the half strip's angle.
    const points = [
      [shape.stripWidth * 13.5, 200, shape.radius],
      [shape.stripWidth * 2.5, 560, shape.radius],
      [shape.stripWidth * 3, 40, shape.radius / Math.cos((shape.angle / 2) * RAD)],
      [shape.stripWidth * shape.strips / 2, 300, shape.radius],
    ].filter(([u]) => u <= W);
    for (const [u, v, distance] of points) {
      const published = publishedOnCylinder(u - 10, v - 10, 20, 20, W, H);
      const seen = maths.cylinderDirection(shape, published.pan, published.tilt);
      const what = hfov + "° at " + u + "," + v;
      assert.ok(panDiff(seen.pan, -hfov / 2 + (u / W) * hfov) < 1e-4, what + ": pan " + seen.pan);
      assert.ok(Math.abs(seen.tilt - Math.atan((H / 2 - v) / distance) / RAD) < 1e-4, what + ": tilt " + seen.tilt);
    }
  }
  // A hotspot drawn where a 180° cylinder of 1200 x 600 shows pan 45, tilt 15 is published at
  // pan 270, tilt 28.2 and shown back at pan 45, tilt 15.
  const half = maths.cylinder(180, W);
  const rise = Math.tan(15 * RAD) * half.radius;
  const published = publishedOnCylinder(890, H / 2 - rise - 10, 20, 20, W, H);
  assert.equal(Math.round(published.pan), 270);
  assert.equal(Math.round(published.tilt), 28);
  const seen = maths.cylinderDirection(half, published.pan, published.tilt);
  assert.ok(Math.abs(seen.pan - 45) < 1e-6 && Math.abs(seen.tilt - 15) < 1e-4, JSON.stringify(seen));
  // Round a whole turn the picture's first and last columns meet behind the eye.
  const whole = maths.cylinder(360, W);
  assert.ok(panDiff(maths.cylinderDirection(whole, 0, 0).pan, 180) < 1e-9);
  assert.ok(panDiff(maths.cylinderDirection(whole, 360, 0).pan, 180) < 1e-9);
  assert.ok(panDiff(maths.cylinderDirection(whole, 365, 0).pan, -175) < 1e-6);
});

test("clampView keeps the centre within full limits and the view's edges within narrower ones", () => {
  const cases = [
    // [limits, view asked, view expected (null: checked by its border)]
    [FULL, { pan: 190, tilt: 95, fov: 200 }, { pan: -170, tilt: 90, fov: 120 }],
    [FULL, { pan: -180, tilt: -90, fov: 5 }, { pan: 180, tilt: -90, fov: 10 }],
    [Object.assign({}, FULL, { minPan: -90, maxPan: 90 }), { pan: 80, tilt: 0, fov: 100 }, { pan: 40, tilt: 0, fov: 100 }],
    [Object.assign({}, FULL, { minPan: -90, maxPan: 90 }), { pan: 170, tilt: 0, fov: 100 }, { pan: 40, tilt: 0, fov: 100 }],
    [Object.assign({}, FULL, { minPan: -90, maxPan: 90 }), { pan: -120, tilt: 0, fov: 100 }, { pan: -40, tilt: 0, fov: 100 }],
    [Object.assign({}, FULL, { minPan: -60, maxPan: 60 }), { pan: 0, tilt: 0, fov: 150 }, { pan: 0, tilt: 0, fov: 120 }],
    [Object.assign({}, FULL, { minTilt: -30, maxTilt: 45 }), { pan: 0, tilt: 60, fov: 90 }, null],
    [Object.assign({}, FULL, { minTilt: -30, maxTilt: 45 }), { pan: 0, tilt: -60, fov: 90 }, null],
    [Object.assign({}, FULL, { minPan: -90, maxPan: 90 }), { pan: 60, tilt: 80, fov: 90 }, null],
    [Object.assign({}, FULL, { minPan: 150, maxPan: 250 }), { pan: 0, tilt: 10, fov: 60 }, null],
  ];
  for (const [limits, asked, expected] of cases) {
    const got = maths.clampView(asked, limits, SIZE);
    const what = JSON.stringify(limits) + " " + JSON.stringify(asked) + " gave " + JSON.stringify(got);
    if (expected) {
      for (const key of ["pan", "tilt", "fov"]) assert.ok(Math.abs(got[key] - expected[key]) < 1e-9, what);
      continue;
    }
    // Every point of the view's border lies inside the limits, and the view moved no further than needed.
    const span = limits.maxPan - limits.minPan;
    let touches = false;
    for (let i = 0; i <= 20; i += 1) {
      for (const [x, y] of [[0, i * 40], [1280, i * 40], [i * 64, 0], [i * 64, 800]]) {
        const p = maths.unproject(got, SIZE, x, y);
        assert.ok(p.tilt >= limits.minTilt - 1e-6 && p.tilt <= limits.maxTilt + 1e-6, what + " tilt " + p.tilt);
        if (span < 360) {
          const offset = ((((p.pan - limits.minPan) % 360) + 360) % 360);
          assert.ok(offset <= span + 1e-6 || offset >= 360 - 1e-6, what + " pan " + p.pan);
          touches = touches || Math.min(panDiff(p.pan, limits.minPan), panDiff(p.pan, limits.maxPan)) < 0.01;
        } else {
          touches = touches || Math.abs(p.tilt - limits.minTilt) < 0.01 || Math.abs(p.tilt - limits.maxTilt) < 0.01;
        }
      }
    }
    assert.ok(touches, what + " stays off the limit it was pushed against");
  }
});

test("the device folder is the smallest whose faces hold what a face spans on the screen", () => {
  const cases = [
    [375, 667, 1, 100, "Iphone"],
    [375, 667, 2, 100, "Ipad"],
    [375, 667, 3, 60, "Pc"],
    [768, 1024, 1, 100, "Ipad"],
    [1280, 800, 1, 100, "Pc"],
    [1280, 800, 1, 120, "Ipad"],
  ];
  for (const [width, height, ratio, fov, device] of cases) {
    assert.equal(maths.chooseDevice(width, height, ratio, fov), device, [width, height, ratio, fov].join(" "));
  }
});

test("every transition the editor offers is one the player runs", () => {
  const fs = require("node:fs");
  const path = require("node:path");
  const src = path.join(__dirname, "..", "..", "src");
  const labels = ["model/SceneTransitions.cpp", "actions/CSwitchToSceneBehavior.cpp"].flatMap((file) =>
    Array.from(fs.readFileSync(path.join(src, file), "utf8").matchAll(/wxTRANSLATE\("([^"]+)"\)/g), (m) => m[1]));
  assert.ok(labels.length >= 15);
  for (const label of labels) {
    // The publisher writes the fade under its own name.
    const name = label === "Fade In & Fade Out" ? "FadeInFadeOut" : label;
    assert.ok(name in maths.TRANSITIONS, name);
    const effect = maths.TRANSITIONS[name];
    if (!effect) continue;
    for (const t of [0, 0.5, 0.99]) {
      const styles = effect(t, 800, 600);
      assert.ok(styles.old || styles.fresh, name + " at " + t);
    }
  }
});
