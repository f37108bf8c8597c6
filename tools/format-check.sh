#!/usr/bin/env bash
# Checks that every C++ source is laid out as .clang-format says, with Debian 12's clang-format
# (14; other versions lay some code out differently). Lists the files that differ and fails.
# usage: tools/format-check.sh [--fix]   (--fix reformats those files in place instead)
set -euo pipefail
cd "$(dirname "$0")/.."
fix=false
case "${1-}" in
  --fix) fix=true ;;
  '') ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac
format=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
if [ -z "$format" ]; then
  echo "clang-format is not installed: bash tools/setup.sh installs it" >&2
  exit 2
fi

# The repository's sources, new files included; without git, every source outside build dirs.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
                         while read -r f; do [ -f "$f" ] && echo "$f"; done)
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
                         -print | sort)
fi

[ ${#files[@]} -gt 0 ] || exit 0
# One run over them all; it names each file that differs in its messages ("file:line:col: error").
status=0
report=$("$format" --dry-run --Werror "${files[@]}" 2>&1) || status=$?
[ "$status" -eq 0 ] && exit 0
mapfile -t differ < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
if [ ${#differ[@]} -eq 0 ]; then
  echo "$report" >&2
  echo "$format failed (status $status)" >&2
  exit 2
fi
if $fix; then
  "$format" -i "${differ[@]}"
  printf 'reformatted %s\n' "${differ[@]}"
  exit 0
fi
echo "These files differ from .clang-format (tools/format-check.sh --fix reformats them):" >&2
printf '  %s\n' "${differ[@]}" >&2
exit 1
