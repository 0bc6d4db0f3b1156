// Lays out the tour's skin from the configuration: the main window, its widgets at their
// anchors, the scene viewer, the hotspots of the scene shown, the scene lists and the
// right-click menu. Clicks go to the player, which runs the actions.
(function (root, factory) {
  if (typeof module === "object" && module.exports) module.exports = factory();
  else root.QMSkin = factory();
})(this, function () {
  "use strict";

  // Widgets that later work draws; until then each class gets one status line.
  const NOT_SHOWN_YET = "not shown by this player yet";

  function make(tag, className, parent) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    if (parent) parent.appendChild(element);
    return element;
  }

  function tag(element, node) {
    element.dataset.qmName = node.string("name", "");
    element.dataset.qmClass = node.string("className", node.name);
  }

  // Where the page finds a picture, sound or movie the configuration names; a page whose
  // tour keeps its files in archives gives its own.
  let address = function (src) { return src; };

  function cssUrl(src) {
    return "url(" + JSON.stringify(address(src)) + ")";
  }

  // The anchor point of the stage is a fraction of its size, so CSS keeps the widget in
  // place when the stage follows the browser window. Null when the node has no bounds.
  function place(element, node) {
    const bounds = node.rect("bounds");
    if (!bounds) return null;
    let location = node.number("location", 0);
    if (!(location >= 0 && location <= 8)) location = 0;
    const column = location % 3;
    const row = Math.floor(location / 3);
    element.style.left = "calc(" + column * 50 + "% + " + bounds.x + "px)";
    element.style.top = "calc(" + row * 50 + "% + " + bounds.y + "px)";
    element.style.width = bounds.width + "px";
    element.style.height = bounds.height + "px";
    element.style.zIndex = String(node.number("zOrder", 0) + 1);
    element.style.opacity = String(node.number("alpha", 100) / 100);
    return bounds;
  }

  // A scene widget names its hint and caption pictures by the archive entry "owner/file";
  // in the tour they lie in the owner's widget folder "owner_hs" beside its pictures.
  function entryFile(folder, entry) {
    const slash = entry.indexOf("/");
    return entry === "" ? "" : folder + entry.slice(0, slash) + "_hs" + entry.slice(slash);
  }

  // The normal, over and press pictures of a hotspot or radar, in its owner's folder.
  function stateSources(node, folder) {
    return ["normalImg", "overImg", "pressImg"].map(function (key) {
      const src = node.string(key, "");
      return src === "" ? "" : folder + src;
    });
  }

  function actionsOf(node) {
    return node.children("action").map(function (action) { return action.text(); })
      .filter(function (text) { return text !== ""; });
  }

  // The radar's sector points at its initial angle (degrees counter-clockwise from the
  // map's right) while the view looks at the radar's pan, and turns clockwise as pan grows.
  function radarDirection(node, pan) {
    return node.number("initAngle", 0) - (pan - node.number("correspondPan", 0));
  }

  // Where a hint picture of the given size goes for a pointer at the given point of a
  // stage of the given size: below and right of the pointer, or on its other side where the
  // hint would run past the stage's right or bottom edge, and never past its left or top.
  function hintPlace(pointer, hint, stage) {
    const GAP = 16;
    const along = function (at, size, room) {
      return at + GAP + size <= room ? at + GAP : Math.max(0, at - GAP - size);
    };
    return { left: along(pointer.x, hint.width, stage.width),
             top: along(pointer.y, hint.height, stage.height) };
  }

  // A map widget's hint picture lies beside its state pictures in the map's widget folder;
  // its entry may name that folder differently (a map's name is cut at "Map").
  function besidePictures(folder, node) {
    const hint = node.string("hint", "");
    const normal = node.string("normalImg", "");
    return hint === "" ? "" : folder + normal.slice(0, normal.lastIndexOf("/") + 1) + hint.slice(hint.lastIndexOf("/") + 1);
  }

  // A polygon hotspot's fill and border in its normal, over and press looks.
  function polygonLooks(node) {
    return [["normalColor", "normalBorderColor"], ["overColor", "overBorderColor"],
            ["pressColor", "pressBorderColor"]].map(function ([fill, stroke]) {
      return { fill: node.colour(fill, "transparent"), stroke: node.colour(stroke, "transparent") };
    });
  }

  // An SVG path of the sector of the ellipse (rx, ry) centred in its box, opening degrees
  // wide around direction.
  function sectorPath(rx, ry, direction, opening) {
    const width = Math.max(0, opening);
    if (width >= 360) {
      return "M 0 " + ry + " A " + rx + " " + ry + " 0 1 1 " + 2 * rx + " " + ry + " A " + rx + " " + ry +
        " 0 1 1 0 " + ry + " Z";
    }
    const point = function (degrees) {
      const a = degrees * Math.PI / 180;
      return (rx + rx * Math.cos(a)).toFixed(2) + " " + (ry - ry * Math.sin(a)).toFixed(2);
    };
    return "M " + rx + " " + ry + " L " + point(direction + width / 2) + " A " + rx + " " + ry +
      " 0 " + (width > 180 ? 1 : 0) + " 1 " + point(direction - width / 2) + " Z";
  }

  // Popup window effects: -1 none, 0 fade, 1 fly in from a cell, 2 blinds, 3 expand from
  // a cell; closing plays them backwards. Resolves when done.
  function transition(element, how, closing) {
    const duration = Math.max(0, Number(how.time) || 0) * 1000;
    const cell = how.fly >= 0 && how.fly <= 8 ? how.fly : 4;
    const dx = (cell % 3 - 1) * 100;
    const dy = (Math.floor(cell / 3) - 1) * 100;
    const frames = {
      0: [{ opacity: 0 }, { opacity: 1 }],
      1: [{ transform: "translate(" + dx + "vw," + dy + "vh)" }, { transform: "none" }],
      2: [{ "--qm-blind": "0%" }, { "--qm-blind": "10%" }],
      3: [{ transform: "scale(0)" }, { transform: "scale(1)" }],
    }[how.effect];
    if (!frames || duration === 0 || typeof element.animate !== "function") return Promise.resolve();
    element.classList.toggle("qm-blinds", how.effect === 2);
    element.style.transformOrigin = (cell % 3) * 50 + "% " + Math.floor(cell / 3) * 50 + "%";
    const run = element.animate(closing ? frames.slice().reverse() : frames,
      { duration: duration, fill: closing ? "forwards" : "none" });
    return run.finished.then(function () {
      element.classList.remove("qm-blinds");
      if (closing) run.cancel();
    }, function () {});
  }

  class Skin {
    constructor(root, options) {
      this.root = root;
      this.host = options.host;
      this.player = options.player;
      this.status = options.status;
      if (options.address) address = options.address;
      this.spots = [];
      this.frameHandlers = [];
      this.sceneLists = [];
      this.pictures = {};
      this.unknown = {};
      this.pano = null;
      this.layer = null;
      this.popups = {};
      this.pointer = { x: 0, y: 0 };
      this.trigger = null;
      this.followers = [];
      this.mapViewers = [];
      // Told of each scene shown, after the map viewers.
      this.sceneWatchers = [];
      this.visited = new Set();
      this.textAreas = {};
      this.speakers = [];
      this.probes = {};
      // The tour starts in the first language it carries.
      const system = this.root.child("System");
      const zips = system ? system.child("MultiLanguageZip") : null;
      this.languages = zips ? zips.children().map(function (language) { return language.name; }) : [];
      this.language = this.languages[0] || "";
      this.sound = null;
      this.muted = false;
      this.soundButtons = [];
      this.maps = [];
      this.hint = make("img", "qm-hint", null);
      this.hint.alt = "";
      this.stage = this.buildStage();
      this.viewer = this.buildViewer();
      this.stage.appendChild(this.hint);
    }

    // A picture the configuration names; a missing one is reported once.
    picture(src, what, quiet) {
      const image = document.createElement("img");
      image.alt = "";
      image.draggable = false;
      if (!quiet) {
        image.addEventListener("error", () => this.missing(src, what));
      }
      // A hidden popup window's pictures load when it first shows.
      if (this.hiddenLayer()) image.loading = "lazy";
      image.src = address(src);
      return image;
    }

    hiddenLayer() {
      return this.layer !== null && this.layer.hidden;
    }

    missing(src, what) {
      if (this.pictures[src]) return;
      this.pictures[src] = true;
      this.status("The picture \"" + src + "\" of " + what + " is missing.");
    }

    // A CSS background whose loading fault still reaches the status bar.
    background(element, src, what) {
      const probe = () => {
        const image = new Image();
        image.addEventListener("error", () => this.missing(src, what));
        image.src = address(src);
      };
      element.style.backgroundImage = cssUrl(src);
      if (this.hiddenLayer()) this.layer.qmOnShow.push(probe);
      else probe();
    }

    buildStage() {
      const main = this.root.child("QMMainWindow");
      const stage = make("div", "qm-stage", this.host);
      stage.id = "qm-stage";
      stage.addEventListener("contextmenu", (event) => this.openMenu(event));
      stage.addEventListener("pointermove", (event) => {
        const box = stage.getBoundingClientRect();
        this.pointer = { x: event.clientX - box.left, y: event.clientY - box.top };
      });
      if (!main) {
        this.status("The configuration has no main window; the tour is shown without its skin.");
        stage.classList.add("qm-fill");
        return stage;
      }
      tag(stage, main);
      const system = this.root.child("System");
      if (system && system.bool("isMainWindowFullScreen", false)) {
        stage.classList.add("qm-fill");
      } else {
        stage.style.width = main.number("stageWidth", 800) + "px";
        stage.style.height = main.number("stageHeight", 600) + "px";
      }
      stage.style.backgroundColor = main.colour("bgColor", "transparent");
      const image = main.string("bgImage", "");
      if (image !== "") this.background(stage, image, "the main window");
      return stage;
    }

    container() {
      const main = this.root.child("QMMainWindow");
      return main ? main.child("QMUIContainer") : null;
    }

    buildViewer() {
      const container = this.container();
      const node = container ? container.child("QMSceneViewer") : null;
      const viewer = make("div", "qm-viewer", this.stage);
      if (!node) {
        if (container) this.status("The main window has no scene viewer; the panorama fills the window.");
        viewer.classList.add("qm-fill");
        return viewer;
      }
      tag(viewer, node);
      if (!place(viewer, node)) {
        this.status("The scene viewer \"" + node.string("name", "") + "\" has no bounds; the panorama fills the window.");
        viewer.classList.add("qm-fill");
      }
      if (node.bool("scaleWidth", false)) {
        viewer.style.left = "0";
        viewer.style.width = "100%";
      }
      if (node.bool("scaleHeight", false)) {
        viewer.style.top = "0";
        viewer.style.height = "100%";
      }
      viewer.style.backgroundColor = node.colour("bgColor", "transparent");
      const mask = node.string("MaskImage", "");
      if (mask !== "") {
        const frame = this.picture(mask, "the scene viewer's frame");
        frame.className = "qm-frame";
        this.maskFrame = frame;
      }
      return viewer;
    }

    attach(pano) {
      this.pano = pano;
      if (this.maskFrame) this.viewer.appendChild(this.maskFrame);
      pano.onFrame((view) => {
        this.frameHandlers.forEach(function (fn) { fn(view); });
        this.followers.forEach(function (fn) { fn(view); });
      });
      // The viewer follows the browser window when the stage or the viewer does.
      window.addEventListener("resize", () => {
        pano.resize();
        this.refreshBars();
      });
      document.addEventListener("fullscreenchange", function () { pano.resize(); });
    }

    // The widgets come after the first frame, from the whole configuration: the skin was
    // made from the part the first frame needs.
    buildWidgets(root) {
      this.root = root;
      const maps = root.child("MapSet");
      this.maps = maps ? maps.children("Map") : [];
      const container = this.container();
      if (container) {
        container.children().forEach((node) => this.buildWidget(node));
      }
      this.buildMenu();
      if (this.player.current) this.markScene(this.player.current.string("name", ""));
    }

    notShown(what, line) {
      if (this.unknown[what]) return;
      this.unknown[what] = true;
      this.status(line + " " + NOT_SHOWN_YET + ".");
    }

    // Widgets are the children that carry a class name; the rest are the window's own keys.
    buildWidget(node) {
      if (!node.child("className") || node.name === "QMSceneViewer") return;
      const build = BUILDERS[node.name];
      if (build) build.call(this, node);
      else this.notShown(node.name, "\"" + node.name + "\" in the main window is");
    }

    buildText(node) {
      this.buildStates(node, ["normalImg", "overImg", "pressImg"], "the text");
    }

    widget(node, className) {
      const element = make("div", "qm-widget " + className, this.layer || this.stage);
      this.placeOrHide(element, node);
      return element;
    }

    placeOrHide(element, node) {
      tag(element, node);
      if (place(element, node)) return;
      element.style.display = "none";
      this.status("The " + element.dataset.qmClass + " \"" + element.dataset.qmName + "\" has no bounds; it is not shown.");
    }

    // A hint picture at the pointer while it is over the element; an element without a
    // hint picture names none.
    // A selected toggle button shows its selected hint; a language may change either.
    hintOn(element, src, target) {
      element.qmHint = src;
      const current = function () {
        return (element.classList.contains("qm-selected") && element.qmSelHint) || element.qmHint || "";
      };
      if (target) {
        // The hint goes to the text area the author named, in place of its own text.
        element.addEventListener("pointerenter", () => {
          const area = this.textAreas[target];
          if (area && current()) area.showHint(current());
        });
        element.addEventListener("pointerleave", () => {
          const area = this.textAreas[target];
          if (area) area.showHint(null);
        });
        return;
      }
      // The hint is placed again once its picture has come, whose size it then knows.
      let pointer = { x: 0, y: 0 };
      const place = () => {
        const box = this.stage.getBoundingClientRect();
        const at = hintPlace(pointer, { width: this.hint.offsetWidth, height: this.hint.offsetHeight },
                             { width: box.width, height: box.height });
        this.hint.style.left = at.left + "px";
        this.hint.style.top = at.top + "px";
      };
      element.addEventListener("pointerenter", () => {
        if (!current()) return;
        this.hint.onerror = () => { this.hint.style.display = "none"; };
        this.hint.onload = place;
        this.hint.src = address(current());
        this.hint.style.display = "block";
      });
      element.addEventListener("pointermove", (event) => {
        const box = this.stage.getBoundingClientRect();
        pointer = { x: event.clientX - box.left, y: event.clientY - box.top };
        place();
      });
      element.addEventListener("pointerleave", () => { this.hint.style.display = "none"; });
    }

    // Normal, over and press pictures swapped on one <img>; over and press fall back to
    // the normal one, which the publisher leaves out when a state has no picture.
    stateImage(element, sources, what) {
      const image = this.picture(sources[0], what);
      element.appendChild(image);
      // Probed by source, so a language that changes the sources is probed afresh.
      const loaded = {};
      const probe = (src) => {
        if (!loaded[src]) {
          loaded[src] = new Image();
          loaded[src].src = address(src);
        }
        return loaded[src];
      };
      // The other looks come after the normal one, which a hidden popup window loads only
      // when it opens.
      let probed = false;
      const probeLooks = function () {
        if (probed) return;
        probed = true;
        sources.slice(1).forEach(function (src) { if (src) probe(src); });
      };
      image.addEventListener("load", probeLooks, { once: true });
      image.addEventListener("error", probeLooks, { once: true });
      const show = (state) => {
        const picture = state > 0 && sources[state] ? probe(sources[state]) : null;
        const src = picture && picture.complete && picture.naturalWidth > 0 ? sources[state] : sources[0];
        if (image.getAttribute("src") !== address(src)) image.src = address(src);
      };
      // A selected tab button, and a map hotspot to a scene seen before, rest on their press
      // picture.
      const rest = () => (element.classList.contains("qm-visited") ||
        (element.dataset.qmTab !== undefined && element.classList.contains("qm-selected")) ? 2 : 0);
      element.addEventListener("pointerenter", () => show(1));
      element.addEventListener("pointerleave", () => show(rest()));
      element.addEventListener("pointerdown", () => show(2));
      element.addEventListener("pointerup", () => show(1));
      return () => show(rest());
    }

    // A widget with pictures per language shows those of the tour's language, where the
    // language gives them, and its own otherwise. They come in the widget's "multilanguage"
    // children (a polygon hotspot writes its texts in one and its pictures in another);
    // apply takes the language's pictures among keys. The publisher names only the pictures
    // it wrote; only those that load count, and a language's are loaded only when it is
    // shown or the visitor opens the menu to choose one.
    speaks(element, node, keys, apply) {
      const given = {};
      node.children("multilanguage").forEach(function (languages) {
        languages.children().forEach(function (language) {
          keys.forEach(function (key) {
            const src = language.string(key, "");
            if (src !== "") (given[language.name] = given[language.name] || {})[key] = src;
          });
        });
      });
      if (Object.keys(given).length === 0) return;
      const probes = (name) => Object.keys(given[name] || {}).map((key) => [key, this.probe(given[name][key])]);
      const speak = (name) => {
        const pictures = {};
        probes(name).forEach(([key, probe]) => {
          if (probe.complete && probe.naturalWidth > 0) pictures[key] = given[name][key];
          else probe.addEventListener("load", () => { if (this.language === name) speak(name); }, { once: true });
        });
        apply(pictures);
      };
      const speaks = function (name) {
        return Promise.all(probes(name).map(function ([, probe]) {
          return probe.decode().then(function () { return true; }, function () { return false; });
        })).then(function (loaded) { return loaded.includes(true); });
      };
      this.speakers.push({ element: element, speak: speak, speaks: speaks });
      speak(this.language);
    }

    // One picture load per address, whichever widgets name it.
    probe(src) {
      if (!this.probes[src]) {
        this.probes[src] = new Image();
        this.probes[src].src = address(src);
      }
      return this.probes[src];
    }

    speakStates(element, node, sources, showRest) {
      const own = sources.slice();
      this.speaks(element, node, ["normalImg", "overImg", "pressImg"], function (pictures) {
        ["normalImg", "overImg", "pressImg"].forEach(function (key, i) { sources[i] = pictures[key] || own[i]; });
        showRest();
      });
    }

    speakHints(element, node) {
      const own = [element.qmHint, element.qmSelHint];
      this.speaks(element, node, element.qmSelHint === undefined ? ["hint"] : ["hint", "selhint"], function (pictures) {
        element.qmHint = pictures.hint || own[0];
        element.qmSelHint = pictures.selhint || own[1];
      });
    }

    // The hotspots of a scene or map no longer shown speak no more.
    forgetSpeakers() {
      this.speakers = this.speakers.filter(function (speaker) { return speaker.element.isConnected; });
    }

    setLanguage(name) {
      this.language = name;
      document.documentElement.lang = { english: "en", france: "fr", spanish: "es", german: "de",
                                        italian: "it", japanese: "ja" }[name] || "";
      this.speakers.forEach(function (speaker) { speaker.speak(name); });
    }

    clickRuns(element, node) {
      const over = node.children("overAction").map(function (action) { return action.text(); })
        .filter(function (text) { return text !== ""; });
      if (over.length > 0) element.addEventListener("pointerenter", () => this.runFrom(element, over));
      const actions = actionsOf(node);
      if (actions.length === 0) return;
      element.classList.add("qm-clickable");
      element.addEventListener("click", (event) => {
        event.stopPropagation();
        this.runFrom(element, actions);
      });
    }

    // Popup windows placed around, or hidden on leaving, the element whose actions run.
    runFrom(element, actions) {
      this.trigger = element;
      try {
        this.player.run(actions);
      } finally {
        this.trigger = null;
      }
    }

    buildStates(node, keys, what) {
      const element = this.widget(node, "qm-states");
      const sources = keys.map(function (key) { return node.string(key, ""); });
      element.qmShowRest = this.stateImage(element, sources, what + " \"" + node.string("name", "") + "\"");
      this.speakStates(element, node, sources, element.qmShowRest);
      this.clickRuns(element, node);
      return element;
    }

    buildButton(node) {
      const name = node.string("name", "");
      const element = this.buildStates(node, ["normalText", "overText", "pressText"], "the button");
      this.hintOn(element, node.string("hint", ""), node.string("hintTarget", ""));
      if (node.child("selectNormalImg") || node.child("selectNormalText")) element.qmSelHint = node.string("selhint", "");
      this.speakHints(element, node);
      const tabGroup = node.string("TabType", "");
      if (node.child("TabType")) {
        element.dataset.qmTab = tabGroup;
        element.addEventListener("click", () => {
          this.stage.querySelectorAll(".qm-states[data-qm-tab]").forEach(function (other) {
            if (other.dataset.qmTab !== tabGroup || other === element) return;
            other.classList.remove("qm-selected");
            other.qmShowRest();
          });
          element.classList.add("qm-selected");
        });
        return;
      }
      if (!node.child("selectNormalImg") && !node.child("selectNormalText")) return;
      // A toggle button lays its selected caption over its selected picture, in each of its
      // three states; a state without pictures shows the normal one. Its own call switches it.
      const looks = [["normal", "selectNormalImg", "selectNormalText"],
                     ["over", "selectOverImg", "selectOverText"],
                     ["press", "selectPressImg", "selectPressText"]].map((keys) => {
        const sources = keys.slice(1).map(function (key) { return node.string(key, ""); }).filter(Boolean);
        if (keys[0] !== "normal" && !sources.length) return [];
        const look = make("div", "qm-selected-look", element);
        look.dataset.qmLook = keys[0];
        return sources.map((src) => look.appendChild(this.picture(src, "the button \"" + name + "\"")));
      });
      // A language's selected picture carries the caption: it takes the caption's place.
      const caption = looks[0][looks[0].length - 1];
      if (caption) {
        const own = caption.getAttribute("src");
        this.speaks(element, node, ["selnormalImg"], function (given) { caption.src = given.selnormalImg ? address(given.selnormalImg) : own; });
      }
      element.dataset.qmToggle = "";
    }

    toggleTrigger() {
      if (this.trigger && this.trigger.dataset.qmToggle !== undefined) this.trigger.classList.toggle("qm-selected");
    }

    // How the visitor moves about the tour, over the stage until it is closed.
    toggleHelp() {
      if (!this.help) {
        this.help = make("div", "qm-help", this.stage);
        this.help.hidden = true;
        const list = make("ul", "", this.help);
        ["Drag the picture to look around.", "Turn the mouse wheel, or press + and -, to zoom.",
         "Press the arrow keys to turn.", "Click a hotspot to go where it leads.",
         "Right-click for the tour's menu."].forEach(function (line) {
          make("li", "", list).textContent = line;
        });
        this.help.addEventListener("click", (event) => {
          event.stopPropagation();
          this.help.hidden = true;
        });
        document.addEventListener("keydown", (event) => { if (event.key === "Escape") this.help.hidden = true; });
      }
      this.help.hidden = !this.help.hidden;
    }

    buildImage(node) {
      const element = this.widget(node, "qm-image");
      // An image widget without a picture names none: there is nothing to report.
      const src = node.string("img", "");
      const image = this.picture(src, "the image \"" + node.string("name", "") + "\"", src === "");
      element.appendChild(image);
      if (node.string("ImageSizeMode", "ActualSize") === "BestFit") element.classList.add("qm-best-fit");
      else if (node.bool("isCenter", false)) element.classList.add("qm-centre");
      this.clickRuns(element, node);
    }

    // The names of the shown scenes, matched to the list items the publisher wrote.
    // A list names scenes or maps; choosing one shows it.
    sceneItem(element, name, what) {
      element.dataset.qmScene = name;
      element.title = name;
      const map = this.player.hasScene(name) ? null : this.mapNamed(name);
      if (!map && !this.player.hasScene(name)) {
        this.status("The " + what + " lists \"" + name + "\", which is no scene or map of the tour.");
      }
      element.addEventListener("click", (event) => {
        event.stopPropagation();
        if (map) this.switchMap(name, map.string("MapEffectType", "None"), map.number("effectTime", 0));
        else this.player.switchTo(name);
      });
    }

    buildThumbnails(node) {
      const element = this.widget(node, "qm-thumbnails");
      const name = node.string("name", "");
      element.style.backgroundColor = node.colour("mainBgColor", "transparent");
      if (!node.bool("isInitShow", true)) element.style.display = "none";
      const horizontal = node.bool("isSingleLine", true);
      const cellWidth = node.number("cellWidth", 80);
      const cellHeight = node.number("cellHeight", 50);
      const gap = node.number("cellDistance", 5);
      const start = node.number("LeftTopAddImgWidthHeight", 0);
      const named = node.bool("nameVisible", false);
      const bounds = node.rect("bounds") || { width: 0, height: 0 };
      const cross = Math.max(10, Math.floor(((horizontal ? bounds.height : bounds.width) -
        (horizontal ? cellHeight : cellWidth)) / 2) - (horizontal && named ? 15 : 0));
      const strip = make("div", "qm-strip", element);
      strip.style[horizontal ? "left" : "top"] = start + "px";
      strip.style[horizontal ? "right" : "bottom"] = start + "px";
      const cells = make("div", "qm-cells", strip);
      const names = ["normalImg", "overImg", "selectImg"].map(function (key) { return node.string(key, ""); });
      const what = "the thumbnail strip \"" + name + "\"";
      const colours = {
        normal: node.colour("normalColor", "transparent"),
        over: node.colour("overColor", "transparent"),
        select: node.colour("selectColor", "transparent"),
      };
      const items = [];
      node.children("BoxItem").forEach((item, k) => {
        const scene = item.string("dataName", "");
        const cell = make("div", "qm-cell", cells);
        const at = 10 + k * ((horizontal ? cellWidth : cellHeight) + gap + (horizontal ? 0 : 18));
        cell.style.left = (horizontal ? at : cross) + "px";
        cell.style.top = (horizontal ? cross : at) + "px";
        cell.style.width = cellWidth + "px";
        cell.style.height = cellHeight + "px";
        cell.style.backgroundColor = node.colour("bgColor", "transparent");
        cell.style.borderColor = node.colour("borderColor", "transparent");
        cell.appendChild(this.picture(item.string("image", ""), what));
        if (named) {
          const label = make("div", "qm-cell-name", cell);
          label.style.top = cellHeight + 3 + "px";
          label.style.backgroundPosition = "0 " + -15 * k + "px";
          this.background(label, names[0], what);
          cell.addEventListener("pointerenter", () => { label.style.backgroundImage = cssUrl(names[1]); });
          cell.addEventListener("pointerleave", () => { this.markCell(label, names, cell); });
          cell.qmLabel = label;
        }
        cell.addEventListener("pointerenter", () => { cell.style.outlineColor = colours.over; });
        cell.addEventListener("pointerleave", () => { this.markCell(null, names, cell, colours); });
        cell.dataset.qmClass = "QMThumbnailItem";
        this.sceneItem(cell, scene, "thumbnail strip \"" + name + "\"");
        items.push(cell);
      });
      const length = 10 + items.length * ((horizontal ? cellWidth : cellHeight) + gap + (horizontal ? 0 : 18));
      cells.style[horizontal ? "width" : "height"] = length + "px";
      const bar = node.child("HScrollbar");
      if (bar) {
        bar.children("QMScrollbarButton").forEach((button, i) => {
          const control = make("div", "qm-scroll-button", element);
          control.classList.add(i === 0 ? "qm-first" : "qm-last");
          tag(control, button);
          const back = button.string("scrollBgImg", "");
          if (back !== "") this.background(control, back, what);
          this.stateImage(control, ["normalImg", "overImg", "pressImg"].map(function (key) {
            return button.string(key, "");
          }), what);
          control.addEventListener("click", (event) => {
            event.stopPropagation();
            const step = (horizontal ? cellWidth : cellHeight) + gap;
            strip[horizontal ? "scrollLeft" : "scrollTop"] += i === 0 ? -step : step;
          });
        });
      }
      element.classList.add(horizontal ? "qm-horizontal" : "qm-vertical");
      this.sceneLists.push({ items: items, mark: (cell) => this.markCell(cell.qmLabel, names, cell, colours) });
    }

    markCell(label, names, cell, colours) {
      const selected = cell.classList.contains("qm-selected");
      if (label) label.style.backgroundImage = cssUrl(names[selected ? 2 : 0]);
      if (colours) cell.style.outlineColor = selected ? colours.select : colours.normal;
    }

    // The publisher draws all rows of a list into one picture per look, a row per item.
    rows(node, parent, rowHeight, what) {
      const looks = ["normalImg", "overImg", "selectImg"].map(function (key) { return node.string(key, ""); });
      looks.forEach((src) => { if (src !== "") this.background(make("span", "qm-probe"), src, what); });
      return node.children("BoxItem").map((item, k) => {
        const row = make("div", "qm-row", parent);
        const name = item.string("dataName", "");
        row.style.height = rowHeight + "px";
        row.style.backgroundPosition = "0 " + -rowHeight * k + "px";
        const show = (look) => { row.style.backgroundImage = cssUrl(looks[look]); };
        show(0);
        row.addEventListener("pointerenter", () => show(row.classList.contains("qm-selected") ? 2 : 1));
        row.addEventListener("pointerleave", () => show(row.classList.contains("qm-selected") ? 2 : 0));
        row.qmShow = show;
        this.sceneItem(row, name, what);
        return row;
      });
    }

    buildList(node) {
      const element = this.widget(node, "qm-list");
      const what = "list box \"" + node.string("name", "") + "\"";
      element.style.backgroundColor = node.colour("bgColor", "transparent");
      element.style.borderColor = node.colour("borderColor", "transparent");
      const items = this.rows(node, element, node.number("itemHeight", 20), what);
      this.sceneLists.push({ items: items, mark: function (row) {
        row.qmShow(row.classList.contains("qm-selected") ? 2 : 0);
      } });
    }

    buildCombo(node) {
      const element = this.widget(node, "qm-combo");
      const what = "combo box \"" + node.string("name", "") + "\"";
      const bounds = node.rect("bounds") || { height: 20 };
      element.style.backgroundColor = node.colour("bgColor", "transparent");
      element.style.borderColor = node.colour("borderColor", "transparent");
      const shown = make("div", "qm-combo-shown", element);
      const drop = node.child("ScrollbarButton");
      const button = make("div", "qm-combo-button", element);
      button.style.width = bounds.height + "px";
      if (drop) {
        this.stateImage(button, [drop.string("normalImg", ""), "", drop.string("pressImg", "")], what);
      }
      const list = make("div", "qm-combo-list", element);
      list.style.top = bounds.height + "px";
      // The open list shows as many rows as the publisher measured, and scrolls the rest.
      const rows = node.number("showItem", 0);
      if (rows > 0) list.style.maxHeight = rows * bounds.height + "px";
      list.style.backgroundColor = element.style.backgroundColor;
      const items = this.rows(node, list, bounds.height, what);
      element.addEventListener("click", (event) => {
        event.stopPropagation();
        element.classList.toggle("qm-open");
      });
      this.sceneLists.push({ items: items, mark: (row) => {
        row.qmShow(row.classList.contains("qm-selected") ? 2 : 0);
        if (row.classList.contains("qm-selected")) {
          shown.style.backgroundImage = row.style.backgroundImage;
          shown.style.backgroundPosition = row.style.backgroundPosition;
          shown.textContent = "";
          shown.title = row.dataset.qmScene;
        }
      } });
    }

    markScene(name) {
      this.sceneLists.forEach(function (list) {
        list.items.forEach(function (item) {
          item.classList.toggle("qm-selected", item.dataset.qmScene === name);
          list.mark(item);
        });
      });
    }

    // The scene shown now: its hotspots go onto the panorama and the lists mark it.
    showScene(scene, pictureFolder) {
      this.spots.forEach(function (spot) { spot.remove(); });
      this.spots = [];
      this.forgetSpeakers();
      this.frameHandlers = [];
      this.closeMenu();
      this.markScene(scene.string("name", ""));
      this.visited.add(scene.string("name", "").toLowerCase());
      this.playSceneSound(scene);
      if (this.rotateSpeed !== undefined && this.pano) this.pano.setSpeedFactor(this.rotateSpeed);
      Object.values(this.textAreas).forEach(function (area) { area.show(); });
      const map = this.mapNamed(scene.string("map", ""));
      this.mapViewers.forEach((viewer) => {
        if (map && map !== viewer.map) {
          this.showMap(viewer, map, map.string("MapEffectType", "None"), map.number("effectTime", 0));
        }
        else this.markMap(viewer);
      });
      this.sceneWatchers.forEach(function (watch) { watch(scene); });
      const set = scene.child("HotspotSet");
      if (!set || !this.pano) return;
      set.children().forEach((node) => {
        if (node.name === "Hotspot") this.buildHotspot(node, pictureFolder);
        else if (node.name === "QMCustomHotspot") this.buildPolygon(node, pictureFolder);
        else if (node.name === "QMVideo") this.buildSceneVideo(node);
        else this.notShown(node.name, "\"" + node.name + "\" on a scene is");
      });
    }

    buildHotspot(node, folder) {
      const bounds = node.rect("bounds");
      const name = node.string("name", "");
      if (!bounds) {
        this.status("The hotspot \"" + name + "\" has no place on its scene.");
        return;
      }
      const element = make("div", "qm-hotspot", null);
      tag(element, node);
      element.style.width = bounds.width + "px";
      element.style.height = bounds.height + "px";
      element.style.opacity = String(node.number("alpha", 100) / 100);
      if (!node.bool("isInitShow", true)) element.style.display = "none";
      const sources = stateSources(node, folder);
      this.speakStates(element, node, sources, this.stateImage(element, sources, "the hotspot \"" + name + "\""));
      this.hintOn(element, entryFile(folder, node.string("hint", "")), node.string("hintTarget", ""));
      this.speakHints(element, node);
      this.clickRuns(element, node);
      this.spots.push(this.pano.addSpot(element, bounds.x, bounds.y));
    }

    // A polygon hotspot of a scene: its vertices are pans and tilts, its pictures lie in the
    // scene's widget folder.
    buildPolygon(node, folder) {
      const points = this.polygonPoints(node);
      if (!points) return;
      const polygon = this.polygon(node, this.viewer, function (entry) { return entryFile(folder, entry); });
      const follow = () => {
        const projected = points.map(([pan, tilt]) => this.pano.project(pan, tilt));
        const visible = projected.every(function (p) { return p.visible; });
        polygon.svg.style.display = visible ? "" : "none";
        polygon.label.style.display = visible ? "" : "none";
        if (visible) polygon.place(projected.map(function (p) { return [p.x, p.y]; }));
      };
      this.frameHandlers.push(follow);
      follow();
      this.spots.push({ remove: function () { polygon.svg.remove(); polygon.label.remove(); } });
    }

    // A polygon hotspot of a map: its vertices are pixels of the map's picture, its pictures
    // lie in the map's widget folder under their entries.
    buildMapPolygon(viewer, node, folder) {
      const points = this.polygonPoints(node);
      if (!points) return;
      this.polygon(node, viewer.plane, function (entry) { return entry === "" ? "" : folder + entry; }).place(points);
    }

    polygonPoints(node) {
      const points = node.points("points");
      if (points && points.length >= 3) return points;
      this.status("The polygon hotspot \"" + node.string("name", "") + "\" has no readable points.");
      return null;
    }

    // The polygon's shape with its three looks, hint and actions, and its caption, in
    // `layer`; file(entry) is where the tour keeps the picture of an entry. place(points)
    // draws it through the points, in the layer's pixels.
    polygon(node, layer, file) {
      const name = node.string("name", "");
      const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
      svg.setAttribute("class", "qm-polygon-layer");
      const shape = document.createElementNS("http://www.w3.org/2000/svg", "polygon");
      svg.appendChild(shape);
      tag(shape, node);
      const looks = polygonLooks(node);
      const show = function (look) {
        shape.setAttribute("fill", looks[look].fill);
        shape.setAttribute("stroke", looks[look].stroke);
      };
      show(0);
      shape.addEventListener("pointerenter", function () { show(1); });
      shape.addEventListener("pointerleave", function () { show(0); });
      shape.addEventListener("pointerdown", function () { show(2); });
      shape.addEventListener("pointerup", function () { show(1); });
      this.hintOn(shape, file(node.string("hint", "")), node.string("hintTarget", ""));
      this.speakHints(shape, node);
      this.clickRuns(shape, node);
      layer.appendChild(svg);
      // Its caption, in the tour's language where one is given.
      const caption = file(node.string("textImg", ""));
      const label = this.picture(caption, "the polygon hotspot \"" + name + "\"", true);
      label.className = "qm-polygon-caption";
      label.hidden = caption === "";
      layer.appendChild(label);
      this.speaks(label, node, ["normalImg"], function (pictures) {
        const src = pictures.normalImg || caption;
        label.hidden = src === "";
        label.src = address(src);
      });
      return {
        svg: svg,
        label: label,
        place: function (points) {
          shape.setAttribute("points", points.map(function (p) { return p[0] + "," + p[1]; }).join(" "));
          // Placed even while it waits for its picture, which may come with a language.
          const x = points.reduce(function (sum, p) { return sum + p[0]; }, 0) / points.length;
          const y = points.reduce(function (sum, p) { return sum + p[1]; }, 0) / points.length;
          label.style.transform = "translate(" + x + "px," + y + "px) translate(-50%,-50%)";
        },
      };
    }

    buildPopup(node) {
      const name = node.string("name", "");
      const element = make("div", "qm-popup", this.stage);
      this.placeOrHide(element, node);
      element.style.backgroundColor = node.colour("bgColor", "transparent");
      element.hidden = !node.bool("isInitShow", true);
      element.qmOnShow = [];
      const outer = this.layer;
      this.layer = element;
      const image = node.string("bgImgPath", "");
      if (image !== "") this.background(element, image, "the popup window \"" + name + "\"");
      node.children().forEach((child) => this.buildWidget(child));
      this.layer = outer;
      this.popups[name] = element;
    }

    popup(name) {
      const element = Object.prototype.hasOwnProperty.call(this.popups, name) ? this.popups[name] : null;
      if (!element) this.status("The tour has no popup window \"" + name + "\".");
      return element;
    }

    // cell 0..8 puts the window at that anchor of the stage plus (x, y); 9 puts it beside
    // the widget whose action opens it; anything else leaves it where the configuration
    // placed it.
    openPopup(name, how) {
      const element = this.popup(name);
      if (!element) return;
      if (how.cell >= 0 && how.cell <= 8) {
        element.style.left = "calc(" + (how.cell % 3) * 50 + "% + " + how.x + "px)";
        element.style.top = "calc(" + Math.floor(how.cell / 3) * 50 + "% + " + how.y + "px)";
      } else if (how.cell === 9) {
        const stage = this.stage.getBoundingClientRect();
        const box = this.trigger ? this.trigger.getBoundingClientRect() : null;
        element.style.left = (box ? box.right - stage.left : this.pointer.x) + 8 + "px";
        element.style.top = (box ? box.top - stage.top : this.pointer.y) + 8 + "px";
      }
      if (how.hideOnLeave && this.trigger) {
        this.trigger.addEventListener("pointerleave", () => this.closePopup(name, how), { once: true });
      }
      if (!element.hidden) return;
      element.hidden = false;
      element.qmOnShow.splice(0).forEach(function (probe) { probe(); });
      this.refreshBars();
      transition(element, how, false);
    }

    closePopup(name, how) {
      const element = this.popup(name);
      if (!element || element.hidden) return;
      transition(element, how, true).then(function () { element.hidden = true; });
    }

    toggleHotspots(where) {
      const selector = { scene: ".qm-hotspot, .qm-polygon-layer, .qm-polygon-caption",
                         map: ".qm-map-viewer .qm-map-spot, .qm-map-viewer .qm-polygon-layer, " +
                           ".qm-map-viewer .qm-polygon-caption",
                         gmap: ".qm-online-map .qm-map-spot, .qm-online-map .qm-online-polygon" }[where];
      if (!selector) return false;
      const scope = where === "scene" ? this.viewer : this.stage;
      scope.querySelectorAll(selector).forEach(function (element) {
        element.classList.toggle("qm-switched-off");
      });
      return true;
    }

    toggleRadars(where) {
      const selector = { map: ".qm-map-viewer .qm-radar", gmap: ".qm-online-map .qm-radar" }[where];
      if (!selector) return false;
      this.stage.querySelectorAll(selector).forEach(function (element) {
        element.classList.toggle("qm-switched-off");
      });
      return true;
    }

    toggleMapViewers() {
      this.mapViewers.forEach(function (viewer) { viewer.element.hidden = !viewer.element.hidden; });
      this.refreshBars();
    }

    // speed is a share of the viewer's size, as a scene's turn is of its view.
    moveMaps(dx, dy) {
      this.mapViewers.forEach(function (viewer) {
        viewer.pane.scrollLeft += dx / 100 * viewer.pane.clientWidth;
        viewer.pane.scrollTop += dy / 100 * viewer.pane.clientHeight;
      });
    }

    // Zooms about the middle of each viewer, between a quarter and four times the map's size.
    zoomMaps(factor) {
      this.mapViewers.forEach((viewer) => {
        const pane = viewer.pane;
        const before = viewer.zoom;
        viewer.zoom = Math.min(4, Math.max(0.25, before * factor));
        const x = (pane.scrollLeft + pane.clientWidth / 2) / before;
        const y = (pane.scrollTop + pane.clientHeight / 2) / before;
        viewer.plane.style.zoom = String(viewer.zoom);
        pane.scrollLeft = x * viewer.zoom - pane.clientWidth / 2;
        pane.scrollTop = y * viewer.zoom - pane.clientHeight / 2;
        viewer.bars.forEach(function (bar) { bar.update(); });
      });
    }

    // Scroll bars measure the map against a viewer that shows.
    refreshBars() {
      this.mapViewers.forEach(function (viewer) { viewer.bars.forEach(function (bar) { bar.update(); }); });
    }

    mapNamed(name) {
      return this.maps.find(function (map) { return map.string("name", "") === name; }) || null;
    }

    switchMap(name, effect, time) {
      const map = this.mapNamed(name);
      if (!map) {
        this.status("The tour has no map \"" + name + "\" to show.");
        return;
      }
      this.mapViewers.forEach((viewer) => this.showMap(viewer, map, effect, time));
    }

    // The map the scene names, or else the one shown, or else the first.
    sceneMap() {
      const scene = this.player.current;
      return (scene && this.mapNamed(scene.string("map", ""))) || this.maps[0] || null;
    }

    buildMapViewer(node) {
      const element = this.widget(node, "qm-map-viewer");
      element.style.backgroundColor = node.colour("bgColor", "transparent");
      element.style.borderColor = node.colour("borderColor", "transparent");
      element.hidden = !node.bool("isInitShow", true);
      const system = this.root.child("System");
      if (!system || system.bool("isEnabledDoubleClickMapFullScr", true)) {
        element.addEventListener("dblclick", () => this.player.env.fullScreen(element));
      }
      const pane = make("div", "qm-map-pane", element);
      const plane = make("div", "qm-map-plane", pane);
      const viewer = { node: node, element: element, pane: pane, plane: plane, map: null, zoom: 1,
                       bestFit: node.string("MapSizeMode", "ActualSize") === "BestFit",
                       bars: [], radars: [], spots: [] };
      if (!viewer.bestFit && node.bool("isShowScrollbar", true)) {
        ["HScrollbar", "VScrollbar"].forEach((key) => {
          const bar = node.child(key);
          if (bar) viewer.bars.push(this.buildMapScrollbar(viewer, bar, key === "HScrollbar"));
        });
        pane.addEventListener("scroll", () => viewer.bars.forEach(function (bar) { bar.update(); }));
      }
      this.mapViewers.push(viewer);
      const map = this.sceneMap();
      if (map) this.showMap(viewer, map);
    }

    // The publisher's scroll bar: a track picture, a bar picture and two buttons.
    buildMapScrollbar(viewer, node, horizontal) {
      const what = "the map viewer \"" + viewer.node.string("name", "") + "\"";
      const bar = make("div", "qm-scrollbar " + (horizontal ? "qm-hbar" : "qm-vbar"), viewer.element);
      const track = make("div", "qm-scroll-track", bar);
      const back = node.string("bgImg", "");
      if (back !== "") this.background(track, back, what);
      const thumb = this.picture(node.string("barImg", ""), what);
      thumb.className = "qm-scroll-thumb";
      track.appendChild(thumb);
      const step = (by) => { viewer.pane[horizontal ? "scrollLeft" : "scrollTop"] += by; };
      node.children("QMScrollbarButton").forEach((button, i) => {
        const control = make("div", "qm-scroll-button " + (i === 0 ? "qm-first" : "qm-last"), bar);
        control.dataset.qmName = button.string("name", "");
        this.stateImage(control, [button.string("normalImg", ""), "", button.string("pressImg", "")], what);
        control.addEventListener("click", (event) => {
          event.stopPropagation();
          step(i === 0 ? -40 : 40);
        });
      });
      track.addEventListener("click", (event) => {
        if (event.target !== track) return;
        const box = thumb.getBoundingClientRect();
        const before = horizontal ? event.clientX < box.left : event.clientY < box.top;
        const page = horizontal ? viewer.pane.clientWidth : viewer.pane.clientHeight;
        step(before ? -page : page);
      });
      return {
        update: function () {
          const pane = viewer.pane;
          const size = horizontal ? pane.scrollWidth - pane.clientWidth : pane.scrollHeight - pane.clientHeight;
          bar.hidden = size <= 0;
          viewer.element.classList.toggle(horizontal ? "qm-has-hbar" : "qm-has-vbar", size > 0);
          if (size <= 0) return;
          const room = (horizontal ? track.clientWidth - thumb.offsetWidth : track.clientHeight - thumb.offsetHeight);
          const at = (horizontal ? pane.scrollLeft : pane.scrollTop) / size * Math.max(0, room);
          thumb.style[horizontal ? "left" : "top"] = at + "px";
        },
      };
    }

    showMap(viewer, map, effect, time) {
      const what = "the map \"" + map.string("name", "") + "\"";
      const src = map.string("mapImg", "");
      const folder = src.slice(0, src.lastIndexOf("/") + 1);
      const width = map.number("mapWidth", 0);
      const height = map.number("mapHeight", 0);
      viewer.map = map;
      viewer.zoom = 1;
      viewer.plane.style.zoom = "";
      viewer.element.dataset.qmMap = map.string("name", "");
      viewer.plane.replaceChildren(this.picture(src, what));
      this.forgetSpeakers();
      viewer.plane.style.width = width + "px";
      viewer.plane.style.height = height + "px";
      if (viewer.bestFit) {
        const box = viewer.node.rect("bounds") || { width: width, height: height };
        const scale = width > 0 && height > 0 ? Math.min(box.width / width, box.height / height) : 1;
        viewer.plane.style.transform = "scale(" + scale + ")";
      }
      this.followers = this.followers.filter(function (fn) { return !viewer.radars.includes(fn); });
      viewer.radars = [];
      viewer.spots = [];
      const items = map.child("ItemSet");
      (items ? items.children() : []).forEach((item) => {
        if (item.name === "Radar") viewer.radars.push(this.buildRadar(viewer, item, folder));
        else if (item.name === "Hotspot") this.buildMapSpot(viewer, item, folder);
        else if (item.name === "QMCustomHotspot") this.buildMapPolygon(viewer, item, folder);
        else this.notShown(item.name, "\"" + item.name + "\" on a map is");
      });
      this.followers.push(...viewer.radars);
      this.markMap(viewer);
      viewer.bars.forEach(function (bar) { bar.update(); });
      Object.values(this.textAreas).forEach(function (area) { area.show(); });
      const code = { FadeInFadeOut: 0, Blinds: 2, ZoomIn: 3 }[effect];
      if (code !== undefined) transition(viewer.pane, { effect: code, time: time, fly: 4 }, false);
    }

    buildMapSpot(viewer, node, folder) {
      const name = node.string("name", "");
      const bounds = node.rect("bounds") || { x: 0, y: 0, width: 0, height: 0 };
      const element = make("div", "qm-map-spot", viewer.plane);
      tag(element, node);
      element.style.left = bounds.x + "px";
      element.style.top = bounds.y + "px";
      element.style.width = bounds.width + "px";
      element.style.height = bounds.height + "px";
      element.style.opacity = String(node.number("alpha", 100) / 100);
      if (!node.bool("isInitShow", true)) element.classList.add("qm-switched-off");
      const sources = stateSources(node, folder);
      const showRest = this.stateImage(element, sources, "the map hotspot \"" + name + "\"");
      this.speakStates(element, node, sources, showRest);
      const link = actionsOf(node).map((text) => {
        try {
          return this.player.env.parseCalls(text).find(function (call) { return call.name === "switchToScene"; });
        } catch (error) {
          return null;
        }
      }).find(Boolean);
      if (link) viewer.spots.push({ element: element, scene: (link.args[0] || "").toLowerCase(), showRest: showRest });
      this.hintOn(element, besidePictures(folder, node), node.string("hintTarget", ""));
      this.clickRuns(element, node);
    }

    // A marker at its place on the map, the scan sector of its scene's view while that scene
    // is shown, and its hot area that opens the scene at the radar's view.
    buildRadar(viewer, node, folder) {
      const name = node.string("name", "");
      const what = "the radar \"" + name + "\"";
      const element = make("div", "qm-radar", viewer.plane);
      tag(element, node);
      element.style.left = node.number("x", 0) + "px";
      element.style.top = node.number("y", 0) + "px";
      element.style.opacity = String(node.number("alpha", 100) / 100);
      const scan = node.rect("scanBounds") || { x: -50, y: -50, width: 100, height: 100 };
      const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
      svg.setAttribute("class", "qm-radar-scan");
      svg.setAttribute("width", scan.width);
      svg.setAttribute("height", scan.height);
      svg.style.left = scan.x + "px";
      svg.style.top = scan.y + "px";
      const sector = document.createElementNS("http://www.w3.org/2000/svg", "path");
      sector.setAttribute("fill", node.colour("borderColor", "rgb(91,129,168)"));
      sector.setAttribute("fill-opacity", String(1 - node.number("transparence", 60) / 100));
      svg.appendChild(sector);
      element.appendChild(svg);
      const marker = make("div", "qm-radar-marker", element);
      const sources = stateSources(node, folder);
      marker.appendChild(this.picture(sources[0], what));
      const hot = node.rect("hotBounds") || { x: -10, y: -10, width: 20, height: 20 };
      const area = make("div", "qm-radar-hot", element);
      area.style.left = hot.x + "px";
      area.style.top = hot.y + "px";
      area.style.width = hot.width + "px";
      area.style.height = hot.height + "px";
      this.hintOn(area, besidePictures(folder, node), node.string("hintTarget", ""));
      this.speakHints(area, node);
      const scene = node.string("scene", "");
      const look = (state) => {
        const src = sources[state] || sources[0];
        if (marker.firstChild.getAttribute("src") !== address(src)) marker.firstChild.src = address(src);
      };
      area.addEventListener("pointerenter", () => look(1));
      area.addEventListener("pointerleave", () => look(element.classList.contains("qm-visited") ? 2 : 0));
      area.addEventListener("click", (event) => {
        event.stopPropagation();
        if (scene === "") return;
        this.player.switchTo(scene, { pan: node.number("pan", 0), tilt: node.number("tilt", 0),
                                      fov: node.number("fov", 90) });
      });
      const rx = scan.width / 2;
      const ry = scan.height / 2;
      const draw = (direction, opening) => {
        sector.setAttribute("d", sectorPath(rx, ry, direction, opening));
      };
      draw(node.number("initAngle", 0), node.number("rangAngle", 90));
      const follow = (view) => {
        if (!element.classList.contains("qm-current")) return;
        draw(radarDirection(node, view.pan), view.fov);
      };
      follow.radar = { element: element, scene: scene.toLowerCase(), look: look };
      return follow;
    }

    // The radar of the scene shown sweeps; with DiffVisted the radars and hotspots of
    // scenes seen before rest on their press picture.
    markMap(viewer) {
      const current = this.player.current ? this.player.current.string("name", "").toLowerCase() : "";
      const diff = viewer.node.bool("DiffVisted", true);
      viewer.radars.forEach((follow) => {
        const radar = follow.radar;
        radar.element.classList.toggle("qm-current", radar.scene !== "" && radar.scene === current);
        const visited = diff && radar.scene !== current && this.visited.has(radar.scene);
        radar.element.classList.toggle("qm-visited", visited);
        radar.look(visited ? 2 : 0);
        if (radar.scene === current && this.pano) follow(this.pano.view());
      });
      viewer.spots.forEach((spot) => {
        spot.element.classList.toggle("qm-visited", diff && spot.scene !== current && this.visited.has(spot.scene));
        spot.showRest();
      });
    }

    // A text area shows its items' pictures: all of them, or the one of the scene or map
    // shown when it follows the scene viewer or the map viewer. A hint sent to it takes its
    // place while the pointer is over the hint's owner.
    buildTextArea(node) {
      const name = node.string("name", "");
      const what = "the text area \"" + name + "\"";
      const element = this.widget(node, "qm-text-area");
      element.style.backgroundColor = node.colour("bgColor", "transparent");
      element.style.borderColor = node.colour("borderColor", "transparent");
      element.classList.add("qm-align-" + ({ 256: "centre", 512: "right" }[node.number("align", 0)] || "left"));
      const listen = node.child("listen");
      const follows = listen ? listen.string("target", "") : "";
      const items = node.children("BoxItem").map((item) => {
        const image = this.picture(item.string("image", ""), what);
        image.dataset.qmItem = item.string("dataName", "");
        element.appendChild(image);
        return image;
      });
      const hint = this.picture("", what, true);
      hint.hidden = true;
      element.appendChild(hint);
      const show = () => {
        const key = follows === "SceneViewer" ? (this.player.current ? this.player.current.string("name", "") : "")
          : follows === "MapViewer" ? (this.mapViewers[0] && this.mapViewers[0].element.dataset.qmMap) || "" : null;
        items.forEach(function (image) { image.hidden = key !== null && image.dataset.qmItem !== key; });
      };
      this.textAreas[name] = {
        showHint: (src) => {
          hint.hidden = !src;
          if (src) hint.src = address(src);
          items.forEach(function (image) { image.classList.toggle("qm-hinted", !!src); });
        },
        show: show,
      };
      show();
    }

    buildCompass(node) {
      const element = this.widget(node, "qm-compass");
      const needle = this.picture("resources/compass/compass.png", "the compass");
      element.appendChild(needle);
      const north = {};
      const set = node.child("CompassDataSet");
      (set ? set.children("CompassData") : []).forEach(function (data) {
        north[data.string("sceneName", "")] = data.number("northPan", 0);
      });
      this.clickRuns(element, node);
      // Turns so that its top points at the scene's north as the view turns.
      this.followers.push((view) => {
        const scene = this.player.current ? this.player.current.string("name", "") : "";
        needle.style.transform = "rotate(" + ((north[scene] || 0) - view.pan) + "deg)";
      });
    }

    // Flash containers: the sound and speed controllers are played with their own
    // pictures; a Flash movie or Flash thumbnail strip has nothing a browser can show.
    buildSwf(node) {
      const path = node.string("path", "");
      const file = path.slice(path.lastIndexOf("/") + 1).toLowerCase();
      if (file === "sound.swf") {
        const element = this.widget(node, "qm-module qm-clickable");
        const look = this.frames(element, "resources/sound/sound.png", 2, "the sound controller");
        // Playing or silent, however the sound was switched.
        const show = () => {
          look(this.muted ? 1 : 0);
          element.classList.toggle("qm-selected", this.muted);
        };
        this.soundButtons.push(show);
        show();
        element.addEventListener("click", (event) => {
          event.stopPropagation();
          this.toggleSound();
        });
      } else if (file === "speed.swf") {
        const element = this.widget(node, "qm-module qm-clickable");
        // Its frames show no turning to four times the speed, by halves.
        const look = this.frames(element, "resources/speed/speed.png", 9, "the speed controller");
        const speed = () => (this.rotateSpeed === undefined ? 1 : this.rotateSpeed);
        look(speed() * 2);
        // The left half slows the auto-rotation, the right half speeds it up.
        element.addEventListener("click", (event) => {
          event.stopPropagation();
          const box = element.getBoundingClientRect();
          const faster = event.clientX - box.left > box.width / 2;
          this.rotateSpeed = Math.min(4, Math.max(0, speed() + (faster ? 0.5 : -0.5)));
          this.pano.setSpeedFactor(this.rotateSpeed);
          look(this.rotateSpeed * 2);
        });
      } else {
        this.widget(node, "qm-flash");
      }
    }

    // A picture of `count` frames side by side, which the element shows one at a time;
    // gives the function that shows a frame.
    frames(element, src, count, what) {
      const image = this.picture(src, what);
      image.className = "qm-frames";
      image.style.width = count * 100 + "%";
      element.appendChild(image);
      return function (frame) { image.style.left = -frame * 100 + "%"; };
    }

    // A movie on a scene stands at its pan and tilt and moves with the view.
    buildSceneVideo(node) {
      const bounds = node.rect("bounds");
      if (!bounds) {
        this.status("The video \"" + node.string("name", "") + "\" has no place on its scene.");
        return;
      }
      const element = this.buildVideo(node, make("div", "qm-video qm-scene-video", null));
      element.style.width = bounds.width + "px";
      element.style.height = bounds.height + "px";
      this.spots.push(this.pano.addSpot(element, bounds.x, bounds.y));
    }

    buildVideo(node, own) {
      const name = node.string("name", "");
      const element = own || this.widget(node, "qm-video");
      tag(element, node);
      element.style.backgroundColor = node.colour("bgColor", "transparent");
      const video = make("video", "", element);
      const poster = node.string("waitImg", "");
      if (poster !== "") video.poster = poster;
      video.loop = node.bool("loop", false);
      video.controls = node.number("skintype", 1) === 1;
      video.playsInline = true;
      // A video widget placed without a movie is published as the bare folder: it shows its
      // box and bar, as in the editor, with nothing to play.
      const movie = node.string("path", "");
      if (!movie.endsWith("/")) {
        video.addEventListener("error", () => {
          this.status("The movie \"" + movie + "\" of the video \"" + name + "\" cannot be played.");
        });
        video.src = address(movie);
      }
      this.clickRuns(element, node);
      if (node.bool("autoPlay", false)) this.whenAllowed(() => video.play());
      return element;
    }

    stopMovies() {
      this.stage.querySelectorAll("video").forEach(function (video) {
        video.pause();
        video.currentTime = 0;
      });
    }

    // Runs start(), a promise of playing; where the browser blocks sound until the user
    // does something, again at the first pointer press or key.
    whenAllowed(start) {
      start().catch(function () {
        const again = function () {
          document.removeEventListener("pointerdown", again, true);
          document.removeEventListener("keydown", again, true);
          start().catch(function () {});
        };
        document.addEventListener("pointerdown", again, true);
        document.addEventListener("keydown", again, true);
      });
    }

    // The scene's own background sound while it is shown, else the tour's, which goes on
    // playing from scene to scene.
    playSceneSound(scene) {
      const system = this.root.child("System");
      const owner = scene.string("bgSound", "") !== "" ? scene : system;
      const src = owner ? owner.string("bgSound", "") : "";
      if (this.sound && this.sound.getAttribute("src") === address(src)) return;
      if (this.sound) this.sound.pause();
      this.sound = null;
      if (src === "") return;
      const audio = new Audio();
      audio.loop = owner.bool("soundLoop", false);
      audio.addEventListener("error", () => this.status("The sound \"" + src + "\" is missing."));
      audio.src = address(src);
      this.sound = audio;
      if (!this.muted) this.whenAllowed(() => (this.sound === audio && !this.muted ? audio.play() : Promise.resolve()));
    }

    toggleSound() {
      this.muted = !this.muted;
      this.soundButtons.forEach(function (show) { show(); });
      if (!this.sound) return;
      const audio = this.sound;
      if (this.muted) audio.pause();
      else this.whenAllowed(() => (this.sound === audio && !this.muted ? audio.play() : Promise.resolve()));
    }

    buildMenu() {
      this.menu = make("ul", "qm-menu", this.stage);
      this.menu.id = "qm-menu";
      document.addEventListener("click", () => this.closeMenu());
      document.addEventListener("keydown", (event) => { if (event.key === "Escape") this.closeMenu(); });
    }

    menuEntry(label, run) {
      const entry = make("li", "qm-menu-entry", this.menu);
      entry.textContent = label;
      if (!run) {
        entry.classList.add("qm-disabled");
        return;
      }
      entry.addEventListener("click", (event) => {
        event.stopPropagation();
        this.closeMenu();
        run();
      });
    }

    openMenu(event) {
      if (!this.menu) return;
      event.preventDefault();
      const box = this.stage.getBoundingClientRect();
      const at = { left: event.clientX - box.left + "px", top: event.clientY - box.top + "px" };
      // The visitor picks the tour's language here when widgets carry pictures per language.
      const speakers = this.speakers.filter(function (speaker) { return speaker.element.isConnected; });
      Promise.all(this.languages.map(function (name) {
        return Promise.all(speakers.map(function (speaker) { return speaker.speaks(name); }))
          .then(function (loaded) { return loaded.includes(true) ? name : null; });
      })).then((names) => this.showMenu(at, names.filter(Boolean)));
    }

    showMenu(at, spoken) {
      this.menu.replaceChildren();
      const system = this.root.child("System");
      const menu = system ? system.child("ContextMenu") : null;
      (menu ? menu.children("MenuItem") : []).forEach((item) => {
        const action = item.string("action", "");
        this.menuEntry(item.string("name", ""), action === "" ? null : () => this.player.run([action]));
      });
      if (system && system.bool("isShowSceneToMenu", false)) {
        this.player.sceneNames().forEach((name) => {
          this.menuEntry(name, () => this.player.switchTo(name));
        });
      }
      if (spoken.length > 1) {
        spoken.forEach((name) => {
          this.menuEntry(name, name === this.language ? null : () => this.setLanguage(name));
        });
      }
      if (system && system.bool("isShowMapToMenu", false) && this.mapViewers.length > 0) {
        this.maps.forEach((map) => {
          const name = map.string("name", "");
          this.menuEntry(name, () => this.switchMap(name, "None", 0));
        });
      }
      if (this.menu.children.length === 0) return;
      this.menu.style.left = at.left;
      this.menu.style.top = at.top;
      this.menu.classList.add("qm-open");
    }

    closeMenu() {
      if (this.menu) this.menu.classList.remove("qm-open");
      this.stage.querySelectorAll(".qm-combo.qm-open").forEach(function (combo) {
        combo.classList.remove("qm-open");
      });
    }
  }

  // The main window's widget elements, by the name the publisher gives them.
  const BUILDERS = {
    QMButton: Skin.prototype.buildButton,
    QMText: Skin.prototype.buildText,
    QMImage: Skin.prototype.buildImage,
    QMThumbnail: Skin.prototype.buildThumbnails,
    QMCombobox: Skin.prototype.buildCombo,
    QMListBox: Skin.prototype.buildList,
    QMUIContainer: Skin.prototype.buildPopup,
    QMMapViewer: Skin.prototype.buildMapViewer,
    QMTextArea: Skin.prototype.buildTextArea,
    QMCompass: Skin.prototype.buildCompass,
    QMSWFContainer: Skin.prototype.buildSwf,
    QMVideo: Skin.prototype.buildVideo,
  };

  return {
    create: function (root, options) { return new Skin(root, options); },
    // Modules that the loader adds for some tours add their widgets' builders here.
    builders: BUILDERS,
    sectorPath: sectorPath,
    radarDirection: radarDirection,
    hintPlace: hintPlace,
    polygonLooks: polygonLooks,
  };
});
