#!/usr/bin/env bash
# Keeps files and functions small enough to read: no program source (.cpp, .h) over 450 lines,
# and, given a build folder with compile_commands.json (CMAKE_EXPORT_COMPILE_COMMANDS=ON), no
# function over 80 lines, measured by clang-tidy's readability-function-size. Tests, benchmarks,
# fuzz targets and build folders are not counted.
# usage: tools/size-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

max_lines=450
max_function=80
folders='app clock draw info platform practice teacher worksheet'
status=0

long_files=$(find $folders -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 wc -l | awk -v max="$max_lines" '$2 != "total" && $1 > max { print "  " $2 ": " $1 " lines" }')
if [ -n "$long_files" ]; then
  echo "Files over $max_lines lines:"
  echo "$long_files"
  status=1
else
  echo "files: none over $max_lines lines"
fi

[ $# -ge 1 ] || exit "$status"
build=$1
if [ ! -f "$build/compile_commands.json" ]; then
  echo "$build/compile_commands.json is missing: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 2
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
config="{Checks: '-*,readability-function-size', CheckOptions: [{key: readability-function-size.LineThreshold, value: $max_function}]}"
# shellcheck disable=SC2086
long_functions=$(find $folders -type f -name '*.cpp' -print0 |
  xargs -0 -r -n 8 -P "$(nproc)" "$tidy" -p "$build" --quiet --config="$config" 2>/dev/null |
  grep -E 'warning: function .* exceeds recommended size' | sort || true)
if [ -n "$long_functions" ]; then
  echo "Functions over $max_function lines:"
  echo "$long_functions" | sed -e "s|^$PWD/||" -e 's/^/  /'
  status=1
else
  echo "functions: none over $max_function lines"
fi
exit "$status"
