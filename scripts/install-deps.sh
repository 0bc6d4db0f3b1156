#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quillmere needs.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libwxgtk-webview3.2-dev libwebkit2gtk-4.0-dev libcairo2-dev
  libglu1-mesa-dev libgl1-mesa-dri zlib1g-dev libexpat1-dev
  libgtest-dev libgmock-dev libxtst-dev
  xvfb xauth xdotool imagemagick python3 unzip ffmpeg chromium firefox-esr
  fonts-dejavu-core fonts-liberation2 locales-all
  gettext
  libjpeg62-turbo-dev libvips-tools
  hugin-tools
  libcurl4-openssl-dev libsecret-1-dev ca-certificates gnome-keyring dbus-daemon openssl
  nodejs
  clang libclang-rt-dev  # the fuzz targets (see docs/developing.md)
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

# The player's libraries and its browser tests' driver, as the lock file pins them; the
# driver uses Debian's Chromium, so no package may download a browser of its own.
cd "$(dirname "$0")/.."
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund
