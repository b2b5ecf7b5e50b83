#!/usr/bin/env bash
# Runs Dizavove (a first start ended as at logout, then a screenshot on the files it left, both on
# the offscreen platform) and `Nudora --list` under valgrind's memcheck; ends with 1 at the first run
# that reports an error. Leaks are not counted: Qt and the system libraries keep their caches until
# the process ends.
#
# Every run uses a scratch home, settings and documents folder, so no data of the user is touched.
# Usage: scripts/memcheck.sh [build folder]   (default: build)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
dizavove="$build/kalender/Dizavove"
nudora="$build/reminder/Nudora"
for program in "$dizavove" "$nudora"; do
  if [ ! -x "$program" ]; then
    echo "Nicht gefunden: $program (zuerst bauen: make build)" >&2
    exit 2
  fi
done
if ! command -v valgrind >/dev/null; then
  echo "valgrind fehlt (make deps installiert es)" >&2
  exit 2
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/Dokumente" "$scratch/run"
chmod 700 "$scratch/run"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DOCUMENTS_DIR="$scratch/Dokumente"
export XDG_RUNTIME_DIR="$scratch/run"
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
# QRegularExpression hands its patterns to PCRE2's JIT compiler, whose generated code reads the
# subject 16 bytes at a time past its end (harmless, within the page); memcheck cannot tell and
# reports an invalid read in code without a name. The interpreter gives the same results.
export QT_ENABLE_REGEXP_JIT=0

valgrind_options=(--quiet --error-exitcode=1 --errors-for-leak-kinds=none --track-origins=yes)
memcheck() {
  echo "== memcheck: $*"
  valgrind "${valgrind_options[@]}" "$@"
}

# True while the process holds Dizavove's single-instance token (a lock file of it, locked).
holds_token() {
  local fd
  for fd in /proc/"$1"/fd/*; do
    case "$(readlink "$fd" 2>/dev/null)" in
      */"Zelvo Vadazovezivura-"*.lock)
        grep -q 'FLOCK.*WRITE' "/proc/$1/fdinfo/${fd##*/}" 2>/dev/null && return 0 ;;
    esac
  done
  return 1
}

# First start, as the user makes it: creates the folders and the database, runs its event loop and
# ends on SIGTERM as at logout, writing the settings file. (A screenshot writes no settings.)
echo "== memcheck: $dizavove (beendet mit SIGTERM)"
valgrind "${valgrind_options[@]}" "$dizavove" &
pid=$!
# valgrind starts slowly; the token is taken after the signal handlers are in place.
deadline=$((SECONDS + 300))
until holds_token "$pid"; do
  if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
    echo "Dizavove ist nicht bis zum Start gekommen" >&2
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" || true
    exit 1
  fi
  sleep 0.2
done
kill -TERM "$pid"
wait "$pid"
settings="$scratch/config/Zelvo Vadazovezivura/Dizavove.ini"
if [ ! -f "$settings" ]; then
  echo "Nicht geschrieben: $settings" >&2
  exit 1
fi

# Second start on what the first left, with an appointment today that is due for a reminder, so
# the month, the today list and the reminder query have something to show. Its texts ("Größe
# prüfen", "mit Röntgen") are Windows-1252 bytes, as the program stores them.
database="$scratch/Dokumente/Zelvo Vadazovezivura/Dizavove.dbs"
if command -v sqlite3 >/dev/null; then
  sqlite3 "$database" "INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,GanzTag,Intervall,Wochentage,
    Holidays,EndDatum,Fest,Status,Bezeichnung,Beschreibung,Farbe,Erinnerung,Tage)
    VALUES ('TM00000001','GR00000001',DATE('now','localtime'),'09:30:00',0,0,'',0,'',0,0,
    CAST(X'4772F6DF65207072FC66656E' AS TEXT),CAST(X'6D69742052F66E7467656E' AS TEXT),'\$00008000',1,0)"
fi
memcheck "$dizavove" --screenshot "$scratch/zweiter-start.png"

memcheck "$nudora" --list

echo "memcheck: keine Fehler"
