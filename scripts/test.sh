#!/usr/bin/env bash
# Runs the whole test suite of a build made by build.sh; the toolkit needs a display.
# The suite runs on a private session bus beside a throwaway secret store, unlocked with
# a throwaway password, so the saved-login tests never touch or wait on a real keyring.
#
#   test.sh                        every test of build/, through ctest
#   test.sh FOLDER                 every test of another build folder, through ctest
#   test.sh FOLDER COMMAND [ARGS]  COMMAND run in that folder instead (a sanitizer build's
#                                  ./quillmere_tests, say)
set -euo pipefail

if [ -z "${QM_TEST_SESSION:-}" ]; then
  export QM_TEST_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi

cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/data" "$scratch/run"

# The store keeps its files in its own data folder; an empty one makes it wait on a
# password prompt. A start that hangs or fails ends the run instead of the suite.
if ! head -c 32 /dev/urandom | base64 |
     XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run" \
     timeout 30 gnome-keyring-daemon --unlock --components=secrets >/dev/null; then
  echo "test.sh: the secret store (gnome-keyring-daemon) did not start" >&2
  exit 1
fi
# The daemon returns before its service has taken its name on the bus: wait for it.
for _ in $(seq 50); do
  owner=$(timeout 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets || true)
  [[ "$owner" == *"boolean true"* ]] && break
  sleep 0.2
done
if [[ "$owner" != *"boolean true"* ]]; then
  echo "test.sh: no secret store answers on the session bus" >&2
  exit 1
fi
export QM_REQUIRE_SECRET_SERVICE=1

cd "${1:-build}"
if [ $# -gt 1 ]; then
  shift
  exec "$@"
fi
if ! ctest --output-on-failure; then
  # The end of a long run is what a reader sees first: name the failed cases there.
  echo "Failed cases:"
  grep -ah '^\[  FAILED  \] [A-Za-z].* ([0-9]* ms)$' Testing/Temporary/LastTest.log | sort -u || true
  grep -ah '^not ok ' Testing/Temporary/LastTest.log || true
  exit 1
fi
