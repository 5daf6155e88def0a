#!/usr/bin/env bash
# Checks formatting, builds under the sanitizers with warnings as errors, and runs every test and playthrough.
# Arguments go to ctest, as in: ./test.sh -R battle
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh

find Classes server stage tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

cmake --preset tsan --log-level=WARNING >/dev/null
cmake --build --preset tsan --target io_tests stage_tests
ctest --preset tsan -R '^(io|stage)$'

cmake --preset asan --log-level=WARNING >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)" "$@"
