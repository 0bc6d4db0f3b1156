"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { DOMParser } = require("@xmldom/xmldom");
const QMConfig = require("../../data/resource/qm-config.js");
const QMActions = require("../../data/resource/qm-actions.js");

// The configuration the publisher wrote for a tour of three scenes with a button, a text, a
// thumbnail strip, a combo box, a list box and hotspots.
function tour() {
  const script = fs.readFileSync(path.join(__dirname, "fixtures", "three-scenes", "config.js"), "latin1");
  const scrambled = new Function(script + "; return config;")();
  return QMConfig.parse(QMConfig.unscramble(scrambled), DOMParser);
}

// A player whose panorama and skin record what they are asked to do.
function player() {
  const log = [];
  const pano = {
    load: (scene, hooks) => {
      log.push(["load", scene.string("name"), scene.number("pan"), scene.number("fov"), hooks.effect, hooks.effectTime]);
      if (hooks.onReady) hooks.onReady();
    },
    turn: (dPan, dTilt) => log.push(["turn", dPan, dTilt]),
    zoom: (factor) => log.push(["zoom", Math.round(factor * 1000) / 1000]),
    autoRotate: (on) => log.push(["autoRotate", on]),
    setView: (view) => log.push(["setView", view.pan, view.tilt, view.fov]),
  };
  const popups = { Info: { hidden: true } };
  const skin = {
    viewer: "viewer",
    showScene: (scene, folder) => log.push(["hotspots", scene.string("name"), folder]),
    switchMap: (name, effect, time) => log.push(["map", name, effect, time]),
    toggleMapViewers: () => log.push(["mapViewers"]),
    popup: (name) => popups[name] || null,
    openPopup: (name, way) => { popups[name].hidden = false; log.push(["open", name, way]); },
    closePopup: (name, way) => { popups[name].hidden = true; log.push(["close", name, way]); },
    toggleHotspots: (where) => { log.push(["hotspots", where]); return where !== "nowhere"; },
    toggleRadars: (where) => { log.push(["radars", where]); return where !== "scene"; },
    moveMaps: (dx, dy) => log.push(["moveMaps", dx, dy]),
    zoomMaps: (factor) => log.push(["zoomMaps", Math.round(factor * 1000) / 1000]),
    toggleTrigger: () => log.push(["toggle"]),
    toggleHelp: () => log.push(["help"]),
  };
  const env = {
    status: (line) => log.push(["status", line]),
    open: (url, target) => log.push(["open", url, target]),
    pageAddress: () => "file:///tour/Demo.html",
    fullScreen: (element) => log.push(["fullScreen", element]),
    print: () => log.push(["print"]),
    close: () => log.push(["close window"]),
    parseCalls: (text) => QMConfig.parseCalls(text, DOMParser),
  };
  const p = QMActions.createPlayer(tour(), env);
  p.attach(pano, skin);
  return { p, log };
}

test("the tour starts on its first scene and the scene roads switch between its scenes", () => {
  const { p, log } = player();
  assert.deepEqual(p.sceneNames(), ["Pier", "Lighthouse", "Tower"]);
  p.start({ onReady: () => log.push(["ready"]) });
  p.run(["nextScene()", "nextScene()", "nextScene()", "previousScene()", "backward()", "backward()"]);
  const loads = log.filter((entry) => entry[0] === "load").map((entry) => entry[1]);
  assert.deepEqual(loads, ["Pier", "Lighthouse", "Tower", "Pier", "Tower", "Pier", "Tower"]);
  assert.ok(log.findIndex((e) => e[0] === "ready") > log.findIndex((e) => e[0] === "load"));
  assert.deepEqual(log.find((e) => e[0] === "hotspots"), ["hotspots", "Pier", "scene/"]);
  assert.equal(log.filter((e) => e[0] === "status").length, 0);
});

test("a scene link opens its scene at the link's view, or at the scene's own without one", () => {
  const { p, log } = player();
  p.start({});
  p.run(["switchToScene(Tower,30,-10,60,FadeInFadeOut,2,0,0,90,45,5,60,,,)"]);
  p.run(["switchToScene(Lighthouse,0,0,0,None,2,0,0,0,0,0,0,,,)"]);
  const loads = log.filter((e) => e[0] === "load");
  assert.deepEqual(loads[1], ["load", "Tower", 30, 60, "FadeInFadeOut", 2]);
  assert.equal(loads[2][1], "Lighthouse");
  assert.equal(loads[2][3], p.find("Lighthouse").number("fov"));
  p.run(["switchToScene(nowhere,0,0,90,None,2,0,0,0,0,0,0,,,)"]);
  assert.deepEqual(log.at(-1), ["status", "The tour has no scene \"nowhere\" to switch to."]);
});

