// The tour page's embedding object. No browser plays Flash movies any more, so the page
// keeps its notice and this object lists what the player would be given, after checking
// that the movie and its configuration can be read beside the page.
(function () {
  "use strict";

  function SWFObject(movie, id, width, height, version, background) {
    this.movie = movie;
    this.id = id;
    this.width = width;
    this.height = height;
    this.version = version;
    this.background = background;
    this.params = [];
    this.variables = [];
  }

  SWFObject.prototype.addParam = function (name, value) {
    this.params.push([name, String(value)]);
  };

  SWFObject.prototype.addVariable = function (name, value) {
    this.variables.push([name, String(value)]);
  };

  function line(parent, id, text) {
    var p = document.createElement("p");
    p.id = id;
    p.textContent = text;
    parent.appendChild(p);
    return p;
  }

  function check(path, done) {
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

  SWFObject.prototype.write = function (elementId) {
    var target = document.getElementById(elementId);
    if (!target) {
      return false;
    }
    var box = document.createElement("div");
    box.id = "qm-player";
    target.appendChild(box);
    line(box, "qm-title", document.title);
    line(box, "qm-movie", this.movie + " " + this.width + " x " + this.height);
    var names = this.variables.map(function (v) {
      return v[0] + "=" + v[1];
    });
    line(box, "qm-variables", names.join("; "));
    var files = [this.movie];
    this.variables.forEach(function (v) {
      if ((v[0] === "iniFile" || v[0] === "lwImg" || v[0] === "swfFile") && v[1] !== "") {
        files.push(v[1]);
      }
    });
    var loaded = [];
    var missed = [];
    var pending = files.length;
    files.forEach(function (file) {
      check(file, function (ok) {
        (ok ? loaded : missed).push(file);
        pending -= 1;
        if (pending === 0) {
          line(box, "qm-loaded", "loaded: " + loaded.join(", "));
          line(box, "qm-missed", "missed: " + missed.join(", "));
        }
      });
    });
    return true;
  };

  window.SWFObject = SWFObject;
})();
