#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program as unprivileged
# users with fresh homes: it finds its data in share/horavio, each user accepts the terms once
# (kept in their own data folder), the shared files stay as installed. With "root", the same
# acceptance as root, who may write anything: the shared files must stay as installed all the same.
# usage: install_test.sh BUILD_DIR INSTALLCHECK [root]
set -euo pipefail
build=$1 helper=$2 as=${3:-users}
# 77: skipped, as CTest is told.
if [ "$as" = root ] && [ "$(id -u)" != 0 ]; then echo "install test: root is needed"; exit 77; fi
prefix=$(mktemp -d /tmp/horavio-install.XXXXXX)
homes=$(mktemp -d /tmp/horavio-homes.XXXXXX)
trap 'rm -rf "$prefix" "$homes"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/horavio share/horavio/cNumbers.dat share/horavio/license.txt share/horavio/agree.dat \
         share/applications/org.horavio.Horavio.desktop share/metainfo/org.horavio.Horavio.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.horavio.Horavio.svg \
         share/icons/hicolor/16x16/apps/org.horavio.Horavio.png \
         share/icons/hicolor/256x256/apps/org.horavio.Horavio.png share/man/man1/horavio.1.gz; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
cp "$helper" "$prefix/bin/installcheck"
chmod 755 "$prefix" "$homes"
chmod -R a+rX "$prefix"
# An installed copy's data folder belongs to root; as an ordinary user the tree is made read-only.
chmod -R a-w "$prefix/share/horavio"
shared_before=$(cat "$prefix/share/horavio/agree.dat")

"$prefix/bin/horavio" --version | grep -q '^Horavio 2\.0\.0$' || fail "--version"
"$prefix/bin/horavio" --help | grep -q '^Usage: horavio' || fail "--help"
status=0; QT_QPA_PLATFORM=offscreen "$prefix/bin/horavio" --no-such-option 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "an unknown option ended with $status, not 2"

# run USER_NUMBER LANGUAGE ARGS...: the helper as that user (as this user when not root).
run() {
  local uid=$1 language=$2 home="$homes/user$1"; shift 2
  mkdir -p "$home"
  if [ "$(id -u)" = 0 ]; then
    chown "$uid:$uid" "$home"
    env -i PATH=/usr/bin:/bin HOME="$home" LANGUAGE="$language" LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 \
      setpriv --reuid="$uid" --regid="$uid" --clear-groups "$prefix/bin/installcheck" "$@"
  else
    env -i PATH=/usr/bin:/bin HOME="$home" LANGUAGE="$language" LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 \
      "$prefix/bin/installcheck" "$@"
  fi
}
expect() { [ "$1" = "$2" ] || fail "expected '$2', got '$1'"; }

if [ "$as" = root ]; then
  # root's acceptance goes to root's own data folder, as anyone's does.
  own="$homes/root/data/org.horavio.Horavio/agree.dat"
  as_root() {
    env -i PATH=/usr/bin:/bin HOME="$homes/root" XDG_DATA_HOME="$homes/root/data" LANGUAGE=en \
      LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/installcheck" "$@"
  }
  mkdir -p "$homes/root"
  expect "$(as_root --accept | tr '\n' '|')" "terms|accepted|frame: Help|"
  expect "$(cat "$prefix/share/horavio/agree.dat")" "$shared_before"
  [ "$(tr -d '\r' <"$own" 2>/dev/null)" = yes ] || fail "root's acceptance was not kept in $own"
  expect "$(as_root | tr '\n' '|')" "frame: Help|"
  # Another user is still asked.
  expect "$(run 64003 en | tr '\n' '|')" "terms|"
  echo "install test as root passed"
  exit 0
fi

expect "$(run 64001 en --accept | tr '\n' '|')" "terms|accepted|frame: Help|"
[ "$(cat "$homes/user64001/.local/share/org.horavio.Horavio/agree.dat" | tr -d '\r')" = yes ] ||
  fail "the acceptance was not kept in the user's folder"
expect "$(run 64001 en | tr '\n' '|')" "frame: Help|"
expect "$(run 64001 de | tr '\n' '|')" "frame: Hilfe|"
expect "$(run 64001 fr | tr '\n' '|')" "frame: Aide|"
if [ "$(id -u)" = 0 ]; then
  # A second user on the same machine is asked once too.
  expect "$(run 64002 de --accept | tr '\n' '|')" "terms|accepted|frame: Hilfe|"
fi
expect "$(cat "$prefix/share/horavio/agree.dat")" "$shared_before"
echo "install test passed"
