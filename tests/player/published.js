"use strict";
// The configurations the publisher writes, as the player reads them: the golden fixtures'
// stored output in both forms, and every tour the suite's publish step wrote into a folder
// that a QM_PLAYER_…TOUR variable names.
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const QMConfig = require("../../data/resource/qm-config.js");

const GOLDEN = path.join(__dirname, "..", "data", "golden");

function golden() {
  return fs.readdirSync(GOLDEN).flatMap((fixture) => ["html5-config.xml", "flash-config.xml"]
    .map((file) => path.join(GOLDEN, fixture, file)).filter((file) => fs.existsSync(file)))
    .map((file) => ({ name: path.relative(GOLDEN, file), text: fs.readFileSync(file, "utf8") }));
}

// An HTML5 tour's config.js, or a Flash tour's config_*.bin, unscrambled as its page does.
function tourText(folder) {
  const script = path.join(folder, "config.js");
  if (fs.existsSync(script)) {
    const scrambled = new Function(fs.readFileSync(script, "latin1") + "; return config;")();
    return QMConfig.unscramble(scrambled);
  }
  const bins = fs.readdirSync(folder).filter((name) => /^config_.*\.bin$/.test(name));
  if (bins.length !== 1) throw new Error(folder + " holds no configuration the player reads");
  return QMConfig.unscrambleFlash(zlib.inflateSync(fs.readFileSync(path.join(folder, bins[0]))));
}

function tours() {
  return Object.keys(process.env).filter((key) => /^QM_PLAYER_\w*TOUR$/.test(key)).sort()
    .map((key) => ({ name: key, text: tourText(process.env[key]) }));
}

module.exports = { golden, tours, all: () => golden().concat(tours()) };
