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

  function cssUrl(src) {
    return "url(" + JSON.stringify(src) + ")";
  }

  // The anchor point of the stage is a fraction of its size, so CSS keeps the widget in
  // place when the stage follows the browser window.
  function place(element, node) {
    const bounds = node.rect("bounds") || { x: 0, y: 0, width: 0, height: 0 };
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

  function actionsOf(node) {
    return node.children("action").map(function (action) { return action.text(); })
      .filter(function (text) { return text !== ""; });
  }

  class Skin {
    constructor(root, options) {
      this.root = root;
      this.host = options.host;
      this.player = options.player;
      this.status = options.status;
      this.spots = [];
      this.frameHandlers = [];
      this.sceneLists = [];
      this.pictures = {};
      this.unknown = {};
      this.pano = null;
      this.sceneFolder = "";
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
      image.src = src;
      return image;
    }

    missing(src, what) {
      if (this.pictures[src]) return;
      this.pictures[src] = true;
      this.status("The picture \"" + src + "\" of " + what + " is missing.");
    }

    // A CSS background whose loading fault still reaches the status bar.
    background(element, src, what) {
      const probe = new Image();
      probe.addEventListener("error", () => this.missing(src, what));
      probe.src = src;
      element.style.backgroundImage = cssUrl(src);
    }

    buildStage() {
      const main = this.root.child("QMMainWindow");
      const stage = make("div", "qm-stage", this.host);
      stage.id = "qm-stage";
      stage.addEventListener("contextmenu", (event) => this.openMenu(event));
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
      place(viewer, node);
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
      pano.onFrame((view) => this.frameHandlers.forEach(function (fn) { fn(view); }));
      // The viewer follows the browser window when the stage or the viewer does.
      window.addEventListener("resize", function () { pano.resize(); });
      document.addEventListener("fullscreenchange", function () { pano.resize(); });
    }

    // The widgets come after the panorama has started loading its pictures.
    buildWidgets() {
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

    buildWidget(node) {
      if (node.name === "className" || node.name === "name" || node.name === "QMSceneViewer") return;
      if (node.name === "QMUIContainer") {
        this.notShown("QMUIContainer", "The popup windows are");
        return;
      }
      const build = BUILDERS[node.name];
      if (build) build.call(this, node);
      else this.notShown(node.name, "\"" + node.name + "\" in the main window is");
    }

    buildText(node) {
      this.buildStates(node, ["normalImg", "overImg", "pressImg"], "the text");
    }

    widget(node, className) {
      const element = make("div", "qm-widget " + className, this.stage);
      tag(element, node);
      place(element, node);
      return element;
    }

    // A hint picture at the pointer while it is over the element. The publisher names a
    // hint picture for every button, drawn only when the button has a hint.
    hintOn(element, src) {
      if (!src) return;
      element.addEventListener("pointerenter", () => {
        this.hint.onerror = () => { this.hint.style.display = "none"; };
        this.hint.src = src;
        this.hint.style.display = "block";
      });
      element.addEventListener("pointermove", (event) => {
        const box = this.stage.getBoundingClientRect();
        this.hint.style.left = event.clientX - box.left + 16 + "px";
        this.hint.style.top = event.clientY - box.top + 16 + "px";
      });
      element.addEventListener("pointerleave", () => { this.hint.style.display = "none"; });
    }

    // Normal, over and press pictures swapped on one <img>; over and press fall back to
    // the normal one, which the publisher leaves out when a state has no picture.
    stateImage(element, sources, what) {
      const image = this.picture(sources[0], what);
      element.appendChild(image);
      const loaded = sources.map(function (src, i) {
        if (i === 0 || !src) return null;
        const probe = new Image();
        probe.src = src;
        return probe;
      });
      const show = (state) => {
        const probe = loaded[state];
        image.src = probe && probe.complete && probe.naturalWidth > 0 ? sources[state] : sources[0];
      };
      // A selected tab button rests on its press picture.
      const rest = () => (element.dataset.qmTab !== undefined && element.classList.contains("qm-selected") ? 2 : 0);
      element.addEventListener("pointerenter", () => show(1));
      element.addEventListener("pointerleave", () => show(rest()));
      element.addEventListener("pointerdown", () => show(2));
      element.addEventListener("pointerup", () => show(1));
      return () => show(rest());
    }

    clickRuns(element, node) {
      const actions = actionsOf(node);
      if (actions.length === 0) return;
      element.classList.add("qm-clickable");
      element.addEventListener("click", (event) => {
        event.stopPropagation();
        this.player.run(actions);
      });
    }

    buildStates(node, keys, what) {
      const element = this.widget(node, "qm-states");
      const sources = keys.map(function (key) { return node.string(key, ""); });
      element.qmShowRest = this.stateImage(element, sources, what + " \"" + node.string("name", "") + "\"");
      this.clickRuns(element, node);
      return element;
    }

    buildButton(node) {
      const name = node.string("name", "");
      const element = this.buildStates(node, ["normalText", "overText", "pressText"], "the button");
      this.hintOn(element, node.string("hint", ""));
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
      const selected = ["selectNormalImg", "selectNormalText"].map(function (key) {
        return node.string(key, "");
      });
      if (!node.child("selectNormalImg") && !node.child("selectNormalText")) return;
      // A toggle button lays its selected caption over its selected picture.
      const look = make("div", "qm-selected-look", element);
      selected.forEach((src) => {
        if (src !== "") look.appendChild(this.picture(src, "the button \"" + name + "\""));
      });
      element.addEventListener("click", function () {
        element.classList.toggle("qm-selected");
      });
    }

    buildImage(node) {
      const element = this.widget(node, "qm-image");
      const image = this.picture(node.string("img", ""), "the image \"" + node.string("name", "") + "\"");
      element.appendChild(image);
      if (node.string("ImageSizeMode", "ActualSize") === "BestFit") element.classList.add("qm-best-fit");
      else if (node.bool("isCenter", false)) element.classList.add("qm-centre");
      this.clickRuns(element, node);
    }

    // The names of the shown scenes, matched to the list items the publisher wrote.
    sceneItem(element, name, what) {
      element.dataset.qmScene = name;
      element.title = name;
      if (!this.player.hasScene(name)) {
        this.status("The " + what + " lists \"" + name + "\", which is no scene of the tour.");
      }
      element.addEventListener("click", (event) => {
        event.stopPropagation();
        this.player.switchTo(name);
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
          control.dataset.qmName = button.string("name", "");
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
      list.style.backgroundColor = element.style.backgroundColor;
      const rows = this.rows(node, list, bounds.height, what);
      element.addEventListener("click", (event) => {
        event.stopPropagation();
        element.classList.toggle("qm-open");
      });
      this.sceneLists.push({ items: rows, mark: (row) => {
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
      this.frameHandlers = [];
      this.closeMenu();
      this.markScene(scene.string("name", ""));
      const set = scene.child("HotspotSet");
      if (!set || !this.pano) return;
      set.children().forEach((node) => {
        if (node.name === "Hotspot") this.buildHotspot(node, pictureFolder);
        else if (node.name === "QMCustomHotspot") this.buildPolygon(node, pictureFolder);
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
      this.stateImage(element, ["normalImg", "overImg", "pressImg"].map(function (key) {
        const src = node.string(key, "");
        return src === "" ? "" : folder + src;
      }), "the hotspot \"" + name + "\"");
      this.hintOn(element, entryFile(folder, node.string("hint", "")));
      this.clickRuns(element, node);
      this.spots.push(this.pano.addSpot(element, bounds.x, bounds.y));
    }

    buildPolygon(node, folder) {
      const name = node.string("name", "");
      const points = node.string("points", "").split("_").filter(Boolean).map(function (pair) {
        const [pan, tilt] = pair.split(",").map(Number);
        return { pan: pan, tilt: tilt };
      });
      if (points.length < 3 || points.some(function (p) { return Number.isNaN(p.pan + p.tilt); })) {
        this.status("The polygon hotspot \"" + name + "\" has no readable points.");
        return;
      }
      const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
      svg.setAttribute("class", "qm-polygon-layer");
      const shape = document.createElementNS("http://www.w3.org/2000/svg", "polygon");
      svg.appendChild(shape);
      tag(shape, node);
      const looks = ["normal", "over", "press"].map(function (look) {
        return { fill: node.colour(look + "Color", "transparent"),
                 stroke: node.colour(look + "BorderColor", "transparent") };
      });
      const show = function (look) {
        shape.setAttribute("fill", looks[look].fill);
        shape.setAttribute("stroke", looks[look].stroke);
      };
      show(0);
      shape.addEventListener("pointerenter", function () { show(1); });
      shape.addEventListener("pointerleave", function () { show(0); });
      shape.addEventListener("pointerdown", function () { show(2); });
      shape.addEventListener("pointerup", function () { show(1); });
      this.hintOn(shape, entryFile(folder, node.string("hint", "")));
      this.clickRuns(shape, node);
      this.viewer.appendChild(svg);
      const caption = node.string("textImg", "");
      let label = null;
      if (caption !== "") {
        label = this.picture(entryFile(folder, caption), "the polygon hotspot \"" + name + "\"", true);
        label.className = "qm-polygon-caption";
        this.viewer.appendChild(label);
      }
      const follow = () => {
        const projected = points.map((p) => this.pano.project(p.pan, p.tilt));
        const visible = projected.every(function (p) { return p.visible; });
        svg.style.display = visible ? "" : "none";
        if (label) label.style.display = visible ? "" : "none";
        if (!visible) return;
        shape.setAttribute("points", projected.map(function (p) { return p.x + "," + p.y; }).join(" "));
        if (label) {
          const x = projected.reduce(function (sum, p) { return sum + p.x; }, 0) / projected.length;
          const y = projected.reduce(function (sum, p) { return sum + p.y; }, 0) / projected.length;
          label.style.transform = "translate(" + x + "px," + y + "px) translate(-50%,-50%)";
        }
      };
      this.frameHandlers.push(follow);
      follow();
      this.spots.push({ remove: function () { svg.remove(); if (label) label.remove(); } });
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
      if (this.menu.children.length === 0) return;
      const box = this.stage.getBoundingClientRect();
      this.menu.style.left = event.clientX - box.left + "px";
      this.menu.style.top = event.clientY - box.top + "px";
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
  };

  return {
    create: function (root, options) { return new Skin(root, options); },
  };
});