test("view calls drive the panorama and link calls open what they name", () => {
  const cases = [
    ["left(10)", ["turn", -10, 0]],
    ["right(5)", ["turn", 5, 0]],
    ["up(20)", ["turn", 0, 20]],
    ["down(20)", ["turn", 0, -20]],
    ["zoomIn(25)", ["zoom", 0.8]],
    ["zoomOut(25)", ["zoom", 1.25]],
    ["mLeft(10)", ["moveMaps", -10, 0]],
    ["mRight(5)", ["moveMaps", 5, 0]],
    ["mUp(20)", ["moveMaps", 0, -20]],
    ["mDown(-20)", ["moveMaps", 0, -20]],
    ["mZoomIn(25)", ["zoomMaps", 1.25]],
    ["mZoomOut(25)", ["zoomMaps", 0.8]],
    ["switchToParityScene()", ["toggle"]],
    ["showHelp()", ["help"]],
    ["stop()", ["autoRotate", false]],
    ["reset()", ["autoRotate", true]],
    ["fullScreen(sceneViewer)", ["fullScreen", "viewer"]],
    ["linkURL(http://example.org/a\\,b,_self)", ["open", "http://example.org/a,b", "_self"]],
    ["linkURL(sounds/intro.html,myFrame)", ["open", "sounds/intro.html", "myFrame"]],
    ["linkURL(http://example.org)", ["open", "http://example.org", "_blank"]],
    ["<mailTo><address>a@example.org</address><subject><![CDATA[Hi & bye]]></subject>" +
     "<body><![CDATA[See%0d%0a%TOUR_URL%]]></body></mailTo>",
     ["open", "mailto:a%40example.org?subject=Hi%20%26%20bye&body=See%0D%0Afile%3A%2F%2F%2Ftour%2FDemo.html", "_self"]],
    ["linkURL(javascript:alert\\(1\\),_self)",
     ["status", "The link \"javascript:alert(1)\" runs a script and is not opened."]],
  ];
  for (const [call, expected] of cases) {
    const { p, log } = player();
    p.start({});
    p.run([call]);
    assert.deepEqual(log.at(-1), expected, call);
  }
});

test("a call this player does not play, or cannot read, is one status line and nothing else", () => {
  const { p, log } = player();
  p.start({});
  const before = log.length;
  p.run(["spin(1)", "spin(2)", "nextScene(", "playPauseMovie()"]);
  assert.deepEqual(log.slice(before), [
    ["status", "The action \"spin\" is not played by this player yet."],
    ["status", "The action \"nextScene(\" is not readable: no closing parenthesis."],
    ["status", "The action \"playPauseMovie\" is not played by this player yet."],
  ]);
});

test("map and popup calls reach the skin with their arguments as written", () => {
  const { p, log } = player();
  p.start({});
  const before = log.length;
  p.run([
    "switchToMap(Floor 1,FadeInFadeOut,3)",
    "showMapviewer()",
    "openPopupWindow(Info,1,2,3,8,-400,-300,400,300)",
    "closePopupWindow(Info,0,1,5)",
    "openPopupWindow(Info,-1,0,0,400,300)",
    "showHidePopupWindow(Info,0,1,0,4,-200,-150,400,300,true)",
    "showHidePopupWindow(Info,0,1,0,4,-200,-150,400,300,true)",
    "showHideHotspot(map,All)",
    "showHideRadar(map,All)",
  ]);
  const way = (effect, time, fly, cell, x, y, extra) => Object.assign({ effect, time, fly, cell, x, y }, extra);
  assert.deepEqual(log.slice(before), [
    ["map", "Floor 1", "FadeInFadeOut", 3],
    ["mapViewers"],
    ["open", "Info", way(1, 2, 3, 8, -400, -300)],
    ["close", "Info", way(0, 1, 5, -1, 0, 0)],
    ["open", "Info", way(-1, 0, 0, -1, 0, 0)],
    ["close", "Info", way(0, 1, 0, 4, -200, -150)],
    ["open", "Info", way(0, 1, 0, 4, -200, -150, { hideOnLeave: true })],
    ["hotspots", "map"],
    ["radars", "map"],
  ]);
  // The online map's own are the skin's to toggle; what the skin does not know is a line.
  p.run(["showHideHotspot(gmap,All)", "showHideRadar(gmap,All)"]);
  assert.deepEqual(log.slice(-2), [["hotspots", "gmap"], ["radars", "gmap"]]);
  p.run(["showHideRadar(scene,All)"]);
  assert.deepEqual(log.slice(-2).map((e) => e[0]), ["radars", "status"]);
});

test("forward retraces the scenes that backward left, until a new switch", () => {
  const { p, log } = player();
  p.start({});
  p.run(["nextScene()", "nextScene()", "backward()", "backward()", "forward()", "forward()", "forward()"]);
  p.run(["backward()", "switchToScene(Pier,0,0,0,,0,0,0,0,0,0,0,,,)", "forward()"]);
  const loads = log.filter((entry) => entry[0] === "load").map((entry) => entry[1]);
  assert.deepEqual(loads, ["Pier", "Lighthouse", "Tower", "Lighthouse", "Pier", "Lighthouse", "Tower",
                           "Lighthouse", "Pier"]);
});

test("the author's script runs as written, and its fault is one status line", () => {
  const { p, log } = player();
  p.start({});
  p.run(["executeScript(globalThis.qmScriptRan = [1, 2].map((n) => n * 2))",
         "executeScript(throw new Error(\"boom\"))", "print()", "closeWindow()"]);
  assert.deepEqual(globalThis.qmScriptRan, [2, 4]);
  delete globalThis.qmScriptRan;
  assert.deepEqual(log.slice(-3), [["status", "The tour's script failed: boom"], ["print"], ["close window"]]);
});
