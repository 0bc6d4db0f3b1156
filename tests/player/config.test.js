"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { DOMParser } = require("@xmldom/xmldom");
const QMConfig = require("../../data/resource/qm-config.js");

const fixture = (name) => fs.readFileSync(path.join(__dirname, "fixtures", name), "utf8");

test("typed reads take the publisher's texts and fall back to their defaults", () => {
  const root = QMConfig.parse(fixture("typed.xml"), DOMParser);
  assert.equal(root.name, "Root");
  const system = root.child("System");
  assert.equal(system.bool("isEnabledMouseWheel", true), false);
  assert.equal(system.bool("isShowSceneToMenu", false), true);
  assert.equal(system.bool("missing", true), true);
  const items = system.child("ContextMenu").children("MenuItem");
  assert.deepEqual(items.map((item) => item.string("name")), ["Home & \"more\"", "Blank"]);
  assert.equal(items[1].string("action", "none"), "");

  const main = root.child("QMMainWindow");
  assert.equal(main.colour("bgColor", "white"), "rgba(16,32,48,1)");
  assert.equal(main.number("stageWidth", 0), 800);
  assert.equal(main.number("stageHeight", 600), 600);
  assert.equal(main.colour("bgImage", "transparent"), "transparent");
  const container = main.child("QMUIContainer");
  assert.deepEqual(container.children().map((c) => c.name), ["className", "name", "QMButton"]);
  const button = container.child("QMButton");
  assert.equal(button.colour("bgColor"), "rgba(255,0,0,0.502)");
  assert.deepEqual(button.rect("bounds"), { x: -120, y: -60, width: 100, height: 40 });
  assert.equal(button.rect("location"), null);
  assert.equal(button.child("nothing"), null);

  const scene = root.child("SceneSet").child("Scene");
  assert.equal(scene.number("pan", 0), -30.5);
  assert.deepEqual(scene.child("HotspotSet").child("Hotspot").rect("bounds"),
                   { x: 12.5, y: -4.25, width: 40, height: 20 });
});

test("a rectangle is the first four numbers of its text; a map hotspot's marker values after them are left", () => {
  const cases = [
    ["120,80,40,40", { x: 120, y: 80, width: 40, height: 40 }],
    ["120,80,40,40,,0,0,0", { x: 120, y: 80, width: 40, height: 40 }],
    ["-3.5,7,40,40,road map,1.5,2,3", { x: -3.5, y: 7, width: 40, height: 40 }],
    ["120,80,40", null],
    ["120,80,,40,,0,0,0", null],
    ["a,80,40,40", null],
    ["", null],
  ];
  for (const [text, rect] of cases) assert.deepEqual(QMConfig.rectText(text), rect, text);
});

test("the first scene is read from its own piece of the text, or not at all", () => {
  const whole = fixture("typed.xml");
  const scene = QMConfig.firstScene(whole, DOMParser);
  assert.equal(scene.number("pan", 0), QMConfig.parse(whole, DOMParser).child("SceneSet").child("Scene")
    .number("pan", 0));
  assert.equal(scene.child("HotspotSet").child("Hotspot").rect("bounds").width, 40);
  const cases = [
    ["no scene set", whole.replace(/<\/?SceneSet>/g, "")],
    ["an empty scene set", "<Root><SceneSet/></Root>"],
    ["a scene whose piece is not XML", "<Root><SceneSet><Scene><name>A</pan></Scene></SceneSet></Root>"],
    ["a scene cut short", "<Root><SceneSet><Scene><name>A</name>"],
  ];
  for (const [what, text] of cases)
    assert.equal(QMConfig.firstScene(text, DOMParser), null, what);
});

test("the text read before the first frame ends with the scenes and leaves out the popup windows", () => {
  const popup = "<QMUIContainer><name>Info</name><QMButton><name>Close</name></QMButton></QMUIContainer>";
  const main = (widgets) => "<QMMainWindow><stageWidth>640</stageWidth><QMUIContainer><name>MainWindow</name>" +
    widgets + "</QMUIContainer></QMMainWindow>";
  const widgets = "<QMButton><name>Go</name></QMButton><QMSceneViewer><name>V</name></QMSceneViewer>";
  const scenes = "<SceneSet><Scene><name>A</name></Scene></SceneSet>";
  const whole = "<Root><System><n>1</n></System>" + main(widgets + popup + popup) + scenes +
    "<MapSet><Map><name>M</name></Map></MapSet><MovieSet/></Root>";
  const cut = QMConfig.parse(QMConfig.firstFramePart(whole), DOMParser);
  assert.deepEqual(cut.children().map((node) => node.name), ["System", "QMMainWindow", "SceneSet"]);
  const container = cut.child("QMMainWindow").child("QMUIContainer");
  assert.deepEqual(container.children().map((node) => node.name), ["name", "QMButton", "QMSceneViewer"]);
  assert.equal(cut.child("QMMainWindow").number("stageWidth"), 640);
  assert.equal(cut.child("SceneSet").child("Scene").string("name"), "A");
  // Where those parts are not where the publisher puts them, or are only text, they stay.
  const kept = [
    ["no scene set's end, no popup", "<Root>" + main(widgets) + "<SceneSet/></Root>"],
    ["a scene set's end inside CDATA", "<Root><a><![CDATA[</SceneSet>]]></a></Root>"],
    ["a scene set's end inside a comment", "<Root><!-- </SceneSet> --></Root>"],
    ["a scene viewer after a popup", "<Root>" + main(popup + widgets) + "</Root>"],
    ["no scene viewer", "<Root>" + main(popup) + "</Root>"],
    ["a popup's tag inside CDATA", "<Root>" + main(widgets + "<a><![CDATA[<QMUIContainer>]]></a>") + "</Root>"],
  ];
  for (const [what, text] of kept) assert.equal(QMConfig.firstFramePart(text), text, what);
});

