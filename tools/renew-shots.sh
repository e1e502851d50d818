#!/usr/bin/env bash
# Renews the reference shots of the end-to-end tests (tests/e2e/shots/) from
# the game as it draws now. Run it after a visual change made on purpose,
# look at the new pictures, and commit them with the change.
#   tools/renew-shots.sh [BUILD_DIR] [TEST_REGEX]   (default: build-sanitize, all)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}
cmake --build "$build" --target vemt
RENEW_SHOTS=1 ctest --test-dir "$build" -L e2e -R "${2:-e2e_}" --output-on-failure
git -C "$root" status --short tests/e2e/shots
