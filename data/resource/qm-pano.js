// Draws a scene's panorama with CSS 3D transforms and handles looking around. Pages opened
// from disk get no WebGL textures, so the faces are <img> elements, each transformed by the
// view (pan, tilt, field of view as one perspective and rotation) and its place on the cube.
(function (root, factory) {
  if (typeof module === "object" && module.exports) module.exports = factory();
  else root.QMPano = factory();
})(this, function () {
  "use strict";

  const RAD = Math.PI / 180;
  const DEVICES = [["Iphone", 500], ["Ipad", 1000], ["Pc", Infinity]];
  const KINDS = { Sphere: "cube", Cube: "cube", Cylindrical: "cylinder", StillImage: "still" };
  const DRAG_SPEED_CAP = 300;
  const STEP_SECONDS = 0.3;

  // ---- View maths. The view is public: pan -180..180 turning right as it grows, tilt
  // positive above the horizon, fov the horizontal field of view, all in degrees.

  function verticalFov(fov, width, height) {
    return 2 * Math.atan(Math.tan((fov * RAD) / 2) * (height / width)) / RAD;
  }

  function horizontalFov(vfov, width, height) {
    return 2 * Math.atan(Math.tan((vfov * RAD) / 2) * (width / height)) / RAD;
  }

  // Pixels from the eye to the picture plane, so that the view's width spans its fov.
  function focal(fov, width) {
    return width / 2 / Math.tan((fov * RAD) / 2);
  }

  function wrapPan(pan) {
    const p = ((((pan + 180) % 360) + 360) % 360) - 180;
    return p === -180 ? 180 : p;
  }

  // Widgets are published with the editor's sphere pan, which puts the picture's centre
  // column (the view's pan 0) at 180.
  function viewPan(publishedPan) {
    return wrapPan(publishedPan - 180);
  }

  // A cylinder's picture, `width` pixels wide, spread over hfov degrees (a whole turn when
  // hfov is not a part of one) on vertical strips of a few degrees each.
  function cylinder(hfov, width) {
    const turn = hfov > 0 && hfov < 360 ? hfov : 360;
    const strips = Math.max(4, Math.ceil(turn / 10));
    const angle = turn / strips;
    const stripWidth = width / strips;
    return { hfov: turn, width: width, strips: strips, angle: angle, stripWidth: stripWidth,
             radius: stripWidth / 2 / Math.tan((angle * RAD) / 2) };
  }

  // Widgets on a cylinder are published as if its picture went once round the eye: pan is
  // the picture column's share of a whole turn, and the tangent of tilt the row's height
  // above the middle over the radius of that turn. This gives the view's direction of that
  // picture point on the strips the cylinder is drawn with, whatever hfov it spans.
  function cylinderDirection(shape, pan, tilt) {
    const share = pan / 360;
    // Round a whole turn the picture's edges meet.
    const column = (shape.hfov < 360 ? share : share - Math.floor(share)) * shape.width;
    const rise = (Math.tan(tilt * RAD) * shape.width) / (2 * Math.PI);
    const strip = clamp(Math.floor(column / shape.stripWidth), 0, shape.strips - 1);
    const across = column - (strip + 0.5) * shape.stripWidth;
    const centre = -shape.hfov / 2 + (strip + 0.5) * shape.angle;
    return { pan: wrapPan(centre + Math.atan2(across, shape.radius) / RAD),
             tilt: Math.atan2(rise, Math.hypot(shape.radius, across)) / RAD };
  }

  // A direction in the editor's canvas coordinates (x right of pan -90, y up, pan 0 on +z).
  function direction(pan, tilt) {
    const p = pan * RAD;
    const t = tilt * RAD;
    return [-Math.sin(p) * Math.cos(t), Math.sin(t), Math.cos(p) * Math.cos(t)];
  }

  function rotateY(v, degrees) {
    const c = Math.cos(degrees * RAD);
    const s = Math.sin(degrees * RAD);
    return [v[0] * c + v[2] * s, v[1], -v[0] * s + v[2] * c];
  }

  function rotateX(v, degrees) {
    const c = Math.cos(degrees * RAD);
    const s = Math.sin(degrees * RAD);
    return [v[0], v[1] * c - v[2] * s, v[1] * s + v[2] * c];
  }

  // The canvas's modelview: its stored tilt (the public one negated) about x after the pan
  // and the half turn about y that puts pan 0 on the picture's centre column.
  function toEye(view, v) {
    return rotateX(rotateY(v, view.pan + 180), -view.tilt);
  }

  function fromEye(view, v) {
    return rotateY(rotateX(v, view.tilt), -(view.pan + 180));
  }

  function project(view, size, pan, tilt) {
    const e = toEye(view, direction(pan, tilt));
    if (e[2] >= 0) return { x: NaN, y: NaN, visible: false };
    const f = focal(view.fov, size.width);
    const x = size.width / 2 + (f * e[0]) / -e[2];
    const y = size.height / 2 - (f * e[1]) / -e[2];
    return { x: x, y: y, visible: x >= 0 && x <= size.width && y >= 0 && y <= size.height };
  }

  function unproject(view, size, x, y) {
    const f = focal(view.fov, size.width);
    const d = fromEye(view, [(x - size.width / 2) / f, -(y - size.height / 2) / f, -1]);
    return { pan: Math.atan2(-d[0], d[2]) / RAD, tilt: Math.atan2(d[1], Math.hypot(d[0], d[2])) / RAD };
  }

  function clamp(v, lo, hi) {
    return Math.min(Math.max(v, lo), hi);
  }

  // How far the view reaches left and right of its centre pan: the widest of the left edge's
  // ends and middle, or all round when a pole is in view.
  function panReach(view, size) {
    const v = verticalFov(view.fov, size.width, size.height);
    if (Math.abs(view.tilt) + v / 2 >= 90) return 180;
    const centre = { pan: 0, tilt: view.tilt, fov: view.fov };
    return Math.max.apply(null, [0, size.height / 2, size.height].map(function (y) {
      return -unproject(centre, size, 0, y).pan;
    }));
  }

  // Keeps the view inside the limits as the editor's canvas does: a limit short of a whole
  // turn (pan) or of the pole (tilt) bounds what the view's edges show; otherwise only the
  // centre is bounded. Limits hold horizontal fovs.
  function clampView(view, limits, size) {
    const aspectFov = function (vfov) { return horizontalFov(vfov, size.width, size.height); };
    const panSpan = limits.maxPan - limits.minPan;
    const panBounded = panSpan < 360;
    const tiltLow = limits.minTilt > -90;
    const tiltHigh = limits.maxTilt < 90;
    let hi = Math.min(limits.maxFov, 179, aspectFov(179));
    if (panBounded) hi = Math.min(hi, Math.max(panSpan, 1));
    if (tiltLow || tiltHigh) hi = Math.min(hi, aspectFov(Math.max(limits.maxTilt - limits.minTilt, 1)));
    const lo = Math.min(Math.max(limits.minFov, 1, aspectFov(1)), hi);
    const fov = clamp(view.fov, lo, hi);
    const v = verticalFov(fov, size.width, size.height);

    const tLo = tiltLow ? limits.minTilt + v / 2 : -90;
    const tHi = tiltHigh ? limits.maxTilt - v / 2 : 90;
    let tilt = tLo > tHi ? (tLo + tHi) / 2 : clamp(view.tilt, tLo, tHi);

    if (!panBounded) return { pan: wrapPan(view.pan), tilt: tilt, fov: fov };
    // Towards the horizon until the view's pan reach fits the range.
    if (2 * panReach({ pan: 0, tilt: tilt, fov: fov }, size) > panSpan) {
      let fits = 0;
      let fails = tilt;
      for (let i = 0; i < 30; i += 1) {
        const mid = (fits + fails) / 2;
        if (2 * panReach({ pan: 0, tilt: mid, fov: fov }, size) > panSpan) fails = mid;
        else fits = mid;
      }
      tilt = fits;
    }
    const reach = panReach({ pan: 0, tilt: tilt, fov: fov }, size);
    const from = limits.minPan + reach;
    const room = panSpan - 2 * reach;
    const offset = (((view.pan - from) % 360) + 360) % 360;
    let pan;
    if (offset <= room) pan = from + offset;
    else pan = offset - room < 360 - offset ? from + room : from;
    return { pan: wrapPan(pan), tilt: tilt, fov: fov };
  }

  // The smallest device folder whose faces hold as many pixels as a face spans on screen.
  function chooseDevice(width, height, pixelRatio, fov) {
    const needed = (width * pixelRatio) / Math.tan((fov * RAD) / 2);
    return DEVICES.find(function (d) { return needed <= d[1]; })[0];
  }

  // ---- Cube faces, as the editor's canvas places the strip's faces 0..5: each face's
  // picture right and down directions and its centre, in CSS space (y down).
  const FACES = [
    { right: [1, 0, 0], down: [0, 1, 0], centre: [0, 0, -1] },
    { right: [0, 0, 1], down: [0, 1, 0], centre: [1, 0, 0] },
    { right: [-1, 0, 0], down: [0, 1, 0], centre: [0, 0, 1] },
    { right: [0, 0, -1], down: [0, 1, 0], centre: [-1, 0, 0] },
    { right: [1, 0, 0], down: [0, 0, -1], centre: [0, -1, 0] },
    { right: [1, 0, 0], down: [0, 0, 1], centre: [0, 1, 0] },
  ];

  function cross(a, b) {
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  }

  function scale(v, k) {
    return [v[0] * k, v[1] * k, v[2] * k];
  }

  function matrix3d(right, down, at) {
    const n = cross(right, down);
    return "matrix3d(" + [].concat(right, 0, down, 0, n, 0, at, 1).map(function (x) {
      return Math.abs(x) < 1e-12 ? 0 : +x.toFixed(6);
    }).join(",") + ")";
  }

  // Every piece of the panorama is laid out at its box's corner and placed by its transform
  // alone: Firefox leaves out or clips a 3D-transformed element laid out left of or above
  // its box, the sooner the further it reaches there.

  // A face's place on the cube of `side` pixels; faceRim first moves the face's centre to
  // its corner.
  function facePlace(face, side) {
    return matrix3d(face.right, face.down, scale(face.centre, side / 2));
  }

  // What a face's transform ends with at focal length f: the face drawn larger all round,
  // by one of its pixels and by a pixel on screen at least, covers the seam its neighbour
  // leaves and the neighbour's antialiased edge (Firefox smooths the edges of 3D pieces).
  function faceRim(side, f) {
    const k = 1 + (2 * Math.max(1, side / 2 / f)) / side;
    return " scale(" + +k.toFixed(6) + ") translate(" + -side / 2 + "px," + -side / 2 + "px)";
  }

  // ---- Transitions from the scene shown before: the style of each layer at t in 0..1.
  function cellsPath(columns, rows, width, height, keep) {
    const w = width / columns;
    const h = height / rows;
    let path = "";
    for (let r = 0; r < rows; r += 1) {
      for (let c = 0; c < columns; c += 1) {
        if (keep(c, r)) path += "M" + c * w + " " + r * h + "h" + w + "v" + h + "h" + -w + "z";
      }
    }
    return "path('" + (path || "M0 0") + "')";
  }

  // A fixed scatter, so the cells leave in the same order every time.
  function scatter(c, r) {
    const x = Math.sin(c * 12.9898 + r * 78.233) * 43758.5453;
    return x - Math.floor(x);
  }

  const TRANSITIONS = {
    None: null,
    FadeInFadeOut: function (t) { return { old: { opacity: 1 - t } }; },
    Dim: function (t) {
      return t < 0.5 ? { old: { filter: "brightness(" + (1 - 2 * t) + ")" }, fresh: { opacity: 0 } }
        : { old: { opacity: 0 }, fresh: { filter: "brightness(" + (2 * t - 1) + ")" } };
    },
    Blinds: function (t, w, h) {
      let path = "";
      for (let i = 0; i < 10; i += 1) path += "M0 " + (i * h) / 10 + "h" + w + "v" + ((1 - t) * h) / 10 + "h" + -w + "z";
      return { old: { clipPath: "path('" + path + "')" } };
    },
    Circles: function (t, w, h) {
      return { fresh: { clipPath: "circle(" + t * Math.hypot(w, h) / 2 + "px at 50% 50%)" }, freshOnTop: true };
    },
    Spin: function (t) {
      return { old: { transform: "rotate(" + 360 * t + "deg) scale(" + (1 - t) + ")", opacity: 1 - t } };
    },
    Slide: function (t, w) {
      return { old: { transform: "translateX(" + -t * w + "px)" }, fresh: { transform: "translateX(" + (1 - t) * w + "px)" } };
    },
    Diagonal: function (t, w, h) {
      return { fresh: { clipPath: "polygon(0 0," + 2 * t * w + "px 0,0 " + 2 * t * h + "px)" }, freshOnTop: true };
    },
    Matrix: function (t, w, h) {
      return { old: { clipPath: cellsPath(8, 6, w, h, function (c, r) { return scatter(c, r) >= t; }) } };
    },
    Grain: function (t, w, h) {
      return { old: { clipPath: cellsPath(40, 25, w, h, function (c, r) { return scatter(c, r) >= t; }) } };
    },
    Triangle: function (t) {
      const k = 3 * t;
      return { fresh: { clipPath: "polygon(50% " + (50 - 60 * k) + "%," + (50 + 55 * k) + "% " + (50 + 35 * k) +
        "%," + (50 - 55 * k) + "% " + (50 + 35 * k) + "%)" }, freshOnTop: true };
    },
    Spread2: function (t) {
      const side = 50 * (1 - t);
      return { fresh: { clipPath: "inset(0 " + side + "% 0 " + side + "%)" }, freshOnTop: true };
    },
    Compress: function (t) { return { old: { transform: "scaleX(" + (1 - t) + ")" } }; },
    Walk: function (t) { return { old: { transform: "scale(" + (1 + t) + ")", opacity: 1 - t } }; },
  };
  TRANSITIONS["Walk Through"] = TRANSITIONS.Walk;
  // The fade keeps its label when the scene was stored in another language than the publish ran in.
  TRANSITIONS["Fade In & Fade Out"] = TRANSITIONS.FadeInFadeOut;

  // ---- The renderer.

  function el(tag, style, parent) {
    const e = document.createElement(tag);
    Object.assign(e.style, style);
    if (parent) parent.appendChild(e);
    return e;
  }

  const FILL = { position: "absolute", left: "0", top: "0", width: "100%", height: "100%", overflow: "hidden" };

  function keyIsForText(target) {
    if (!target || !target.tagName) return false;
    return /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName) || target.isContentEditable;
  }

  // Pictures asked for before the renderer exists, by address, waiting for their scene.
  const early = new Map();

  function pictureElements(pictures) {
    return pictures.map(function (src) {
      const asked = early.get(src);
      if (asked) {
        early.delete(src);
        return asked;
      }
      const img = new Image();
      img.decoding = "async";
      img.fetchPriority = "high";
      img.draggable = false;
      return img;
    });
  }

  // The kind a scene node names, or null when this renderer does not know it.
  function sceneKind(node) {
    return KINDS[node.string("SceneKind", "Sphere")] || null;
  }

  // The addresses of a scene's pictures in the device folder that the browser window needs
  // at the scene's initial view; none when the node names no picture folder.
  function scenePictures(node, kind) {
    const path = node.string("path", "");
    if (!path) return [];
    const base = path.split("/").pop();
    const fov = kind === "still" ? 100 : clamp(node.number("fov", 100), node.number("minFov", 10),
                                                node.number("maxFov", 120));
    const device = chooseDevice(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1, fov);
    const folder = path + "/" + device + "/" + base;
    return kind === "cube" ? [0, 1, 2, 3, 4, 5].map(function (k) { return folder + "_" + k + ".jpg"; })
      : [folder + ".jpg"];
  }

  class QMPano {
    constructor(container, options) {
      this.container = container;
      this.status = (options && options.status) || function () {};
      // A page whose tour keeps its scene pictures in another form gives, for a scene's
      // node and kind, a promise of the picture addresses this renderer draws.
      this.sceneSource = options && options.sceneSource;
      this.root = el("div", Object.assign({}, FILL, { touchAction: "none", userSelect: "none" }), container);
      this.root.className = "qm-pano";
      this.size = { width: 1, height: 1 };
      this.scene = null;
      this.pending = null;
      this.leaving = null;
      this.generation = 0;
      this.frameListeners = [];
      this.viewListeners = [];
      this.wheelZoom = true;
      this.rotating = true;
      this.keys = new Set();
      this.pointers = new Map();
      this.drag = null;
      this.pinch = null;
      this.step = null;
      this.frame = 0;
      this.lastTime = 0;
      this.firstFrameMarked = false;
      this.tick = this.tick.bind(this);
      this.bindInput();
      this.resize();
    }

    // ---- public API

    // callbacks: onProgress(loaded, total), onReady(); effect and effectTime, when given,
    // replace the scene's own transition.
    load(sceneNode, callbacks) {
      const done = Object.assign({ onProgress: function () {}, onReady: function () {} }, callbacks);
      if (!sceneNode) {
        this.status("A scene to show is missing from the configuration.");
        done.onReady();
        return;
      }
      const generation = ++this.generation;
      if (this.pending) this.pending.layer.remove();
      const scene = this.makeScene(sceneNode);
      // A link to the scene may name its own transition.
      if (done.effect !== undefined) scene.effect = done.effect;
      if (done.effectTime !== undefined) scene.effectTime = done.effectTime;
      this.pending = scene;
      if (!scene.source) {
        this.loadPictures(scene, generation, done);
        return;
      }
      scene.source.then((pictures) => {
        scene.pictures = pictures;
        scene.images = pictureElements(pictures);
      }, (error) => {
        this.status("The pictures of the scene \"" + scene.name + "\" cannot be shown: " + error.message);
      }).then(() => {
        if (generation === this.generation) this.loadPictures(scene, generation, done);
      });
    }

    loadPictures(scene, generation, done) {
      const pictures = scene.pictures;
      let settled = 0;
      // The first scene shows as soon as its pictures are in, as any picture on a page does;
      // one that replaces another waits until they are decoded, so the transition runs smoothly.
      const finish = () => {
        if (generation !== this.generation) return;
        Promise.all(this.scene ? scene.images.map(function (img) {
          return img.naturalWidth ? img.decode().catch(function () {}) : null;
        }) : []).then(() => {
          if (generation !== this.generation) return;
          this.show(scene, done.onReady);
        });
      };
      done.onProgress(0, pictures.length);
      if (pictures.length === 0) {
        finish();
        return;
      }
      pictures.forEach((src, i) => {
        const img = scene.images[i];
        const settle = (ok) => {
          if (!ok) this.status("The picture \"" + src + "\" of the scene \"" + scene.name + "\" is missing.");
          settled += 1;
          if (generation === this.generation) done.onProgress(settled, pictures.length);
          if (settled === pictures.length) finish();
        };
        // A picture asked for early may be in already.
        if (img.getAttribute("src") === src && img.complete) {
          settle(img.naturalWidth > 0);
          return;
        }
        img.onload = function () { settle(true); };
        img.onerror = function () { settle(false); };
        if (img.getAttribute("src") !== src) img.src = src;
      });
    }

    view() {
      const v = this.current().view;
      return { pan: v.pan, tilt: v.tilt, fov: v.fov };
    }

    setView(view) {
      const scene = this.current();
      this.step = null;
      scene.view = this.clamped(scene, Object.assign({}, scene.view, view));
      this.request();
    }

    turn(dPan, dTilt) {
      const v = this.current().view;
      this.animateTo({ pan: v.pan + dPan, tilt: v.tilt + dTilt, fov: v.fov });
    }

    // The field of view is multiplied by factor: below 1 zooms in.
    zoom(factor) {
      const v = this.current().view;
      this.animateTo({ pan: v.pan, tilt: v.tilt, fov: v.fov * factor });
    }

    autoRotate(on) {
      this.rotating = !!on;
      this.request();
    }

    // The speed controller's factor on the auto-rotation speed of the scene shown.
    setSpeedFactor(factor) {
      [this.scene, this.pending].forEach(function (scene) {
        if (!scene) return;
        if (scene.ownSpeed === undefined) scene.ownSpeed = scene.speed;
        scene.speed = scene.ownSpeed * factor;
      });
      this.request();
    }

    setWheelZoom(on) {
      this.wheelZoom = !!on;
    }

    addSpot(element, pan, tilt) {
      const scene = this.pending || this.scene;
      if (!scene) {
        this.status("A hotspot was placed before any scene was loaded.");
        return { remove: function () {} };
      }
      Object.assign(element.style, { position: "absolute", left: "0", top: "0", pointerEvents: "auto" });
      scene.spotLayer.appendChild(element);
      const spot = { element: element, pan: pan, tilt: tilt };
      scene.spots.push(spot);
      this.placeSpot(scene, spot);
      return {
        remove: function () {
          element.remove();
          scene.spots = scene.spots.filter(function (s) { return s !== spot; });
        },
      };
    }

    project(pan, tilt) {
      return this.projectIn(this.current(), pan, tilt);
    }

    projectIn(scene, pan, tilt) {
      if (scene.kind === "still") {
        // Published as fractions of the picture; the view is in picture pixels.
        if (!scene.picture) return { x: NaN, y: NaN, visible: false };
        const s = this.size.width / scene.view.fov;
        const x = this.size.width / 2 + (pan * scene.picture.width - scene.view.pan) * s;
        const y = this.size.height / 2 + (tilt * scene.picture.height - scene.view.tilt) * s;
        return { x: x, y: y, visible: x >= 0 && x <= this.size.width && y >= 0 && y <= this.size.height };
      }
      if (scene.cylinder) {
        const seen = cylinderDirection(scene.cylinder, pan, tilt);
        return project(scene.view, this.size, seen.pan, seen.tilt);
      }
      return project(scene.view, this.size, viewPan(pan), tilt);
    }

    onFrame(fn) {
      this.frameListeners.push(fn);
    }

    onViewChange(fn) {
      this.viewListeners.push(fn);
    }

    resize() {
      const r = this.container.getBoundingClientRect();
      this.size = { width: Math.max(r.width, 1), height: Math.max(r.height, 1) };
      [this.scene, this.pending].forEach((scene) => {
        if (scene && scene.ready) scene.view = this.clamped(scene, scene.view);
      });
      this.request();
    }

    // ---- scenes

    current() {
      return this.scene || this.pending || { kind: "cube", view: { pan: 0, tilt: 0, fov: 90 }, spots: [],
        limits: { minPan: -180, maxPan: 180, minTilt: -90, maxTilt: 90, minFov: 10, maxFov: 120 } };
    }

    makeScene(node) {
      const name = node.string("name", "");
      const kindText = node.string("SceneKind", "Sphere");
      let kind = sceneKind(node);
      if (!kind) {
        this.status("The scene \"" + name + "\" has the unknown kind \"" + kindText + "\"; it is shown as a sphere.");
        kind = "cube";
      }
      const limits = {
        minPan: node.number("minPan", -180), maxPan: node.number("maxPan", 180),
        minTilt: node.number("minTilt", -90), maxTilt: node.number("maxTilt", 90),
        minFov: node.number("minFov", 10), maxFov: node.number("maxFov", 120),
      };
      const view = { pan: node.number("pan", 0), tilt: node.number("tilt", 0), fov: node.number("fov", 100) };
      const scene = {
        name: name, kind: kind, limits: limits, view: view, spots: [], ready: false,
        speed: node.number("speed", 0), hfov: node.number("hfov", 360), bestFit: node.bool("isBestfit", true),
        effect: node.string("SceneEffectType", "None"), effectTime: node.number("effectTime", 0),
        layer: el("div", Object.assign({}, FILL, { visibility: "hidden" })),
        pictures: [], images: [],
      };
      // Each piece has its own perspective: in one preserve-3d box the compositor sorts
      // the pieces in depth, which is many times slower where it draws without a GPU.
      scene.box = el("div", { position: "absolute", left: "50%", top: "50%", width: "0", height: "0" }, scene.layer);
      scene.pieces = [];
      scene.spotLayer = el("div", Object.assign({}, FILL, { overflow: "visible", pointerEvents: "none" }), scene.layer);
      this.root.insertBefore(scene.layer, this.root.firstChild);

      if (this.sceneSource) {
        scene.source = this.sceneSource(node, kind);
        return scene;
      }
      scene.pictures = scenePictures(node, kind);
      if (scene.pictures.length === 0) {
        this.status("The scene \"" + name + "\" names no picture.");
        return scene;
      }
      scene.images = pictureElements(scene.pictures);
      return scene;
    }

    // Places the loaded pictures: faces on a cube, a cylinder's vertical strips, or the
    // still picture flat.
    build(scene) {
      const img = scene.images[0];
      if (scene.kind === "cube") {
        const side = scene.images.reduce(function (s, i) { return Math.max(s, i.naturalWidth); }, 0) || 1;
        scene.images.forEach(function (face, k) {
          if (!face.naturalWidth) return;
          Object.assign(face.style, { position: "absolute", left: "0", top: "0", transformOrigin: "0 0",
            width: side + "px", height: side + "px" });
          scene.box.appendChild(face);
          scene.pieces.push({ element: face, place: facePlace(FACES[k], side) });
        });
        scene.side = side;
      } else if (scene.kind === "cylinder" && img.naturalWidth) {
        this.buildCylinder(scene, img);
      } else if (scene.kind === "still" && img.naturalWidth) {
        Object.assign(img.style, { position: "absolute", left: "0", top: "0", transformOrigin: "0 0", maxWidth: "none" });
        scene.layer.insertBefore(img, scene.spotLayer);
        scene.picture = { width: img.naturalWidth, height: img.naturalHeight };
      }
    }

    // The picture's columns span hfov degrees round the eye, its centre column at pan 0.
    buildCylinder(scene, img) {
      const w = img.naturalWidth;
      const h = img.naturalHeight;
      const { hfov, strips, angle, stripWidth, radius } = scene.cylinder = cylinder(scene.hfov, w);
      const src = "url(\"" + img.src.replace(/["\\]/g, "\\$&") + "\")";
      // Each strip shows two pixels of its neighbours' columns too, so no seam opens between them.
      const shown = Math.ceil(stripWidth) + 4;
      for (let i = 0; i < strips; i += 1) {
        const p = (-hfov / 2 + (i + 0.5) * angle) * RAD;
        const strip = el("div", { position: "absolute", left: "0", top: "0", transformOrigin: "0 0",
          width: shown + "px", height: h + "px", backgroundImage: src, backgroundSize: w + "px " + h + "px",
          backgroundRepeat: hfov < 360 ? "no-repeat" : "repeat-x",
          backgroundPosition: -((i + 0.5) * stripWidth - shown / 2) + "px 0" }, scene.box);
        const right = [-Math.cos(p), 0, -Math.sin(p)];
        const corner = [-Math.sin(p) * radius - (right[0] * shown) / 2, -h / 2,
          Math.cos(p) * radius - (right[2] * shown) / 2];
        scene.pieces.push({ element: strip, place: matrix3d(right, [0, 1, 0], corner) });
      }
      // Where two strips meet they stand furthest from the eye, so the band is lowest there.
      const band = Math.atan((h / 2) * Math.cos((angle * RAD) / 2) / radius) / RAD;
      const l = scene.limits;
      l.minTilt = Math.max(l.minTilt, -band);
      l.maxTilt = Math.min(l.maxTilt, band);
      if (hfov < 360) {
        l.minPan = Math.max(l.minPan, -hfov / 2);
        l.maxPan = Math.min(l.maxPan, hfov / 2);
      }
    }

    clamped(scene, view) {
      if (scene.kind === "still") return this.clampedStill(scene, view);
      return clampView(view, scene.limits, this.size);
    }

    // A still picture's view is its centre in picture pixels and the picture width shown.
    clampedStill(scene, view) {
      const pic = scene.picture || { width: this.size.width, height: this.size.height };
      if (scene.bestFit) {
        const fit = Math.max(pic.width, (pic.height * this.size.width) / this.size.height);
        return { pan: pic.width / 2, tilt: pic.height / 2, fov: fit };
      }
      const l = scene.limits;
      const fov = clamp(view.fov, Math.min(l.minFov, l.maxFov), l.maxFov);
      return { pan: clamp(view.pan, Math.min(l.minPan, l.maxPan), l.maxPan),
        tilt: clamp(view.tilt, Math.min(l.minTilt, l.maxTilt), l.maxTilt), fov: fov };
    }

    show(scene, onReady) {
      if (this.leaving) this.endTransition();
      this.build(scene);
      scene.ready = true;
      scene.view = this.clamped(scene, scene.view);
      const before = this.scene;
      this.pending = null;
      this.scene = scene;
      scene.layer.style.visibility = "";
      this.draw(scene);
      const effect = before ? TRANSITIONS[scene.effect] : null;
      if (before && effect === undefined) {
        this.status("The scene \"" + scene.name + "\" asks for the unknown transition \"" + scene.effect + "\".");
      }
      const shown = () => {
        if (!this.firstFrameMarked && typeof performance !== "undefined" && performance.mark) {
          this.firstFrameMarked = true;
          performance.mark("qm-first-frame");
        }
        document.body.dataset.qmScene = scene.name;
        onReady();
      };
      if (before && effect && scene.effectTime > 0) {
        this.root.appendChild(before.layer);
        this.leaving = { scene: before, effect: effect, start: 0, duration: scene.effectTime * 1000, done: shown };
        this.request();
        return;
      }
      if (before) before.layer.remove();
      requestAnimationFrame(shown);
      this.request();
    }

    endTransition() {
      const t = this.leaving;
      this.leaving = null;
      t.scene.layer.remove();
      ["opacity", "transform", "clipPath", "filter"].forEach((p) => { this.scene.layer.style[p] = ""; });
      this.scene.layer.style.zIndex = "";
      t.done();
    }

    runTransition(time) {
      const t = this.leaving;
      if (!t.start) t.start = time;
      const progress = Math.min((time - t.start) / t.duration, 1);
      if (progress >= 1) {
        this.endTransition();
        return;
      }
      const styles = t.effect(progress, this.size.width, this.size.height);
      Object.assign(t.scene.layer.style, styles.old || {});
      Object.assign(this.scene.layer.style, styles.fresh || {});
      this.scene.layer.style.zIndex = styles.freshOnTop ? "1" : "";
    }

    draw(scene) {
      if (!scene.ready) return;
      const v = scene.view;
      if (scene.kind === "still") {
        const img = scene.images[0];
        const s = this.size.width / v.fov;
        img.style.transform = "translate(" + (this.size.width / 2 - v.pan * s) + "px," +
          (this.size.height / 2 - v.tilt * s) + "px) scale(" + s + ")";
      } else {
        const f = focal(v.fov, this.size.width);
        const view = "perspective(" + f + "px) translateZ(" + f + "px) rotateX(" + v.tilt +
          "deg) rotateY(" + (v.pan + 180) + "deg) ";
        const rim = scene.kind === "cube" ? faceRim(scene.side, f) : "";
        scene.pieces.forEach(function (piece) { piece.element.style.transform = view + piece.place + rim; });
      }
      scene.spots.forEach((spot) => { this.placeSpot(scene, spot); });
    }

    placeSpot(scene, spot) {
      const p = this.projectIn(scene, spot.pan, spot.tilt);
      const onScreen = Number.isFinite(p.x);
      spot.element.style.visibility = onScreen ? "" : "hidden";
      if (onScreen) spot.element.style.transform = "translate(" + p.x + "px," + p.y + "px) translate(-50%,-50%)";
    }

    // ---- animation: one frame loop while anything moves

    request() {
      if (!this.frame) this.frame = requestAnimationFrame(this.tick);
    }

    animateTo(target) {
      const scene = this.current();
      const from = scene.view;
      const to = this.clamped(scene, target);
      if (scene.kind !== "still") to.pan = from.pan + wrapPan(to.pan - from.pan);
      this.step = { from: from, to: to, start: 0 };
      this.request();
    }

    tick(time) {
      this.frame = 0;
      const dt = this.lastTime ? Math.min((time - this.lastTime) / 1000, 0.1) : 0;
      this.lastTime = time;
      const scene = this.scene;
      let moving = !!this.leaving;
      if (this.leaving) this.runTransition(time);
      if (scene && scene.ready) {
        const before = scene.view;
        const next = this.advance(scene, dt, time);
        moving = moving || next.moving;
        scene.view = this.clamped(scene, next.view);
        this.draw(scene);
        const view = this.view();
        this.frameListeners.forEach(function (fn) { fn(view); });
        if (before.pan !== view.pan || before.tilt !== view.tilt || before.fov !== view.fov) {
          this.viewListeners.forEach(function (fn) { fn(view); });
        }
      }
      if (moving) this.request();
      else this.lastTime = 0;
    }

    // The next view: a smooth step, a drag (the pointer's offset from where it went down
    // sets the speed, as in the editor), held keys, or the auto-rotation.
    advance(scene, dt, time) {
      const v = Object.assign({}, scene.view);
      if (this.step) {
        const s = this.step;
        if (!s.start) s.start = time;
        const t = Math.min((time - s.start) / (STEP_SECONDS * 1000), 1);
        const e = t * (2 - t);
        ["pan", "tilt", "fov"].forEach(function (k) { v[k] = s.from[k] + (s.to[k] - s.from[k]) * e; });
        if (t >= 1) this.step = null;
        return { view: v, moving: true };
      }
      const still = scene.kind === "still";
      const vfov = still ? v.fov : verticalFov(v.fov, this.size.width, this.size.height);
      let moving = false;
      if (this.drag) {
        const speed = (d, extent) => Math.sign(d) * Math.min(vfov * Math.log(Math.abs(d) * 0.5 / extent + 1) * 25, DRAG_SPEED_CAP);
        v.pan += speed(this.drag.dx, this.size.width) * dt;
        v.tilt -= speed(this.drag.dy, this.size.height) * dt * (still ? -1 : 1);
        moving = true;
      }
      const keyRate = 0.5 * v.fov;
      const held = (a, b) => (this.keys.has(a) ? 1 : 0) - (this.keys.has(b) ? 1 : 0);
      if (this.keys.size) {
        v.pan += held("ArrowRight", "ArrowLeft") * keyRate * dt;
        v.tilt += held("ArrowUp", "ArrowDown") * keyRate * dt * (still ? -1 : 1);
        v.fov *= Math.pow(1.6, held("-", "+") * dt);
        moving = true;
      }
      if (this.rotating && scene.speed && !still && !this.drag && !this.pinch) {
        v.pan += scene.speed * dt;
        moving = true;
      }
      return { view: v, moving: moving };
    }

    // ---- input

    bindInput() {
      const root = this.root;
      root.addEventListener("pointerdown", (e) => {
        if (e.button !== 0 || this.spotTarget(e.target)) return;
        root.setPointerCapture(e.pointerId);
        this.pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
        this.step = null;
        if (this.pointers.size === 1) {
          this.drag = { x: e.clientX, y: e.clientY, dx: 0, dy: 0 };
        } else if (this.pointers.size === 2) {
          this.drag = null;
          this.pinch = { distance: this.pointerDistance(), fov: this.current().view.fov };
        }
        this.request();
      });
      root.addEventListener("pointermove", (e) => {
        if (!this.pointers.has(e.pointerId)) return;
        this.pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
        if (this.drag) {
          this.drag.dx = e.clientX - this.drag.x;
          this.drag.dy = e.clientY - this.drag.y;
        } else if (this.pinch && this.wheelZoom) {
          const scene = this.current();
          scene.view = this.clamped(scene, Object.assign({}, scene.view,
            { fov: this.pinch.fov * this.pinch.distance / Math.max(this.pointerDistance(), 1) }));
          this.request();
        }
      });
      const up = (e) => {
        if (!this.pointers.delete(e.pointerId)) return;
        this.drag = null;
        if (this.pointers.size < 2) this.pinch = null;
        this.request();
      };
      root.addEventListener("pointerup", up);
      root.addEventListener("pointercancel", up);
      root.addEventListener("wheel", (e) => {
        if (!this.wheelZoom) return;
        e.preventDefault();
        const scene = this.current();
        const notches = e.deltaMode === 0 ? e.deltaY / 100 : e.deltaY / 3;
        scene.view = this.clamped(scene, Object.assign({}, scene.view, { fov: scene.view.fov * Math.pow(1.05, notches) }));
        this.request();
      }, { passive: false });
      const keyName = function (e) {
        if (e.key === "=" || e.key === "+") return "+";
        if (e.key === "_" || e.key === "-") return "-";
        return /^Arrow/.test(e.key) ? e.key : null;
      };
      window.addEventListener("keydown", (e) => {
        const key = keyName(e);
        if (!key || keyIsForText(e.target) || e.ctrlKey || e.metaKey || e.altKey) return;
        e.preventDefault();
        this.keys.add(key);
        this.step = null;
        this.request();
      });
      window.addEventListener("keyup", (e) => { this.keys.delete(keyName(e)); });
      window.addEventListener("blur", () => { this.keys.clear(); });
    }

    spotTarget(target) {
      return [this.scene, this.pending].some(function (s) { return s && s.spotLayer.contains(target); });
    }

    pointerDistance() {
      const p = Array.from(this.pointers.values());
      return Math.hypot(p[0].x - p[1].x, p[0].y - p[1].y);
    }
  }

  // Asks for the pictures of the scene a tour opens with while the page still sets up the
  // rest, so they are first on the network; the renderer takes them up when it loads the scene.
  QMPano.preload = function (node) {
    const kind = node && sceneKind(node);
    if (!kind) return;
    scenePictures(node, kind).forEach(function (src) {
      if (early.has(src)) return;
      const img = pictureElements([src])[0];
      img.src = src;
      early.set(src, img);
    });
  };

  QMPano.maths = { verticalFov: verticalFov, project: project, unproject: unproject, clampView: clampView,
    chooseDevice: chooseDevice, viewPan: viewPan, cylinder: cylinder, cylinderDirection: cylinderDirection,
    FACES: FACES, TRANSITIONS: TRANSITIONS };
  return QMPano;
});
