#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
python3 tools/gen_catalog.py --check  # the files written from records/tables.json are up to date
python3 tools/include_cycles.py  # no include circle inside a folder beyond the owner/child pairs it lists
bash scripts/check-format.sh  # the sources are laid out as .clang-format says
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# The ODBC tests run against a private PostgreSQL cluster, removed afterwards.
# One test a core, and beside them the tests of the files marked "// Test
# run: waiting" (CMakeLists.txt), which mostly sleep on the real clock, up to
# eight a core in slots of their own: their minutes pass side by side instead
# of each holding a core. The resource file tells ctest the slots of each
# kind.
cores="$(nproc)"
waiting_slots=$((8 * cores))
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpu": [{"id": "cores", "slots": %d}], "waiting": [{"id": "beside", "slots": %d}]}]}\n' \
  "$cores" "$waiting_slots" >build/ctest-resources.json
bash scripts/with-postgres.sh bash -c "cd build && ctest --output-on-failure -j$((cores + waiting_slots)) --resource-spec-file ctest-resources.json"

# The test files that ask for it (a line "// Sanitizer runs: address" or
# "... thread" at their top) once more under a sanitizer, each in a build
# directory of its own whose tests carry the sanitizer's ctest label. One test
# at a time: the network tests' timings do not hold with several sanitized
# processes beside each other.
# AddressSanitizer and UndefinedBehaviorSanitizer: the parsing and network
# tests and those of the code that walks bytes.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTALLY_SANITIZER=address \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan -j"$(nproc)" --target tally_tests
(cd build-asan && ctest --output-on-failure -L address)

# ThreadSanitizer: the network and login tests, whose connection threads,
# acceptor and main thread share the connections' queues.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DTALLY_SANITIZER=thread \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" >/dev/null
cmake --build build-tsan -j"$(nproc)" --target tally_tests
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1" ctest --output-on-failure -L thread)

# The lock rules under clang's lock analysis (-Wthread-safety, its findings
# errors), in a build directory of its own. A build of the tests only:
# clang writes string literals as UTF-8, not GBK, so what it makes is not run.
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-clang -j"$(nproc)" --target tally_tests
