#!/usr/bin/env bash
# Fails when a C++ source of the repository is not laid out as .clang-format
# says, naming the files; `bash scripts/check-format.sh --fix` rewrites them.
# tools/gen_catalog.py writes its files laid out the same way.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing (apt-get install clang-format)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
