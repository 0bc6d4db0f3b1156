// The tour page of the second configuration writer names its "qm" configuration in
// so.iniFile: this reads it, parses what it holds and loads every file it names, then
// writes into the page what it read, parsed and missed.
(function () {
  "use strict";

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

  startQm(so.iniFile.trim());
})();
