#!/usr/bin/env bash
# Installs what building, running and testing Horavio needs on Debian 12.
set -euo pipefail
# postgresql only for the tests, which start a private server of their own (never the system's).
# poppler-utils only for the tests, which read the worksheets the command line writes.
# libsqlite3-dev only for the memory benchmark, which reads SQLite's own count of its memory.
# python3 only for the tests, which read the exported CSV back with its csv module.
# qt6-declarative-dev only because Debian's CMake package for Qt TextToSpeech asks for it.
# flite speaks English only; speech-dispatcher with espeak-ng brings the German and French voices
# (its espeak-ng module is only recommended by speech-dispatcher, so it is named here).
packages=(build-essential cmake qt6-base-dev qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
          qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng qt6-multimedia-dev qt6-charts-dev libgl-dev libfontconfig-dev libsqlite3-dev libbenchmark-dev clang libclang-rt-14-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n dpkg-dev lintian desktop-file-utils appstream
          clang-format clang-tidy
          libqt6sql6-sqlite libqt6sql6-psql postgresql
          util-linux fonts-liberation poppler-utils python3
          fonts-liberation2 fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
