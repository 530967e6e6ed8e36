#!/usr/bin/env bash
# Builds the server and starts it in the current directory (its program directory).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)"
echo "The server program is not built yet; only the libraries and tests are."
