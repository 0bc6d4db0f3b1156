// The HTML5 tour's loader: reads "config.js", undoes the scrambling of the player
// configuration, parses it and loads every file it names, then writes into the page
// what it read, what it missed and any script error.
(function () {
  "use strict";

  var BLOCK = 26;
  var KEY = [3, 10, 17, 24, 5, 12, 19, 0, 7, 14, 21, 2, 9, 16, 23, 4, 11, 18, 25, 6, 13, 20,
             1, 8, 15, 22];
  var FILE_ELEMENTS = ["bgImage", "bgImgPath", "uiPath", "mapImg", "bgSound"];
  var errors = [];

  window.addEventListener("error", function (event) {
    errors.push(String(event.message));
    show("qm-errors", "errors: " + errors.join("; "));
  });

  function box() {
    var element = document.getElementById("qm-player");
    if (!element) {
      element = document.createElement("div");
      element.id = "qm-player";
      document.body.appendChild(element);
    }
    return element;
  }

  function show(id, text) {
    var p = document.getElementById(id);
    if (!p) {
      p = document.createElement("p");
      p.id = id;
      box().appendChild(p);
    }
    p.textContent = text;
  }

  // The text the publisher scrambled: each full block that has a byte after it had its
  // bytes gathered by the key; the bytes are UTF-8.
  function unscramble(text) {
    var len = text.length;
    var bytes = new Uint8Array(len);
    var i;
    for (i = 0; i < len; i += 1) {
      bytes[i] = text.charCodeAt(i) & 255;
    }
    var permuted = 0;
    while (permuted < len - BLOCK) {
      permuted += BLOCK;
    }
    var out = new Uint8Array(bytes);
    for (var start = 0; start < permuted; start += BLOCK) {
      for (var k = 0; k < BLOCK; k += 1) {
        out[start + KEY[k]] = bytes[start + k];
      }
    }
    return new TextDecoder("utf-8").decode(out);
  }

  function load(path, done) {
    var request = new XMLHttpRequest();
    request.open("GET", path, true);
    request.responseType = "arraybuffer";
    request.onload = function () {
      done(request.status === 0 || request.status === 200);
    };
    request.onerror = function () {
      done(false);
    };
    request.send();
  }

  function start() {
    if (typeof config !== "string") {
      show("qm-read", "read: nothing");
      return;
    }
    var xml = new DOMParser().parseFromString(unscramble(config), "application/xml");
    if (xml.getElementsByTagName("parsererror").length > 0 || !xml.documentElement ||
        xml.documentElement.nodeName !== "Root") {
      show("qm-read", "read: config.js does not hold the configuration");
      return;
    }
    var count = xml.getElementsByTagName("*").length;
    show("qm-read", "read: config.js, " + count + " elements");
    var files = [];
    FILE_ELEMENTS.forEach(function (name) {
      var found = xml.getElementsByTagName(name);
      for (var i = 0; i < found.length; i += 1) {
        var path = found[i].textContent.trim();
        if (path !== "" && files.indexOf(path) < 0) {
          files.push(path);
        }
      }
    });
    // Each scene's pictures lie in the folder its "path" names: a strip picture, and per
    // device the six cube faces of a sphere or cube, else the picture itself.
    var scenes = xml.getElementsByTagName("Scene");
    for (var s = 0; s < scenes.length; s += 1) {
      var paths = scenes[s].getElementsByTagName("path");
      var kinds = scenes[s].getElementsByTagName("SceneKind");
      if (paths.length === 0 || kinds.length === 0) {
        continue;
      }
      var folder = paths[0].textContent.trim();
      var base = folder.substring(folder.lastIndexOf("/") + 1);
      var cube = kinds[0].textContent === "Sphere" || kinds[0].textContent === "Cube";
      files.push(folder + "/" + base + ".jpg");
      ["Pc", "Ipad", "Iphone"].forEach(function (device) {
        if (!cube) {
          files.push(folder + "/" + device + "/" + base + ".jpg");
          return;
        }
        for (var k = 0; k < 6; k += 1) {
          files.push(folder + "/" + device + "/" + base + "_" + k + ".jpg");
        }
      });
    }
    var loaded = [];
    var missed = [];
    var pending = files.length;
    function finish() {
      show("qm-loaded", "loaded: " + loaded.join(", "));
      show("qm-missed", "missed: " + missed.join(", "));
    }
    if (pending === 0) {
      finish();
    }
    files.forEach(function (file) {
      load(file, function (ok) {
        (ok ? loaded : missed).push(file);
        pending -= 1;
        if (pending === 0) {
          finish();
        }
      });
    });
  }

  document.addEventListener("DOMContentLoaded", function () {
    show("qm-title", document.title);
    var script = document.createElement("script");
    script.src = "config.js";
    script.onload = start;
    script.onerror = function () {
      show("qm-missed", "missed: config.js");
    };
    document.head.appendChild(script);
  });
})();
