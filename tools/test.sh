#!/usr/bin/env bash
# Sets everything up, checks the sources' layout and layers, builds Horavio and runs every test:
# once as built, once under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

# The sources as .clang-format lays them out, and no include pointing up a layer: quick checks,
# before the long build (the layer check reads the layers the configured build writes).
bash tools/format-check.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
bash tools/layer-check.sh
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
# No file over 450 lines, no function over 80 (clang-tidy reads the plain build's commands).
bash tools/size-check.sh build

# The Debian package: built from the plain build, listed, and checked as Debian checks packages.
(
  cd build
  rm -f horavio_*.deb
  cpack -G DEB >/dev/null
  dpkg-deb --info horavio_*.deb
  dpkg-deb --contents horavio_*.deb
  # One run: its findings shown (without the note about running as root), its status kept.
  lintian_status=0
  lintian_out=$(lintian --fail-on error,warning horavio_*.deb 2>&1) || lintian_status=$?
  [ -z "$lintian_out" ] || grep -v 'running with root privileges' <<<"$lintian_out" || true
  if [ "$lintian_status" -ne 0 ]; then
    echo "lintian failed the package (status $lintian_status)" >&2
    exit "$lintian_status"
  fi
  desktop-file-validate ../packaging/org.horavio.Horavio.desktop
  appstreamcli validate --no-net ../packaging/org.horavio.Horavio.metainfo.xml
)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHORAVIO_SANITIZE=ON -DHORAVIO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs")

# Each fuzz target briefly, from the committed seeds; tools/fuzz.sh SECONDS runs them longer.
bash tools/fuzz.sh "${HORAVIO_FUZZ_SECONDS:-30}"
