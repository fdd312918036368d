#!/usr/bin/env bash
# zip_test.sh ZIP WINE CASE_FOLDER VERSION_LINE
# Unpacks the zip alone into a fresh folder and runs its console program
# under Wine: --version, and generate on a project whose paths are Windows
# paths (drive letter, backslashes, blanks, letters beyond ASCII). The
# statements must be the bytes of the case's expected.txt, which the Linux
# build writes.
set -euo pipefail
zip=$1 wine=$2 case=$3 version_line=$4
if [ ! -f "$zip" ]; then
  echo "skipped: $zip is not there (scripts/windows packs it before it runs the tests)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work/unpacked"
program=$(find "$work/unpacked" -name dehnwerk-cli.exe)
[ -n "$program" ] || { echo "no dehnwerk-cli.exe in $zip"; exit 1; }
for expected in dehnwerk.exe dehnwerk-crash-report.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
                platforms/qwindows.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  [ -f "$(dirname "$program")/$expected" ] || { echo "the zip lacks $expected"; exit 1; }
done
# Nothing of the build or the cache: the program finds its libraries beside itself or not at all.
unset WINEPATH
export WINEQT_QPA_PLATFORM=offscreen

version=$("$wine" "$program" --version | tr -d '\r')
[ "$version" = "$version_line" ] || { echo "--version printed: $version"; exit 1; }

folder="$work/Größe und Maße"
mkdir -p "$folder/unter Ordner"
cp "$case/form.pbf" "$folder/unter Ordner/Fenster Übersicht.pbf"
# The Windows name of the folder: Wine's Z: drive is the Linux root.
win_folder="Z:$(printf '%s' "$folder" | tr '/' '\\')"
FORM="$win_folder\\unter Ordner\\Fenster Übersicht.pbf" perl -pe 's/\@FORM\@/$ENV{FORM}/' "$case/expected.dwkp" \
  >"$folder/Projekt ä.dwkp"
"$wine" "$program" generate "$win_folder\\Projekt ä.dwkp" -o "$win_folder\\Befehle ö.pbi"
cmp "$folder/Befehle ö.pbi" "$case/expected.txt" || { echo "generate wrote other bytes than the Linux build"; exit 1; }
"$wine" "$program" generate "$win_folder\\Projekt ä.dwkp" >"$work/stdout.pbi"
cmp "$work/stdout.pbi" "$case/expected.txt" || { echo "generate printed other bytes than the Linux build"; exit 1; }
echo "the unpacked zip prints $version and generates the Linux bytes from Windows paths"
