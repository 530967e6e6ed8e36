#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# The ODBC tests run against a private PostgreSQL cluster, removed afterwards.
bash scripts/with-postgres.sh bash -c 'cd build && ctest --output-on-failure -j"$(nproc)"'
