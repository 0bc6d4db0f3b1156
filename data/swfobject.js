// The tour page's embedding object. No browser plays Flash movies any more, so the page
// starts the tour's HTML5 player (in "javascript/") on the configuration it would have
// given the movie, with the pictures of the movie's archives and scene folder.
(function () {
  "use strict";

  // The scene picture's bytes that the publisher scrambles when it hides the pictures.
  const SCRAMBLED_HEAD = 100;
  // A sphere's faces are cut no larger than the player's largest device faces.
  const LARGEST_FACE = 1272;
  // A tiled picture is put together no wider than this.
  const TILED_WIDTH = 4096;
  const FROM_DISK = "This browser does not let a page opened from disk read its tour: open the " +
    "tour's HTML5 form instead, or put this folder on a web server and open the page from there.";
  const SINGLE_FILE = "This tour is one SWF file, which browsers no longer play: publish it in " +
    "the HTML5 form, or in the Flash VR form and put that folder on a web server.";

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

  // One line in place of the Flash notice.
  function say(target, text) {
    const line = document.createElement("p");
    line.id = "qm-instead";
    line.textContent = text;
    target.replaceChildren(line);
  }

  // A file of the tour's folder as bytes. XMLHttpRequest, not fetch: a web view allowed
  // to read its page's folder lets the page read files this way only.
  function read(path) {
    return new Promise(function (resolve, reject) {
      const request = new XMLHttpRequest();
      request.open("GET", path, true);
      request.responseType = "arraybuffer";
      request.onload = function () {
        const ok = (request.status === 200 || request.status === 0) && request.response &&
          request.response.byteLength > 0;
        if (ok) resolve(new Uint8Array(request.response));
        else reject(new Error("\"" + path + "\" cannot be read (" + request.status + ")"));
      };
      request.onerror = function () {
        reject(new Error("\"" + path + "\" cannot be read"));
      };
      request.send();
    });
  }

  // The configuration is one zlib stream.
  function inflate(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate"));
    return new Response(stream).arrayBuffer().then(function (buffer) {
      return new Uint8Array(buffer);
    });
  }

  function addScript(src) {
    return new Promise(function (resolve, reject) {
      const script = document.createElement("script");
      script.src = src;
      script.async = false;
      script.onload = resolve;
      script.onerror = function () {
        reject(new Error("the player file \"" + src + "\" is missing"));
      };
      document.head.appendChild(script);
    });
  }

  const TYPES = { jpg: "image/jpeg", jpeg: "image/jpeg", png: "image/png", gif: "image/gif",
                  svg: "image/svg+xml", mp3: "audio/mpeg", mp4: "video/mp4" };

  function blobUrl(name, bytes) {
    const extension = name.slice(name.lastIndexOf(".") + 1).toLowerCase();
    return URL.createObjectURL(new Blob([bytes], { type: TYPES[extension] || "" }));
  }

  // The archives the configuration names, unpacked into addresses by entry name, and by
  // the entry's path from the tour's folder. Gives the page's address of a file the
  // configuration names: its archive entry's, else the file's beside the page.
  function unpack(root, status) {
    const names = [];
    const add = function (node, child) {
      const name = node ? node.string(child, "").trim() : "";
      if (name && names.indexOf(name) < 0) names.push(name);
    };
    const system = root.child("System");
    ["resFilePath", "resZipPath", "thumbZipPath"].forEach(function (child) { add(system, child); });
    const languages = root.child("MultiLanguageZip");
    (languages ? languages.children() : []).forEach(function (node) { add(node, "resZipPath"); });
    // Each scene's and map's own widgets, and the online map's, come in an archive of their own.
    ["SceneSet", "MapSet", "GoogleMap"].forEach(function (set) {
      const node = root.child(set);
      (node ? node.children() : []).forEach(function (item) { add(item, "zipPath"); });
    });
    const entries = {};
    return Promise.all(names.map(function (name) {
      return read(name).then(function (bytes) {
        const files = fflate.unzipSync(bytes);
        const folder = name.slice(0, name.lastIndexOf("/") + 1);
        Object.keys(files).forEach(function (entry) {
          if (files[entry].length === 0) return;
          entries[entry] = blobUrl(entry, files[entry]);
          if (folder) entries[folder + entry] = entries[entry];
        });
      }).catch(function (error) {
        status("The archive " + error.message + ".");
      });
    })).then(function () {
      return function (src) { return Object.prototype.hasOwnProperty.call(entries, src) ? entries[src] : src; };
    });
  }

  // A picture of the tour's folder, decoded by an <img> so its bytes never taint a canvas.
  function bitmap(path, scrambled) {
    return read(path).then(function (bytes) {
      const shown = scrambled ? QMConfig.unscrambleFlashBytes(bytes, SCRAMBLED_HEAD) : bytes;
      return new Promise(function (resolve, reject) {
        const image = new Image();
        image.onload = function () { resolve(image); };
        image.onerror = function () { reject(new Error("\"" + path + "\" is no picture")); };
        image.src = blobUrl(path, shown);
      });
    });
  }

  function canvas(width, height) {
    const made = document.createElement("canvas");
    made.width = width;
    made.height = height;
    return made;
  }

  function canvasUrl(drawn) {
    return drawn.toDataURL("image/jpeg", 0.9);
  }

  // A cube strip's six squares, side by side or stacked, in the strip's order.
  function cutStrip(picture) {
    const wide = picture.width > picture.height;
    const side = wide ? picture.height : picture.width;
    if ((wide ? picture.width : picture.height) < 6 * side)
      throw new Error("the cube picture does not hold six square faces");
    const shown = Math.min(side, LARGEST_FACE);
    return [0, 1, 2, 3, 4, 5].map(function (k) {
      const face = canvas(shown, shown);
      face.getContext("2d").drawImage(picture, wide ? k * side : 0, wide ? 0 : k * side, side, side,
                                      0, 0, shown, shown);
      return canvasUrl(face);
    });
  }

  // A sphere's equirectangular picture sampled onto the renderer's six cube faces: the
  // picture's centre column at pan 0, pan growing to the right, its top row straight up.
  function sphereFaces(picture) {
    const width = picture.width;
    const height = picture.height;
    const source = canvas(width, height).getContext("2d");
    source.drawImage(picture, 0, 0);
    const pixels = source.getImageData(0, 0, width, height).data;
    const side = Math.max(1, Math.min(LARGEST_FACE, Math.round(width / 4)));
    return QMPano.maths.FACES.map(function (face) {
      const drawn = canvas(side, side);
      const context = drawn.getContext("2d");
      const out = context.createImageData(side, side);
      for (let j = 0; j < side; j += 1) {
        const v = (2 * (j + 0.5)) / side - 1;
        for (let i = 0; i < side; i += 1) {
          const u = (2 * (i + 0.5)) / side - 1;
          // The faces' directions have y down; the picture's tilt grows up.
          const x = face.centre[0] + u * face.right[0] + v * face.down[0];
          const y = -(face.centre[1] + u * face.right[1] + v * face.down[1]);
          const z = face.centre[2] + u * face.right[2] + v * face.down[2];
          const pan = Math.atan2(-x, z);
          const tilt = Math.atan2(y, Math.hypot(x, z));
          // Bilinear between the four pixels round the point; across wraps, down stops.
          const fx = (pan / (2 * Math.PI) + 0.5) * width - 0.5;
          const fy = Math.min(height - 1, Math.max(0, (0.5 - tilt / Math.PI) * height - 0.5));
          const x0 = Math.floor(fx);
          const y0 = Math.floor(fy);
          const dx = fx - x0;
          const dy = fy - y0;
          const left = ((x0 % width) + width) % width;
          const right = (left + 1) % width;
          const top = y0 * width;
          const bottom = Math.min(y0 + 1, height - 1) * width;
          const to = (j * side + i) * 4;
          for (let c = 0; c < 3; c += 1) {
            out.data[to + c] = (pixels[(top + left) * 4 + c] * (1 - dx) + pixels[(top + right) * 4 + c] * dx) * (1 - dy) +
              (pixels[(bottom + left) * 4 + c] * (1 - dx) + pixels[(bottom + right) * 4 + c] * dx) * dy;
          }
          out.data[to + 3] = 255;
        }
      }
      context.putImageData(out, 0, 0);
      return canvasUrl(drawn);
    });
  }

  // A tiled scene's picture put together from its tiles: "0_<level>_<row>_<col>.jpg" in the
  // folder named after the picture, where a cube strip's level is its face. The published
  // size and the tile side are the scene's "detailInfo"; large pictures are drawn smaller.
  function tiledPicture(node, path, cube) {
    const info = node.string("detailInfo", "").split(",").map(Number);
    const [width, height, tile] = info;
    if (info.length !== 3 || !(width > 0 && height > 0 && tile > 0))
      return Promise.reject(new Error("the tiled scene \"" + node.string("name", "") + "\" has no size"));
    const folder = path.replace(/\.[^./]*$/, "") + "/";
    const scale = Math.min(1, TILED_WIDTH / Math.max(width, height));
    const drawn = canvas(Math.round(width * scale), Math.round(height * scale));
    const context = drawn.getContext("2d");
    const perFace = Math.max(1, Math.floor(Math.min(width, height) / tile));
    const loads = [];
    for (let row = 0; row * tile < height; row += 1) {
      for (let col = 0; col * tile < width; col += 1) {
        let level = 0;
        let r = row;
        let c = col;
        if (cube && width > height) {
          level = Math.floor(col / perFace);
          c = col % perFace;
        } else if (cube) {
          level = Math.floor(row / perFace);
          r = row % perFace;
        }
        const x = col * tile * scale;
        const y = row * tile * scale;
        loads.push(bitmap(folder + "0_" + level + "_" + r + "_" + c + ".jpg", false).then(function (piece) {
          context.drawImage(piece, x, y, piece.width * scale, piece.height * scale);
        }));
      }
    }
    return Promise.all(loads).then(function () { return drawn; });
  }

  // The renderer's pictures for a scene of the movie's scene folder: one picture for a
  // cylinder or a still image, six faces for a sphere or a cube.
  function scenePictures(scrambled) {
    return function (node, kind) {
      const path = node.string("path", "");
      if (!path) return Promise.reject(new Error("the scene \"" + node.string("name", "") + "\" names no picture"));
      const tiled = node.number("sceneBlock", -1) === 0;
      const cube = node.string("SceneKind", "") === "Cube";
      if (kind !== "cube" && !tiled && !scrambled) return Promise.resolve([path]);
      const picture = tiled ? tiledPicture(node, path, cube) : bitmap(path, scrambled);
      return picture.then(function (drawable) {
        if (kind !== "cube") {
          const flat = canvas(drawable.width, drawable.height);
          flat.getContext("2d").drawImage(drawable, 0, 0);
          return [canvasUrl(flat)];
        }
        return cube ? cutStrip(drawable) : sphereFaces(drawable);
      });
    };
  }

  SWFObject.prototype.write = function (elementId) {
    const target = document.getElementById(elementId);
    if (!target) return false;
    const variables = {};
    this.variables.forEach(function (v) { variables[v[0]] = v[1]; });
    const config = (variables.iniFile || "").trim();
    if (config === "") {
      say(target, SINGLE_FILE);
      return true;
    }
    const style = document.createElement("link");
    style.rel = "stylesheet";
    style.href = "style/qm.css";
    // The player's own modules come with load.js, which calls back here once they run.
    read(config).then(inflate).then(function (bytes) {
      return addScript("javascript/fflate.js").then(function () {
        document.head.appendChild(style);
        target.hidden = true;
        let scrambled = false;
        window.qmFlashTour = {
          variables: variables,
          configuration: function () {
            const root = QMConfig.parse(QMConfig.unscrambleFlash(bytes));
            const system = root.child("System");
            scrambled = !!system && system.bool("vtEncrypt", false);
            return root;
          },
          // Resolves to the page's address of each file the configuration names.
          addresses: unpack,
          scenePictures: function (node, kind) { return scenePictures(scrambled)(node, kind); },
        };
        return addScript("javascript/load.js");
      });
    }).catch(function (error) {
      say(target, window.location.protocol === "file:" ? FROM_DISK
        : "The tour cannot start: " + error.message + ".");
    });
    return true;
  };

  window.SWFObject = SWFObject;
})();
