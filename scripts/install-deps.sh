#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run Dizavove and Nudora.
# Safe to run again: only missing packages are installed, the package lists are refreshed once.
set -euo pipefail

packages=(
  g++ cmake make ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  libsqlite3-dev
  libcurl4-openssl-dev
  libcanberra-dev sound-theme-freedesktop
  fonts-liberation
  libgtest-dev libgmock-dev
  libical-dev python3-icalendar python3-dateutil
  python3 python3-pyftpdlib  # upload tests: a real FTP server on 127.0.0.1
  sqlite3 time  # bench/bench_scale: the sqlite3 tool to compare with, /usr/bin/time for peak memory
  poppler-utils
  valgrind  # make memcheck
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Es fehlen Pakete (${missing[*]}), aber sudo ist nicht vorhanden. Bitte als root ausführen." >&2
  exit 1
fi

echo "Installiere fehlende Pakete: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
