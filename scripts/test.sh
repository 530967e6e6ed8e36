#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
python3 tools/gen_catalog.py --check  # the files written from records/tables.json are up to date
python3 tools/include_cycles.py  # no include circle inside a folder beyond the owner/child pairs it lists
# The layout check of .clang-format, off until the tree has been reformatted
# once: TALLY_CHECK_FORMAT=1 turns it on.
if [ "${TALLY_CHECK_FORMAT:-0}" = 1 ]; then bash scripts/check-format.sh; fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# The ODBC tests run against a private PostgreSQL cluster, removed afterwards.
bash scripts/with-postgres.sh bash -c 'cd build && ctest --output-on-failure -j"$(nproc)"'

# The parsing and network tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build directory of their own.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan -j"$(nproc)" --target tally_tests
sanitized_tests='GbkWalkers*:WalWriteBatch*:GbkCollation*:*RowAccess.RandomKeys*/SqliteFile:*KeptFinds*/SqliteFile:MsgPacket*:Frame*:EncipheredFrame*:SendFixture*:Net*:FileTransfer*:FileName*:MainLoop*:*LoginDispatch*/SqliteFile:LoginTexts*:ChangeFilter*:*QueryService*/SqliteFile:RequestPipelineTest.*:*StockPosting*/SqliteFile'
build-asan/tally_tests --gtest_filter="$sanitized_tests"

# The network and login tests once more under ThreadSanitizer: the connection
# threads, the acceptor and the main thread share the connections' queues.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" >/dev/null
cmake --build build-tsan -j"$(nproc)" --target tally_tests
threaded_tests='Frame*:EncipheredFrame*:SendFixture*:Net*:FileTransfer*:MainLoop*:*LoginDispatch*/SqliteFile:LoginTexts*:RequestPipelineTest.AChange*'
TSAN_OPTIONS="halt_on_error=1" build-tsan/tally_tests --gtest_filter="$threaded_tests"
