#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers and runs each for SECONDS
# (default 30), starting from the committed seeds in fuzz/corpus. New inputs collect in
# build-fuzz/corpus; a crash or hang leaves its input in build-fuzz/artifacts and fails the run.
# usage: tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number_from_text number_to_text field_reader cnumbers agree geometry practice settings classlist)

cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORAVIO_FUZZ=ON -DHORAVIO_TESTS=OFF \
      -DHORAVIO_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

mkdir -p build-fuzz/artifacts
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== fuzz_$t for ${seconds}s"
  log="build-fuzz/fuzz_$t.log"
  rc=0
  "./build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t-" \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1 || rc=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|SUMMARY|check failed|==[0-9]+==ERROR)' "$log" || true
  if [ "$rc" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz_$t found a failure; its input is in build-fuzz/artifacts"
    exit 1
  fi
done
echo "fuzzing passed"
