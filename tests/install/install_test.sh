#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and meets the result as a desktop
# does: the tool starts from bin, its desktop entry, icon and MIME types are
# where the desktop looks and agree with each other, and a fault in a process
# started from the installed bin folder brings up the crash report.
#
# Arguments: cmake build-dir bindir helperdir datadir probe capture-helper
# drills-source (bindir, helperdir and datadir are the configured absolute
# install paths; the capture helper stands in for the report helper and writes
# the report to $DW_CRASH_REPORT_CAPTURE).
set -euo pipefail
cmake_command=$1 build=$2 bindir=$3 helperdir=$4 datadir=$5 probe=$6 capture=$7 drills=$8

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

DESTDIR="$root" "$cmake_command" --install "$build" >/dev/null
bin=$root$bindir
helpers=$root$helperdir
share=$root$datadir
entry=$share/applications/dehnwerk.desktop
icon=$share/icons/hicolor/scalable/apps/dehnwerk.svg
mime_xml=$share/mime/packages/dehnwerk.xml

# --- the installed tool answers without a display
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/dehnwerk" --version 2>&1) ||
  fail "installed dehnwerk --version exited with $?"
[ "$version" = "Dehnwerk 0.6beta" ] || fail "installed dehnwerk --version printed: $version"

[ -x "$helpers/dehnwerk-crash-report" ] || fail "not installed: $helpers/dehnwerk-crash-report"
for f in "$entry" "$icon" "$mime_xml"; do
  [ -f "$f" ] || fail "not installed: $f"
done

# --- the desktop entry validates and names what was installed
if command -v desktop-file-validate >/dev/null; then
  if ! said=$(desktop-file-validate "$entry" 2>&1) || grep -qE 'error:|warning:' <<<"$said"; then
    fail "desktop-file-validate: $said"
  elif [ -n "$said" ]; then
    echo "desktop-file-validate: $said"
  fi
else
  echo "SKIP desktop-file-validate: not installed (scripts/setup installs desktop-file-utils)"
fi
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$bin/$exec_name" ] || fail "Exec=$exec_name is no installed command"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ "$share/icons/hicolor/scalable/apps/$icon_name.svg" = "$icon" ] || fail "Icon=$icon_name is not the installed icon"

# --- the MIME types are read by shared-mime-info as a file manager would
if command -v xmllint >/dev/null; then
  xmllint --noout "$mime_xml" "$icon" || fail "not well-formed XML"
  [ "$(xmllint --xpath 'local-name(/*)' "$icon")" = svg ] || fail "the icon is no SVG"
else
  echo "SKIP xmllint: not installed; update-mime-database still reads the MIME XML"
fi
mime=$root/mime-check
mkdir -p "$mime/packages"
cp "$mime_xml" "$mime/packages/"
update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database refused $mime_xml"
for glob in "application/x-dehnwerk-project:*.dwkp" "text/x-purebasic-form:*.pbf"; do
  grep -qxF "50:$glob" "$mime/globs2" 2>/dev/null || fail "no glob $glob in the MIME database"
done
for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
  [ -f "$mime/$type.xml" ] || fail "the desktop entry opens $type, which the MIME XML does not define"
done

# --- the crash report comes up from the installed layout; a helper beside the
# executable (the build tree) wins; with neither the tool still ends quietly
cp "$probe" "$bin/"
probe_name=$(basename "$probe")
run_probe() {
  rm -f "$root/report.txt"
  local status=0
  DW_CRASH_REPORT_CAPTURE="$root/report.txt" "$bin/$probe_name" 2>"$root/stderr.txt" || status=$?
  [ "$status" -eq 0 ] || fail "$1: the probe exited with $status"
  report=""
  if [ -f "$root/report.txt" ]; then report=$(tr '\r' '\n' <"$root/report.txt"); fi
}

# The installed helper is the one started, and it stays up with its box (one
# that cannot start or refuses its command line ends at once). It is ended
# here, and the probe then ends as the tool does.
children_of() {
  local stat line parent
  for stat in /proc/[0-9]*/stat; do
    { read -r line <"$stat"; } 2>/dev/null || continue
    # The name (second field) may hold blanks; the parent's pid follows the state after it.
    read -r _ parent _ <<<"${line##*) }"
    if [ "$parent" = "$1" ]; then
      stat=${stat#/proc/}
      echo "${stat%/stat}"
    fi
  done
}
installed_helper=$(readlink -f "$helpers/dehnwerk-crash-report")
"$bin/$probe_name" 2>"$root/stderr.txt" &
probe_pid=$!
helper_pid=""
for _ in $(seq 300); do
  for child in $(children_of "$probe_pid"); do
    if [ "$(readlink "/proc/$child/exe" 2>/dev/null)" = "$installed_helper" ]; then helper_pid=$child; fi
  done
  if [ -n "$helper_pid" ] || ! kill -0 "$probe_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ -n "$helper_pid" ]; then
  sleep 2
  kill -0 "$helper_pid" 2>/dev/null || fail "installed layout: the installed helper ended within 2 s: $(cat "$root/stderr.txt")"
  kill "$helper_pid" 2>/dev/null || true
else
  fail "installed layout: the installed helper was not seen running (not started, or it ended at once): $(cat "$root/stderr.txt")"
  for child in $(children_of "$probe_pid"); do kill "$child" 2>/dev/null || true; done
fi
status=0
wait "$probe_pid" || status=$?
[ "$status" -eq 0 ] || fail "installed layout: the probe exited with $status"

# The report itself, from the stand-in in the installed helper's place.
cp "$capture" "$helpers/dehnwerk-crash-report"
run_probe "installed layout"
grep -qxF "A program error was detected:" <<<"$report" || fail "installed layout: no report: $(cat "$root/stderr.txt")"
grep -qxF "Sourcecode file: $drills" <<<"$report" || fail "installed layout: the report names no drill line: $report"

printf '#!/bin/sh\nprintf beside >"$DW_CRASH_REPORT_CAPTURE"\n' >"$bin/dehnwerk-crash-report"
chmod +x "$bin/dehnwerk-crash-report"
run_probe "helper beside"
[ "$report" = beside ] || fail "the helper beside the executable was not the one used: $report"

rm "$bin/dehnwerk-crash-report" "$helpers/dehnwerk-crash-report"
run_probe "no helper"
[ -z "$report" ] || fail "no helper: a report came from somewhere: $report"
grep -qF "the crash report could not be shown" "$root/stderr.txt" || fail "no helper: nothing said so"

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
