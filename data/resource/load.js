// The HTML5 tour's loader: reads the "qm" configuration the page names in so.iniFile,
// or else "config.js", whose scrambling it undoes; parses it and loads every file it
// names, then writes into the page what it read, parsed, missed and any script error.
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
    loadAll(files);
  }

  // The "qm" configuration names its pictures in these attributes; "area" and "param"
  // hold single-quoted object literals, read here by a strict parser, never evaluated.
  var QM_FILE_ATTRIBUTES = ["bgimage", "common", "hover", "uri", "url", "url1", "url2", "url3",
                            "image"];
  var QM_LITERAL_ATTRIBUTES = ["area", "param"];

  function parseLiteral(text) {
    var at = 0;
    function fail(what) {
      throw new Error("literal: " + what + " at " + at);
    }
    function string() {
      if (text[at] !== "'") {
        fail("quote expected");
      }
      at += 1;
      var out = "";
      while (at < text.length && text[at] !== "'") {
        var c = text[at];
        if (c === "\\") {
          var next = text[at + 1];
          if (next === "'" || next === "\\") {
            out += next;
            at += 2;
          } else if (next === "u" && /^[0-9a-fA-F]{4}$/.test(text.substr(at + 2, 4))) {
            out += String.fromCharCode(parseInt(text.substr(at + 2, 4), 16));
            at += 6;
          } else {
            fail("bad escape");
          }
        } else {
          out += c;
          at += 1;
        }
      }
      if (text[at] !== "'") {
        fail("unterminated string");
      }
      at += 1;
      return out;
    }
    function value() {
      if (text[at] === "{") {
        at += 1;
        var entries = [];
        while (text[at] !== "}") {
          if (entries.length > 0) {
            if (text[at] !== ",") {
              fail("comma expected");
            }
            at += 1;
          }
          var key = string();
          if (text[at] !== ":") {
            fail("colon expected");
          }
          at += 1;
          entries.push([key, value()]);
        }
        at += 1;
        return entries;
      }
      if (text[at] === "[") {
        at += 1;
        var items = [];
        while (text[at] !== "]") {
          if (items.length > 0) {
            if (text[at] !== ",") {
              fail("comma expected");
            }
            at += 1;
          }
          items.push(value());
        }
        at += 1;
        return items;
      }
      return string();
    }
    var result = value();
    if (at !== text.length) {
      fail("text after the literal");
    }
    return result;
  }

  // Every text of a parsed literal, in order.
  function texts(parsed, out) {
    if (typeof parsed === "string") {
      out.push(parsed);
    } else {
      parsed.forEach(function (item) {
        texts(item, out);
      });
    }
    return out;
  }

  function startQm(file) {
    var request = new XMLHttpRequest();
    request.open("GET", file, true);
    request.onload = function () {
      var xml = request.responseXML;
      if (!xml || !xml.documentElement || xml.documentElement.nodeName !== "qm") {
        show("qm-read", "read: " + file + " does not hold the configuration");
        return;
      }
      var all = xml.getElementsByTagName("*");
      show("qm-read", "read: " + file + ", " + all.length + " elements");
      var files = [];
      var parsed = 0;
      var failed = [];
      var list = document.createElement("ul");
      list.id = "qm-literals";
      box().appendChild(list);
      for (var i = 0; i < all.length; i += 1) {
        QM_FILE_ATTRIBUTES.forEach(function (name) {
          var path = all[i].getAttribute(name);
          if (path && path.trim() !== "" && files.indexOf(path) < 0) {
            files.push(path);
          }
        });
        // A text area's item names a picture only when it is one.
        var content = all[i].getAttribute("content");
        if (all[i].getAttribute("ctype") === "image" && content && files.indexOf(content) < 0) {
          files.push(content);
        }
        QM_LITERAL_ATTRIBUTES.forEach(function (name) {
          var literal = all[i].getAttribute(name);
          if (!literal) {
            return;
          }
          try {
            var item = document.createElement("li");
            item.textContent = JSON.stringify(texts(parseLiteral(literal), []));
            list.appendChild(item);
            parsed += 1;
          } catch (error) {
            failed.push(literal + " (" + error.message + ")");
          }
        });
      }
      show("qm-parsed", "parsed: " + parsed + " literals");
      show("qm-failed", "failed: " + failed.join("; "));
      loadAll(files);
    };
    request.onerror = function () {
      show("qm-missed", "missed: " + file);
    };
    request.send();
  }

  function loadAll(files) {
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
    var named = window.so && typeof so.iniFile === "string" ? so.iniFile.trim() : "";
    if (named !== "") {
      startQm(named);
      return;
    }
    var script = document.createElement("script");
    script.src = "config.js";
    script.onload = start;
    script.onerror = function () {
      show("qm-missed", "missed: config.js");
    };
    document.head.appendChild(script);
  });
})();
