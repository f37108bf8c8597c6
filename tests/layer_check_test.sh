#!/usr/bin/env bash
# tools/layer-check.sh on a small tree of its own, with the build's table of layers: a clean tree
# passes, and each kind of wrong include, and Qt SQL linked in the wrong layer, fails it.
# usage: tests/layer_check_test.sh <source folder> <build folder>
set -euo pipefail
source=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fresh() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree/tools" "$scratch/tree/out" "$scratch/tree/clock" "$scratch/tree/teacher" \
           "$scratch/tree/platform" "$scratch/tree/tests"
  cp "$source/tools/layer-check.sh" "$scratch/tree/tools/"
  cp "$build/layers.txt" "$scratch/tree/out/"
  printf '#include "platform/clock.h"\n#include "clock/dial.h"\n#include <QString>\n' \
    > "$scratch/tree/clock/dial.cpp"
  printf '#include "clock/dial.h"\n#include "platform/clock.h"\n#include <QSqlQuery>\n' \
    > "$scratch/tree/teacher/x.h"
  printf '#include "teacher/x.h"\n' > "$scratch/tree/tests/tst_x.cpp"
}

failures=0
expect() { # expect pass|fail <what> [file line]
  local want=$1 what=$2
  fresh
  if [[ $# -gt 2 ]]; then
    mkdir -p "$(dirname "$scratch/tree/$3")"
    printf '%s\n' "$4" >> "$scratch/tree/$3"
  fi
  local got=pass
  bash "$scratch/tree/tools/layer-check.sh" out > "$scratch/log" 2>&1 || got=fail
  if [[ $got != "$want" ]]; then
    echo "FAIL: $what: expected $want, got $got"
    cat "$scratch/log"
    failures=$((failures + 1))
  else
    echo "ok: $what ($want)"
  fi
}

expect pass "includes that point down"
expect fail "an include that climbs out of its folder" clock/dial.cpp '#include "../teacher/x.h"'
expect fail "an include that climbs within a path" teacher/x.h '#include "clock/../teacher/x.h"'
expect fail "a test that climbs" tests/tst_x.cpp '#include "../teacher/x.h"'
expect fail "an include that points up" clock/dial.cpp '#include "teacher/x.h"'
expect fail "a layer below includes one above" platform/clock.h '#include "draw/canvas.h"'
expect pass "a layer includes one two below" teacher/x.h '#include "draw/canvas.h"'
expect fail "a folder with no layer" nolayer/y.cpp '#include "platform/clock.h"'
expect fail "Qt SQL where its layer does not link it" platform/clock.h '#include <QSqlDatabase>'
expect fail "Qt SQL through its module's folder" clock/dial.cpp '#include <QtSql/QSqlQuery>'

# A layer that links Qt6::Sql with no file that uses it.
fresh
sed -i 's/^platform: ;/platform: ; Qt6::Sql/' "$scratch/tree/out/layers.txt"
if bash "$scratch/tree/tools/layer-check.sh" out > "$scratch/log" 2>&1; then
  echo "FAIL: Qt6::Sql linked where nothing uses it: expected fail, got pass"
  failures=$((failures + 1))
else
  echo "ok: Qt6::Sql linked where nothing uses it (fail)"
fi

# Without the build's table the check cannot say anything, so it says so and fails.
fresh
if bash "$scratch/tree/tools/layer-check.sh" nowhere > "$scratch/log" 2>&1; then
  echo "FAIL: no table of layers: expected fail, got pass"
  failures=$((failures + 1))
else
  echo "ok: no table of layers (fail)"
fi
exit $((failures > 0))
