// The online map's tiles, shared by the editor's map page and the tour's player: the tile
// layer of the address the author chose, and, while no tile arrives (offline, or a tile
// server that does not answer), a longitude/latitude grid drawn in their place.
(function (root, factory) {
  if (typeof module === "object" && module.exports) module.exports = factory();
  else root.QMMapTiles = factory();
})(this, function () {
  "use strict";

  const DEFAULT_ADDRESS = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
  const OFFLINE_LINE = "The map tiles could not be loaded: a longitude and latitude grid stands in for the map.";

  // Only web addresses are taken; anything else gives the default service.
  function address(asked) {
    return typeof asked === "string" && /^https?:\/\//i.test(asked.trim()) ? asked.trim() : DEFAULT_ADDRESS;
  }

  // The tile layer, with the attribution the default service asks for. `changed(offline)`
  // is told when the layer goes without tiles and when tiles come back; `first()` once,
  // when the first tile or the first fault arrives.
  function layer(L, asked, maxZoom, changed, first) {
    const url = address(asked);
    const tiles = L.tileLayer(url, {
      maxNativeZoom: 19, maxZoom: maxZoom,
      attribution: url === DEFAULT_ADDRESS
        ? "&copy; <a href=\"https://www.openstreetmap.org/copyright\" target=\"_blank\" rel=\"noopener\">OpenStreetMap</a> contributors"
        : "",
    });
    let loaded = false;
    let offline = false;
    let started = false;
    const start = function () {
      if (started) return;
      started = true;
      if (first) first();
    };
    tiles.on("tileload", function () {
      loaded = true;
      start();
      if (!offline) return;
      offline = false;
      changed(false);
    });
    tiles.on("tileerror", function () {
      start();
      if (loaded || offline) return;
      offline = true;
      changed(true);
    });
    return tiles;
  }

  // Meridians and parallels over the whole canvas, spaced by the map's zoom level.
  function drawGrid(ctx, map, width, height, satellite) {
    const level = map.getZoom();
    const centre = map.getCenter();
    ctx.fillStyle = satellite ? "#35523a" : "#efe9dc";
    ctx.fillRect(0, 0, width, height);
    ctx.strokeStyle = satellite ? "#5d7d62" : "#d5cdb8";
    ctx.lineWidth = 1;
    const step = 360 / Math.pow(2, level + 1);
    const topLeft = map.containerPointToLatLng([0, 0]);
    const bottomRight = map.containerPointToLatLng([width, height]);
    for (let lng = Math.floor(topLeft.lng / step) * step; lng <= bottomRight.lng; lng += step) {
      const x = map.latLngToContainerPoint([centre.lat, lng]).x;
      ctx.beginPath(); ctx.moveTo(x, 0); ctx.lineTo(x, height); ctx.stroke();
    }
    for (let lat = Math.floor(bottomRight.lat / step) * step; lat <= topLeft.lat; lat += step) {
      const y = map.latLngToContainerPoint([lat, centre.lng]).y;
      ctx.beginPath(); ctx.moveTo(0, y); ctx.lineTo(width, y); ctx.stroke();
    }
  }

  return { DEFAULT_ADDRESS: DEFAULT_ADDRESS, OFFLINE_LINE: OFFLINE_LINE, address: address,
           layer: layer, drawGrid: drawGrid };
});
