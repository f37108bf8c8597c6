#!/usr/bin/env bash
# Checks that no source includes a folder above its own (DESIGN.md, "Layers"): arrows point down
# only, app -> teacher, worksheet, practice -> teaching -> clock, info -> draw -> platform. Reads the include
# lines, compiles nothing. A source folder missing from the table below fails too, so a new one
# is given its place here (and its library in CMakeLists.txt) before it can slip in anywhere.
# usage: tools/layer-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder may include besides itself; tests/, bench/, fuzz/ and tools/ sit above them
# all. Folders on one line do not include each other.
layers='
platform:
draw: platform
clock: draw platform
info: draw platform
teaching: clock draw platform
practice: teaching clock info draw platform
teacher: teaching clock info draw platform
worksheet: teaching clock info draw platform
app: practice teacher worksheet teaching clock info draw platform
'
outside='tests bench fuzz tools'

find . \( -path './build*' -o -path './.git' \) -prune -o -type f \
     \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -r awk -v layers="$layers" -v outside="$outside" '
    BEGIN {
      n = split(layers, rows, "\n")
      for (i = 1; i <= n; ++i) {
        if (rows[i] == "") continue
        split(rows[i], kv, ":")
        known[kv[1]] = 1
        may[kv[1]] = " " kv[1] " " kv[2] " "
      }
      split(outside, o, " ")
      for (i in o) skip[o[i]] = 1
    }
    FNR == 1 {
      file = FILENAME
      sub(/^\.\//, "", file)
      folder = file
      sub(/\/.*/, "", folder)
      checked = !(folder in skip) && folder != file
      if (checked && !(folder in known)) {
        printf "%s: folder %s/ has no layer: add it to tools/layer-check.sh\n", file, folder > "/dev/stderr"
        bad = 1
        checked = 0
      }
    }
    checked && /^[ \t]*#[ \t]*include[ \t]*"[^"]*\// {
      target = $0
      sub(/^[^"]*"/, "", target)
      sub(/".*/, "", target)
      to = target
      sub(/\/.*/, "", to)
      if ((to in known) && index(may[folder], " " to " ") == 0) {
        printf "%s:%d: includes %s, above or beside %s/ (it may include %s)\n", file, FNR, target, folder, allowed(folder) > "/dev/stderr"
        bad = 1
      }
    }
    function allowed(f,   s) {
      s = may[f]
      gsub(/^ +| +$/, "", s)
      gsub(/ +/, ", ", s)
      return s
    }
    END { exit bad }
  ' || { echo "layers: an include points up or sideways (see above)" >&2; exit 1; }
echo "layers: every include points down"
