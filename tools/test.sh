#!/usr/bin/env bash
# Sets everything up, builds Horavio and runs every test: once as built, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHORAVIO_SANITIZE=ON -DHORAVIO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs")

# Each fuzz target briefly, from the committed seeds; tools/fuzz.sh SECONDS runs them longer.
bash tools/fuzz.sh "${HORAVIO_FUZZ_SECONDS:-30}"
