// The online map viewer of the tour: a slippy map of the tile address the author's editor
// uses, with the online map's hotspots, radars and polygons at their longitude and
// latitude. The hotspots and radars are the map viewer's own (built by the skin), so they
// look, link, hint and mark visited scenes alike. The loader brings this module, the map
// library and the tour's tile address in only for a tour that has an online map.
(function () {
  "use strict";

  const MAX_LEVEL = 19;
  // The online map's widgets name their pictures "googlemap/…" inside the tour's map folder.
  const FOLDER = "map/";

  function make(tag, className, parent) {
    const element = document.createElement(tag);
    element.className = className;
    parent.appendChild(element);
    return element;
  }

  // The longitude and latitude texts of a hotspot or radar; null when either is not a number.
  function lngLat(lngText, latText) {
    const lng = Number(lngText);
    const lat = Number(latText);
    return lngText !== "" && latText !== "" && isFinite(lng) && isFinite(lat) ? [lat, lng] : null;
  }

  // An element the skin built, held on the map at a longitude and latitude.
  function pin(map, element, at) {
    const icon = L.divIcon({ className: "qm-online-pin", iconSize: [0, 0], html: "" });
    const marker = L.marker(at, { icon: icon, interactive: false, keyboard: false }).addTo(map);
    const holder = marker.getElement();
    holder.appendChild(element);
    // A press on a marker is the marker's, not the start of a drag of the map.
    L.DomEvent.disableClickPropagation(holder);
    return marker;
  }

  function build(node) {
    const skin = this;
    const name = node.string("name", "");
    const element = skin.widget(node, "qm-online-map");
    element.style.borderColor = node.colour("borderColor", "transparent");
    const box = make("div", "qm-online-map-box", element);
    const map = L.map(box, { minZoom: 0, maxZoom: MAX_LEVEL, zoomSnap: 1,
                             zoomControl: node.bool("showToolBar", true) });
    map.attributionControl.setPrefix(false);
    const centre = lngLat(node.string("lngCenter", "0"), node.string("latCenter", "0")) || [0, 0];
    map.setView(centre, Math.max(0, Math.min(MAX_LEVEL, node.number("level", 14))), { animate: false });

    // The waiting picture stays until the first tile, or the first fault, arrives.
    const src = node.string("loading", "");
    const waiting = src !== "" ? skin.picture(src, "the online map viewer \"" + name + "\"") : null;
    if (waiting) {
      waiting.className = "qm-online-map-loading";
      element.appendChild(waiting);
    }

    // Without tiles the grid stands in, in a pane under the markers.
    const satellite = node.number("initMapType", 1) === 3;
    const pane = map.createPane("qmGrid");
    pane.style.zIndex = "250";
    const grid = make("canvas", "qm-online-map-grid", pane);
    grid.hidden = true;
    const drawGrid = function () {
      if (grid.hidden) return;
      const size = map.getSize();
      grid.width = size.x;
      grid.height = size.y;
      L.DomUtil.setPosition(grid, map.containerPointToLayerPoint([0, 0]));
      QMMapTiles.drawGrid(grid.getContext("2d"), map, size.x, size.y, satellite);
    };
    map.on("move moveend zoom zoomend viewreset resize", drawGrid);
    QMMapTiles.layer(L, window.qmMapTiles, MAX_LEVEL, function (offline) {
      grid.hidden = !offline;
      element.dataset.qmTiles = offline ? "none" : "shown";
      if (offline) skin.status(QMMapTiles.OFFLINE_LINE);
      drawGrid();
    }, function () {
      if (waiting) waiting.remove();
    }).addTo(map);

    // The map learns its size again whenever its window shows or changes size.
    new ResizeObserver(function () { map.invalidateSize({ animate: false }); }).observe(box);

    const viewer = { node: node, element: element, plane: document.createElement("div"),
                     radars: [], spots: [], bars: [] };
    const set = skin.root.child("GoogleMap");
    const online = set ? set.child("Map") : null;
    const items = online ? online.child("ItemSet") : null;
    (items ? items.children() : []).forEach(function (item) {
      if (item.name === "Hotspot") addSpot(skin, map, viewer, item);
      else if (item.name === "Radar") addRadar(skin, map, viewer, item);
      else if (item.name === "QMCustomHotspot") addPolygon(skin, map, item);
      else skin.status("\"" + item.name + "\" on the online map is not shown.");
    });
    skin.followers.push(...viewer.radars);
    skin.sceneWatchers.push(function () { skin.markMap(viewer); });
    skin.markMap(viewer);
  }

  function addSpot(skin, map, viewer, item) {
    const bounds = item.string("bounds", "").split(",");
    const at = lngLat(bounds[0] || "", bounds[1] || "");
    if (!at) {
      skin.status("The hotspot \"" + item.string("name", "") + "\" has no place on the online map.");
      return;
    }
    skin.buildMapSpot(viewer, item, FOLDER);
    const element = viewer.plane.lastChild;
    const width = Number(bounds[2]) || 0;
    const height = Number(bounds[3]) || 0;
    element.style.left = -width / 2 + "px";
    element.style.top = -height / 2 + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
    pin(map, element, at);
  }

  function addRadar(skin, map, viewer, item) {
    const at = lngLat(item.string("x", ""), item.string("y", ""));
    if (!at) {
      skin.status("The radar \"" + item.string("name", "") + "\" has no place on the online map.");
      return;
    }
    viewer.radars.push(skin.buildRadar(viewer, item, FOLDER));
    const element = viewer.plane.lastChild;
    element.style.left = "0";
    element.style.top = "0";
    pin(map, element, at);
  }

  function addPolygon(skin, map, item) {
    const name = item.string("name", "");
    const pairs = item.points("points");
    if (!pairs || pairs.length < 3) {
      skin.status("The polygon hotspot \"" + name + "\" has no readable points.");
      return;
    }
    const points = pairs.map(function ([lng, lat]) { return [lat, lng]; });
    const looks = QMSkin.polygonLooks(item).map(function (look) {
      return { fillColor: look.fill, fillOpacity: 1, color: look.stroke, opacity: 1, weight: 2 };
    });
    const shape = L.polygon(points, looks[0]).addTo(map);
    const path = shape.getElement();
    path.classList.add("qm-online-polygon");
    path.dataset.qmName = name;
    path.dataset.qmClass = item.string("className", item.name);
    path.addEventListener("pointerenter", function () { shape.setStyle(looks[1]); });
    path.addEventListener("pointerleave", function () { shape.setStyle(looks[0]); });
    path.addEventListener("pointerdown", function () { shape.setStyle(looks[2]); });
    path.addEventListener("pointerup", function () { shape.setStyle(looks[1]); });
    L.DomEvent.disableClickPropagation(path);
    skin.clickRuns(path, item);
  }

  // Without the map library (a file missing, said by the loader) the viewer is one line.
  if (window.L && window.QMMapTiles) QMSkin.builders.QMGoogleMapViewer = build;
})();
