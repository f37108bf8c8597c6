#!/usr/bin/env bash
# Checks that no source includes a folder above its own (DESIGN.md, "Layers"): arrows point down
# only. The layers are those of the build: each horavio_layer(... LINKS ...) in CMakeLists.txt,
# written to layers.txt when the build is configured, so there is one table. A folder may include
# itself and whatever it links, directly or through another. An include that climbs with ../ is
# refused everywhere: it would pass by the layers' include directories. Qt6::Sql is linked by the
# layers whose files use Qt SQL, and by no other. A source folder that has no layer fails too, so
# a new one is given its library before it can slip in anywhere. Reads the include lines,
# compiles nothing.
# usage: tools/layer-check.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
table=$build/layers.txt
if [[ ! -f $table ]]; then
  echo "layers: no $table: configure the build first (cmake -S . -B $build)" >&2
  exit 1
fi

# tests/, bench/, fuzz/ and tools/ sit above every layer.
outside='tests bench fuzz tools'

find . \( -path "./$build" -o -path './build*' -o -path './.git' \) -prune -o -type f \
     \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -r awk -v table="$table" -v outside="$outside" '
    BEGIN {
      # "folder: the folders it links; its own Qt modules"
      while ((getline row < table) > 0) {
        colon = index(row, ": ")
        if (colon == 0) continue
        f = substr(row, 1, colon - 1)
        rest = substr(row, colon + 2)
        semi = index(rest, ";")
        known[f] = 1
        links[f] = semi ? substr(rest, 1, semi - 1) : rest
        modules[f] = " " (semi ? substr(rest, semi + 1) : "") " "
      }
      close(table)
      for (f in known) may[f] = " " f " " below(f, " ") " "
      split(outside, o, " ")
      for (i in o) skip[o[i]] = 1
    }
    # Every folder under f, once each.
    function below(f, seen,   n, parts, i, s) {
      n = split(links[f], parts, " ")
      s = ""
      for (i = 1; i <= n; ++i) {
        if (index(seen s, " " parts[i] " ")) continue
        s = s parts[i] " "
        s = s below(parts[i], seen s)
      }
      return s
    }
    FNR == 1 {
      file = FILENAME
      sub(/^\.\//, "", file)
      folder = file
      sub(/\/.*/, "", folder)
      checked = !(folder in skip) && folder != file
      if (checked && !(folder in known)) {
        printf "%s: folder %s/ has no layer: give it a horavio_layer in CMakeLists.txt\n", file, folder > "/dev/stderr"
        bad = 1
        checked = 0
      }
    }
    # Qt SQL is declared by the layer that uses it, and only there.
    checked && /^[ \t]*#[ \t]*include[ \t]*<Q(tSql\/|Sql)/ {
      sql[folder] = 1
      if (index(modules[folder], " Qt6::Sql ") == 0) {
        printf "%s:%d: uses Qt SQL, which %s/ does not link: add Qt6::Sql to its LINKS\n", file, FNR, folder > "/dev/stderr"
        bad = 1
      }
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      target = $0
      sub(/^[^"]*"/, "", target)
      sub(/".*/, "", target)
      if (target ~ /(^|\/)\.\.(\/|$)/) {
        printf "%s:%d: includes %s, climbing with ../ (name the folder: \"folder/file.h\")\n", file, FNR, target > "/dev/stderr"
        bad = 1
        next
      }
      if (!checked || target !~ /\//) next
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
    END {
      for (f in known)
        if (index(modules[f], " Qt6::Sql ") && !(f in sql)) {
          printf "%s/ links Qt6::Sql, yet none of its files uses Qt SQL: link it where it is used\n", f > "/dev/stderr"
          bad = 1
        }
      exit bad
    }
  ' || { echo "layers: an include points up, sideways or climbs, or Qt SQL is linked elsewhere (see above)" >&2; exit 1; }
echo "layers: every include points down"
