// Starts the published tour: shows the loading window at once, brings in the player's
// modules and the configuration by <script> (pages opened from disk may not fetch), then
// builds the skin and shows the first scene with the real progress of its pictures.
(function () {
  "use strict";

  const folder = (function () {
    const src = document.currentScript ? document.currentScript.src : "";
    return src.slice(0, src.lastIndexOf("/") + 1);
  })();
  const lines = [];
  let statusBar = null;

  // One line per fault at the bottom of the page, as text.
  function status(line) {
    if (lines.indexOf(line) >= 0) return;
    lines.push(line);
    if (!statusBar) return;
    const entry = document.createElement("div");
    entry.textContent = line;
    statusBar.appendChild(entry);
    statusBar.hidden = false;
  }

  window.addEventListener("error", function (event) {
    status("Script error: " + String(event.message));
  });
  window.addEventListener("unhandledrejection", function (event) {
    status("Script error: " + String(event.reason && event.reason.message || event.reason));
  });

  // Executed in order, fetched at once; resolves to whether the file ran.
  function addScript(src) {
    return new Promise(function (done) {
      const script = document.createElement("script");
      script.src = src;
      script.async = false;
      script.onerror = function () { done(false); };
      script.onload = function () { done(true); };
      document.head.appendChild(script);
    });
  }

  function needed(src, what) {
    return function (ran) {
      if (!ran) status("The " + what + " \"" + src + "\" is missing.");
      return ran;
    };
  }

  const playerFile = function (name) {
    return addScript(folder + name).then(needed(folder + name, "player file"));
  };
  // What finds the first scene's pictures runs before the rest of the player.
  const early = ["qm-config.js", "qm-pano.js"].map(playerFile);
  // The HTML5 page's configuration comes with the modules, before the page has said which
  // form it is; the Flash form's page has handed its own over already.
  const html5Configuration = window.qmFlashTour ? null : addScript("config.js");
  const modules = early.concat(["qm-skin.js", "qm-actions.js"].map(playerFile));
  // The page of the second configuration writer names its own configuration.
  const iniPage = function () {
    return window.so && typeof so.iniFile === "string" && so.iniFile.trim() !== "";
  };
  // As soon as the configuration has run, whether or not the page has been read to its
  // end, the first scene's pictures go first on the network: they are asked for from the
  // first scene's own piece of the text, before the rest is unscrambled and read. Until
  // they are shown the loading window is all there is to see. Resolves to the text's
  // unscrambler, or null where it cannot be read (the tour's start then says why).
  const html5Text = html5Configuration && Promise.all(early.concat(html5Configuration))
    .then(function (results) {
      if (results.indexOf(false) >= 0 || iniPage()) return null;
      const text = QMConfig.unscrambler(readConfig());
      QMPano.preload(QMConfig.firstScene(text.through("</Scene>", "<SceneSet>")));
      return text;
    }).catch(function () { return null; });
  const pageReady = new Promise(function (done) {
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", done);
    else done();
  });

  // The page sets "so" after this script has run.
  pageReady.then(function () {
    statusBar = document.createElement("div");
    statusBar.id = "qm-status";
    statusBar.hidden = true;
    document.body.appendChild(statusBar);
    lines.splice(0).forEach(status);
    // The Flash form's page has read its configuration already and hands it over.
    const flash = window.qmFlashTour;
    if (!flash && iniPage()) {
      addScript(folder + "qm-ini.js");
      return;
    }
    document.body.dataset.qmState = "loading";
    const loading = loadingWindow(flash ? flash.variables : window.so || {});
    const configuration = flash ? Promise.resolve(true)
      : html5Configuration.then(needed("config.js", "configuration"));
    Promise.all(modules.concat(configuration, flash ? null : html5Text)).then(function (results) {
      const earlyText = results.pop();
      if (results.indexOf(false) >= 0) {
        loading.fail("The tour cannot start: a file it needs is missing.");
        return;
      }
      let root;
      // The part of the text the first frame is shown from, and the whole text's unscrambler.
      let part = null;
      let text = null;
      try {
        if (flash) {
          root = flash.configuration();
        } else {
          text = earlyText !== null ? earlyText : QMConfig.unscrambler(readConfig());
          part = QMConfig.firstFramePart(text.through("</SceneSet>"));
          root = firstFrameRoot(part, text);
        }
      } catch (error) {
        loading.fail("The tour cannot start: " + error.message);
        return;
      }
      Promise.resolve(flash ? flash.addresses(root, status) : null).then(function (address) {
        start(loading, root, flash, address, function () { return wholeRoot(root, part, text); });
      }).catch(function (error) {
        loading.fail("The tour cannot start: " + error.message);
      });
    });
  });

  // The map library, the online map's module and the tile address the author's editor uses
  // (written beside the configuration) come only for a tour whose windows hold an online map,
  // and after the first frame.
  function onlineMap(root) {
    const holds = function (node) {
      return node.children().some(function (child) {
        return child.name === "QMGoogleMapViewer" || holds(child);
      });
    };
    const main = root.child("QMMainWindow");
    if (!main || !holds(main)) return Promise.resolve();
    const style = document.createElement("link");
    style.rel = "stylesheet";
    style.href = folder + "leaflet/leaflet.css";
    document.head.appendChild(style);
    return Promise.all([[folder + "leaflet/leaflet.js", "player file"],
                        [folder + "qm-maptiles.js", "player file"],
                        [folder + "qm-onlinemap.js", "player file"],
                        ["maptiles.js", "tile address"]].map(function (file) {
      return addScript(file[0]).then(needed(file[0], file[1]));
    }));
  }

  // The first frame is shown from the part of the configuration it needs; the whole is
  // unscrambled and read once the frame is on the screen. Where that part does not read on
  // its own, the whole is read now and says what is wrong.
  function firstFrameRoot(part, text) {
    try {
      return QMConfig.parse(part);
    } catch (error) {
      return QMConfig.parse(text.whole());
    }
  }

  // The whole configuration for the widgets; a fault in the part the first frame did not
  // need is one line, and the widgets come from what was read.
  function wholeRoot(first, part, text) {
    const whole = text === null ? part : text.whole();
    if (whole === part) return first;
    try {
      return QMConfig.parse(whole);
    } catch (error) {
      status(error.message);
      return first;
    }
  }

  function readConfig() {
    if (typeof config !== "string") throw new Error("config.js does not hold the configuration.");
    return config;
  }

  // The page's "so" values are colour texts "alpha,red,green,blue", bounds "x,y,w,h" and
  // an anchor 0..8; a blank one keeps the scene viewer's or the style sheet's look.
  function loadingWindow(page) {
    const box = document.createElement("div");
    box.id = "qm-loading";
    const picture = document.createElement("img");
    picture.alt = "";
    picture.className = "qm-loading-picture";
    const text = document.createElement("div");
    text.className = "qm-loading-text";
    const track = document.createElement("div");
    track.className = "qm-loading-track";
    const bar = document.createElement("div");
    bar.className = "qm-loading-bar";
    track.appendChild(bar);
    box.append(picture, text, track);
    document.body.appendChild(box);
    const value = function (key) { return typeof page[key] === "string" ? page[key].trim() : ""; };
    return {
      // The scene viewer's own loading look, overridden by the page's values.
      style: function (viewer) {
        const own = viewer || { colour: function () { return ""; } };
        const colour = function (key, ownColour) {
          const text = value(key);
          return (text !== "" ? QMConfig.colourText(text) : null) || ownColour;
        };
        box.style.backgroundColor = colour("lwBgColor", own.colour("bgColor", ""));
        track.style.backgroundColor = colour("lwBarBgColor", own.colour("lwBarBgColor", ""));
        bar.style.backgroundColor = colour("lwBarColor", own.colour("lwBarColor", ""));
        text.style.color = colour("lwTextColor", own.colour("lwBarLoadingTextColor", ""));
        const bounds = QMConfig.rectText(value("lwBarBounds")) || (viewer && viewer.rect("lwBarBounds"));
        if (bounds && bounds.width > 0 && bounds.height > 0) {
          track.style.width = bounds.width + "px";
          track.style.height = bounds.height + "px";
        }
        const image = value("lwImg");
        if (image !== "") {
          picture.onerror = function () { status("The loading picture \"" + image + "\" is missing."); };
          picture.src = image;
        }
        const type = value("progressType") || (viewer ? viewer.string("progressType", "0") : "0");
        track.hidden = type !== "0";
        const percent = value("lwShowLoadingPercent") || (viewer ? viewer.string("showLoadingPercent", "true") : "true");
        text.hidden = percent !== "true";
      },
      progress: function (loaded, total) {
        const part = total > 0 ? Math.min(1, loaded / total) : 0;
        bar.style.width = part * 100 + "%";
        text.textContent = "Loading " + Math.round(part * 100) + "%";
      },
      fail: function (line) {
        status(line);
        track.hidden = true;
        text.hidden = false;
        text.textContent = line;
      },
      close: function () {
        box.remove();
      },
    };
  }

  function start(loading, root, flash, address, wholeConfiguration) {
    const player = QMActions.createPlayer(root, {
      status: status,
      parseCalls: QMConfig.parseCalls,
      open: function (url, target) {
        if (target === "_self") window.location.href = url;
        else window.open(url, target);
      },
      pageAddress: function () { return window.location.href; },
      print: function () { window.print(); },
      close: function () { window.close(); },
      fullScreen: function (element) {
        if (document.fullscreenElement) document.exitFullscreen();
        else if (element.requestFullscreen) element.requestFullscreen().catch(function () {});
      },
    });
    const main = root.child("QMMainWindow");
    const container = main && main.child("QMUIContainer");
    loading.style(container && container.child("QMSceneViewer"));
    loading.progress(0, 1);
    const skin = QMSkin.create(root, { host: document.body, player: player, status: status, address: address });
    const pano = new QMPano(skin.viewer, { status: status, sceneSource: flash && flash.scenePictures });
    const system = root.child("System");
    pano.setWheelZoom(system ? system.bool("isEnabledMouseWheel", true) : true);
    player.attach(pano, skin);
    skin.attach(pano);
    // The widgets and their pictures come once the first frame is on the screen, so they do
    // not compete with the scene's pictures for the network and the decoder.
    player.start({
      onProgress: loading.progress,
      onReady: function () {
        loading.close();
        setTimeout(function () {
          const whole = wholeConfiguration();
          onlineMap(whole).then(function () {
            skin.buildWidgets(whole);
            document.body.dataset.qmState = "ready";
          });
        });
      },
    });
  }
})();
