#!/usr/bin/env bash
# Runs the whole test suite of a build made by build.sh; the toolkit needs a display.
set -euo pipefail
cd "$(dirname "$0")/.."
cd build
ctest --output-on-failure