test("the text is unscrambled as far as a reader asks, and whole alike", () => {
  const script = fs.readFileSync(path.join(__dirname, "fixtures", "three-scenes", "config.js"), "latin1");
  const scrambled = new Function(script + "; return config;")();
  // Whole blocks of the fixture, each permuted; repeated, long enough for several stretches.
  const blocks = scrambled.slice(0, 26 * Math.floor(scrambled.length / 26));
  const long = blocks.repeat(13) + "xyz";
  const whole = QMConfig.unscramble(blocks + "x").slice(0, -1).repeat(13) + "xyz";
  assert.equal(QMConfig.unscramble(long), whole);
  const cases = [
    ["</Scene>", "<SceneSet>"],
    ["</SceneSet>", undefined],
    ["</MovieSet>", "<MovieSet/>"],
    ["no such marker", undefined],
  ];
  for (const [marker, after] of cases) {
    const from = after === undefined ? 0 : whole.indexOf(after);
    const at = from < 0 ? -1 : whole.indexOf(marker, from);
    const text = QMConfig.unscrambler(long);
    assert.equal(text.through(marker, after), at < 0 ? whole : whole.slice(0, at + marker.length), marker);
    assert.equal(text.whole(), whole, marker);
  }
});

test("a text that is not the configuration throws a readable error", () => {
  for (const text of ["", "<Root><System></Root>", "<qm><scene/></qm>", "var config = 1;"]) {
    assert.throws(() => QMConfig.parse(text, DOMParser), (error) => {
      assert.match(error.message, /^The configuration/);
      return true;
    }, JSON.stringify(text));
  }
});

test("action calls are read as the publisher writes them, escapes undone", () => {
  const cases = [
    ["nextScene()", [{ name: "nextScene", args: [] }]],
    ["left(-5)", [{ name: "left", args: ["-5"] }]],
    ["switchToScene(Hall,30,-10,90,FadeInFadeOut,2,0,0,90,45,5,60,BestFit,,)",
     [{ name: "switchToScene",
        args: ["Hall", "30", "-10", "90", "FadeInFadeOut", "2", "0", "0", "90", "45", "5", "60",
               "BestFit", "", ""] }]],
    ["switchToScene(A\\,B \\(1\\) C:\\\\x,0)",
     [{ name: "switchToScene", args: ["A,B (1) C:\\x", "0"] }]],
    ["linkURL(http://example.org/a?b=1&c=2,_blank)",
     [{ name: "linkURL", args: ["http://example.org/a?b=1&c=2", "_blank"] }]],
    ["  fullScreen(sceneViewer)  ", [{ name: "fullScreen", args: ["sceneViewer"] }]],
    ["", []],
    ["executeScript(var a = f(1, \"x\\\\y\"); g(a))",
     [{ name: "executeScript", args: ["var a = f(1, \"x\\\\y\"); g(a)"] }]],
    ["<mailTo><address>a&amp;b@example.org</address><subject><![CDATA[Hi <there>]]></subject>" +
     "<body><![CDATA[one%0d%0atwo ]]]]><![CDATA[> end]]></body></mailTo>",
     [{ name: "mailTo", args: ["a&b@example.org", "Hi <there>", "one%0d%0atwo ]]> end"] }]],
  ];
  for (const [text, calls] of cases) {
    assert.deepEqual(QMConfig.parseCalls(text, DOMParser), calls, text);
  }
});

test("a malformed action call throws", () => {
  for (const text of ["nextScene(", "nextScene", "(x)", "linkURL(http://a.org/(x))",
                      "left(5\\", "<mailTo><address>x</mailTo>"]) {
    assert.throws(() => QMConfig.parseCalls(text, DOMParser), /not readable/, text);
  }
});

test("the publisher's scrambled config.js reads back into its tree", () => {
  const script = fs.readFileSync(path.join(__dirname, "fixtures", "three-scenes", "config.js"), "latin1");
  const root = QMConfig.parse(QMConfig.unscramble(new Function(script + "; return config;")()), DOMParser);
  assert.deepEqual(root.children().map((c) => c.name),
                   ["System", "QMMainWindow", "FullScreenbar", "SceneSet", "MapSet", "GoogleMap", "MovieSet"]);
  const widgets = root.child("QMMainWindow").child("QMUIContainer");
  assert.deepEqual(widgets.child("QMCombobox").children("BoxItem").map((item) => item.string("dataName")),
                   ["Pier", "Lighthouse", "Tower"]);
  assert.deepEqual(widgets.child("QMCombobox").rect("bounds"), { x: 600, y: 20, width: 150, height: 24 });
  const scenes = root.child("SceneSet").children("Scene");
  assert.deepEqual(scenes.map((scene) => scene.string("path")), ["scene/pano1", "scene/pano2", "scene/pano3"]);
  const polygon = scenes[0].child("HotspotSet").child("QMCustomHotspot");
  assert.deepEqual(QMConfig.parseCalls(polygon.string("action"), DOMParser)[0].args[0], "Tower");
  assert.equal(polygon.colour("normalColor"), "rgba(157,205,228,1)");
});
