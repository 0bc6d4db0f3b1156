#!/usr/bin/env bash
# Configures and builds into build/ (the program and, unless told otherwise, the tests).
# Without debug information, which doubles the build's time; arguments go to CMake, so
# -DCMAKE_BUILD_TYPE=RelWithDebInfo gives a build with it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j"$(nproc)"
