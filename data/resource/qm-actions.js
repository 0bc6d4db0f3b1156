// The tour's state (the scenes, the one shown, the way back) and its actions: a table
// from the call names the publisher writes to what they do.
(function (root, factory) {
  if (typeof module === "object" && module.exports) module.exports = factory();
  else root.QMActions = factory();
})(this, function () {
  "use strict";

  function number(text, def) {
    const n = Number(text);
    return text === undefined || text === "" || Number.isNaN(n) ? def : n;
  }

  // Addresses that run script are not links; everything else opens as written.
  function scriptAddress(url) {
    return /^\s*(javascript|vbscript|data):/i.test(url);
  }

  // openPopupWindow and showHidePopupWindow: name, effect, time, fly-from cell, then
  // cell, x, y when the author chose a place, then width and height.
  function popupWay(args, placed) {
    return { effect: number(args[1], -1), time: number(args[2], 0), fly: number(args[3], 4),
             cell: placed ? number(args[4], -1) : -1, x: placed ? number(args[5], 0) : 0,
             y: placed ? number(args[6], 0) : 0 };
  }

  const table = {
    // switchToScene(name, pan, tilt, fov, effect, time, ...): view 1 is where it opens,
    // with the link's own transition.
    switchToScene: function (player, args) {
      const fov = number(args[3], 0);
      const view = fov > 0 ? { pan: number(args[1], 0), tilt: number(args[2], 0), fov: fov } : null;
      const transition = args[4] ? { effect: args[4], effectTime: number(args[5], 0) } : {};
      player.switchTo(args[0] || "", view, transition);
    },
    nextScene: function (player) { player.step(1); },
    previousScene: function (player) { player.step(-1); },
    backward: function (player) { player.back(); },
    left: function (player, args) { player.pano.turn(-number(args[0], 10), 0); },
    right: function (player, args) { player.pano.turn(number(args[0], 10), 0); },
    up: function (player, args) { player.pano.turn(0, number(args[0], 10)); },
    down: function (player, args) { player.pano.turn(0, -number(args[0], 10)); },
    zoomIn: function (player, args) { player.pano.zoom(1 / (1 + number(args[0], 10) / 100)); },
    zoomOut: function (player, args) { player.pano.zoom(1 + number(args[0], 10) / 100); },
    // The map forms move or zoom every map viewer by a step of the same size.
    mLeft: function (player, args) { player.skin.moveMaps(-number(args[0], 10), 0); },
    mRight: function (player, args) { player.skin.moveMaps(number(args[0], 10), 0); },
    mUp: function (player, args) { player.skin.moveMaps(0, -number(args[0], 10)); },
    mDown: function (player, args) { player.skin.moveMaps(0, number(args[0], 10)); },
    mZoomIn: function (player, args) { player.skin.zoomMaps(1 + number(args[0], 10) / 100); },
    mZoomOut: function (player, args) { player.skin.zoomMaps(1 / (1 + number(args[0], 10) / 100)); },
    stop: function (player) { player.pano.autoRotate(false); },
    reset: function (player) {
      const scene = player.current;
      if (!scene) return;
      player.pano.setView({ pan: scene.number("pan", 0), tilt: scene.number("tilt", 0),
                            fov: scene.number("fov", 90) });
      player.pano.autoRotate(true);
    },
    forward: function (player) { player.forward(); },
    fullScreen: function (player, args) {
      if (args[0] === "sceneViewer") player.env.fullScreen(player.skin.viewer);
      else player.skin.mapViewers.forEach(function (viewer) { player.env.fullScreen(viewer.element); });
    },
    mute: function (player) { player.skin.toggleSound(); },
    // A toggle or day-to-night button's own call: it switches the button to its other look.
    switchToParityScene: function (player) { return player.skin.toggleTrigger(); },
    showHelp: function (player) { player.skin.toggleHelp(); },
    stopMovie: function (player) { player.skin.stopMovies(); },
    print: function (player) { player.env.print(); },
    closeWindow: function (player) { player.env.close(); },
    // The author's own script, carried in the configuration; a fault in it is a status line.
    executeScript: function (player, args) {
      try {
        new Function(args[0] || "")();
      } catch (error) {
        player.status("The tour's script failed: " + error.message);
      }
    },
    switchToMap: function (player, args) {
      player.skin.switchMap(args[0] || "", args[1] || "None", number(args[2], 0));
    },
    showMapviewer: function (player) { player.skin.toggleMapViewers(); },
    openPopupWindow: function (player, args) {
      player.skin.openPopup(args[0] || "", popupWay(args, args.length >= 9));
    },
    closePopupWindow: function (player, args) {
      player.skin.closePopup(args[0] || "", popupWay(args, false));
    },
    showHidePopupWindow: function (player, args) {
      const name = args[0] || "";
      const element = player.skin.popup(name);
      if (!element) return;
      const way = popupWay(args, true);
      if (!element.hidden) {
        player.skin.closePopup(name, way);
        return;
      }
      way.hideOnLeave = args[9] === "true";
      player.skin.openPopup(name, way);
    },
    showHideHotspot: function (player, args) { return player.skin.toggleHotspots(args[0]); },
    showHideRadar: function (player, args) { return player.skin.toggleRadars(args[0]); },
    linkURL: function (player, args) {
      const url = args[0] || "";
      if (scriptAddress(url)) {
        player.status("The link \"" + url + "\" runs a script and is not opened.");
        return;
      }
      player.open(url, args.length > 1 && args[1] !== "" ? args[1] : "_blank");
    },
    mailTo: function (player, args) {
      const body = (args[2] || "").replace(/%0d/gi, "\r").replace(/%0a/gi, "\n")
        .split("%TOUR_URL%").join(player.pageAddress());
      player.open("mailto:" + encodeURIComponent(args[0] || "") + "?subject=" +
                  encodeURIComponent(args[1] || "") + "&body=" + encodeURIComponent(body), "_self");
    },
  };

  class Player {
    // env: status(line), open(url, target), pageAddress(), fullScreen(element),
    // parseCalls(text).
    constructor(root, env) {
      this.env = env;
      this.status = env.status;
      const set = root.child("SceneSet");
      this.scenes = set ? set.children("Scene") : [];
      if (this.scenes.length === 0) this.status("The configuration holds no scene.");
      this.current = null;
      this.history = [];
      this.ahead = [];
      this.pano = null;
      this.skin = null;
      this.reported = {};
    }

    attach(pano, skin) {
      this.pano = pano;
      this.skin = skin;
    }

    sceneNames() {
      return this.scenes.map(function (scene) { return scene.string("name", ""); });
    }

    find(name) {
      return this.scenes.find(function (scene) { return scene.string("name", "") === name; }) || null;
    }

    hasScene(name) {
      return this.find(name) !== null;
    }

    // A scene's widget pictures lie beside its picture folder, which "path" names.
    pictureFolder(scene) {
      const path = scene.string("path", "");
      const slash = path.lastIndexOf("/");
      return slash < 0 ? "" : path.slice(0, slash + 1);
    }

    show(scene, view, hooks) {
      let shown = scene;
      if (view) {
        // The link's view replaces the scene's own initial view.
        const element = scene.element.cloneNode(true);
        ["pan", "tilt", "fov"].forEach(function (key) {
          let child = null;
          for (let c = element.firstChild; c; c = c.nextSibling) {
            if (c.nodeType === 1 && c.nodeName === key) child = c;
          }
          if (!child) {
            child = element.ownerDocument.createElement(key);
            element.appendChild(child);
          }
          child.textContent = String(view[key]);
        });
        shown = new scene.constructor(element);
      }
      this.current = scene;
      this.pano.load(shown, hooks || {});
      this.skin.showScene(scene, this.pictureFolder(scene));
    }

    start(hooks) {
      if (this.scenes.length === 0) {
        if (hooks.onReady) hooks.onReady();
        return;
      }
      // The first scene's hotspots and sound come with its first frame, so that their
      // pictures do not compete with its faces.
      const scene = this.scenes[0];
      this.current = scene;
      this.pano.load(scene, Object.assign({}, hooks, { onReady: () => {
        this.skin.showScene(scene, this.pictureFolder(scene));
        if (hooks.onReady) hooks.onReady();
      } }));
    }

    switchTo(name, view, transition) {
      const scene = this.find(name);
      if (!scene) {
        this.status("The tour has no scene \"" + name + "\" to switch to.");
        return;
      }
      if (this.current) this.history.push(this.current);
      this.ahead = [];
      this.show(scene, view, transition);
    }

    step(by) {
      if (this.scenes.length === 0) return;
      const at = this.scenes.indexOf(this.current);
      const next = (at + by + this.scenes.length) % this.scenes.length;
      this.switchTo(this.scenes[next].string("name", ""));
    }

    back() {
      const scene = this.history.pop();
      if (!scene) return;
      this.ahead.push(this.current);
      this.show(scene, null);
    }

    forward() {
      const scene = this.ahead.pop();
      if (!scene) return;
      this.history.push(this.current);
      this.show(scene, null);
    }

    open(url, target) {
      this.env.open(url, target);
    }

    pageAddress() {
      return this.env.pageAddress();
    }

    // Runs the calls of each action text in order; a call this player does not play yet,
    // or one it cannot read, is one line in the status bar.
    run(texts) {
      texts.forEach((text) => {
        let calls;
        try {
          calls = this.env.parseCalls(text);
        } catch (error) {
          this.report(text, error.message);
          return;
        }
        calls.forEach((call) => {
          const fn = Object.prototype.hasOwnProperty.call(table, call.name) ? table[call.name] : null;
          if (!fn || fn(this, call.args) === false) {
            this.report(call.name, "The action \"" + call.name + "\" is not played by this player yet.");
          }
        });
      });
    }

    report(key, line) {
      if (this.reported[key]) return;
      this.reported[key] = true;
      this.status(line);
    }
  }

  return {
    table: table,
    createPlayer: function (root, env) { return new Player(root, env); },
  };
});
