#!/usr/bin/env bash
# Builds the server and starts it on the embedded default: the program
# directory run/ (created when missing) with a Tallyhost.cfg for one SQLite
# account set, Data/data1.mdb, created with the whole schema on first start.
# The collation module (build/libtallycollation.so) is built with the server,
# for other SQLite programs that write to the set files.
# Options are passed on (--port N, --headless).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target tallyhost tallycollation
program_dir="$here/run"
mkdir -p "$program_dir"
if [ ! -f "$program_dir/Tallyhost.cfg" ]; then
  printf 'DataCount 1\nDataServer1 Data/data1.mdb\nWebFlag N\nMessageBlock 1000\n' > "$program_dir/Tallyhost.cfg"
fi
cd "$program_dir"
exec "$here/build/tallyhost" "$@"
