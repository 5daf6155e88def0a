#!/usr/bin/env bash
# Checks formatting, builds under the sanitizers with warnings as errors, and runs every test and playthrough.
# Arguments go to ctest, as in: ./test.sh -R battle
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh

find Classes server stage tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

cmake --preset asan --log-level=WARNING >/dev/null
cmake --build --preset asan

# The threads of the sockets, the platform layer and the server; the server's tests read the package built above.
cmake --preset tsan --log-level=WARNING >/dev/null
cmake --build --preset tsan --target io_tests stage_tests server_tests herohall-server
ctest --preset tsan -j 3 -R '^(io|stage|server)$'

ctest --preset asan -j "$(nproc)" "$@"
