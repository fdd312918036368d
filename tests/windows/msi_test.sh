#!/usr/bin/env bash
# msi_test.sh MSI NEWER_MSI WINE VERSION_LINE
# Installs the package silently into a fresh Wine prefix, as an admin would
# deploy it, and checks what Windows would show: the files under Program
# Files, the Start-menu shortcut, the entry under "Apps", the .dwkp type and
# the .pbf "Open with" entry beside the PureBasic IDE's own. A second install
# keeps one entry, a newer package (NEWER_MSI, the same one version on)
# replaces it in place and the older one then refuses; the uninstall leaves
# nothing of the package behind and everything else (the IDE's .pbf, the
# user's project) as it was.
set -euo pipefail
msi=$1 newer_msi=$2 wine=$3 version_line=$4
if [ ! -f "$msi" ]; then
  echo "skipped: $msi is not there (scripts/windows builds it before it runs the tests)"
  exit 77
fi
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
# Nothing of the build or the cache: the installed program finds its libraries beside itself.
unset WINEPATH
export WINEQT_QPA_PLATFORM=offscreen

fail() { echo "$*"; exit 1; }
reg() { "$wine" reg "$@" 2>/dev/null | tr -d '\r'; }
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
uninstall_entries() {
  reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | grep -cE 'DisplayName\s+REG_SZ\s+Dehnwerk$' || true
}
shown_versions() {
  reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s \
    | awk '/DisplayName +REG_SZ +Dehnwerk$/ {d = 1} /^HKEY/ {d = 0} d && /DisplayVersion/ {print $3}' || true
}

"$wine" wineboot --init >/dev/null 2>&1
wineserver -w
msi_win="Z:$(printf '%s' "$msi" | tr '/' '\\')"
newer_win="Z:$(printf '%s' "$newer_msi" | tr '/' '\\')"
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Dehnwerk"
# Windows puts a per-machine shortcut into the common Start menu; Wine's
# installer into the user's. Either is the Start menu the user sees.
shortcuts=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dehnwerk.lnk"
           "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Dehnwerk.lnk")
shortcut_count() { local n=0 s; for s in "${shortcuts[@]}"; do [ -f "$s" ] && n=$((n + 1)); done; echo $n; }
classes='HKLM\Software\Classes'

# The PureBasic IDE owns .pbf before Dehnwerk comes; a user's project lies about.
reg add "$classes\\.pbf" /ve /d PureBasic.Form /f >/dev/null
mkdir -p "$drive_c/users/Public/Projekte"
printf '[Pfad]\r\n' >"$drive_c/users/Public/Projekte/fenster.dwkp"

"$wine" msiexec /i "$msi_win" /qn || fail "msiexec /i exited with $?"
wineserver -w
for file in dehnwerk.exe dehnwerk-cli.exe dehnwerk-crash-report.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
            libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
            styles/qwindowsvistastyle.dll translations/qtbase_de.qm README-windows.txt licenses/LGPL-3.0-only.txt; do
  [ -f "$folder/$file" ] || fail "not installed: Program Files\\Dehnwerk\\$file"
done
[ "$(shortcut_count)" = 1 ] || fail "no Start-menu shortcut Dehnwerk.lnk"
[ "$(uninstall_entries)" = 1 ] || fail "expected one uninstall entry, found $(uninstall_entries)"
reg query "$classes\\.dwkp" /ve | grep -q 'Dehnwerk.Project' || fail ".dwkp is not Dehnwerk.Project"
reg query "$classes\\Dehnwerk.Project\\shell\\open\\command" /ve | grep -qF '"C:\Program Files\Dehnwerk\dehnwerk.exe" "%1"' \
  || fail "Dehnwerk.Project does not open with dehnwerk.exe: $(reg query "$classes\\Dehnwerk.Project\\shell\\open\\command" /ve)"
reg query "$classes\\Dehnwerk.Project\\DefaultIcon" /ve | grep -qF 'dehnwerk.exe' || fail ".dwkp shows no icon of the tool"
reg query "$classes\\.pbf\\OpenWithProgids" | grep -q 'Dehnwerk.Form' || fail ".pbf's Open with list lacks Dehnwerk"
reg query "$classes\\.pbf" /ve | grep -q 'PureBasic.Form' || fail "the installer took .pbf from the PureBasic IDE"

version=$("$wine" "C:\\Program Files\\Dehnwerk\\dehnwerk-cli.exe" --version | tr -d '\r') \
  || fail "the installed dehnwerk-cli.exe --version failed"
[ "$version" = "$version_line" ] || fail "the installed dehnwerk-cli.exe --version printed: $version"

"$wine" msiexec /i "$msi_win" /qn || fail "the second msiexec /i exited with $?"
wineserver -w
[ "$(uninstall_entries)" = 1 ] || fail "after a second install: $(uninstall_entries) uninstall entries"

# A newer package replaces the installed one in place; the older one then refuses.
installed=$(shown_versions)
[ -n "$installed" ] || fail "the uninstall entry shows no version"
if [ -f "$newer_msi" ]; then
  "$wine" msiexec /i "$newer_win" /qn || fail "installing the newer package exited with $?"
  wineserver -w
  [ "$(uninstall_entries)" = 1 ] || fail "after the newer package: $(uninstall_entries) uninstall entries"
  [ "$(shown_versions)" != "$installed" ] || fail "the newer package left version $installed in place"
  [ -f "$folder/dehnwerk-cli.exe" ] || fail "the upgrade lost Program Files\\Dehnwerk\\dehnwerk-cli.exe"
  if "$wine" msiexec /i "$msi_win" /qn; then fail "the older package installed over the newer one"; fi
  wineserver -w
  [ "$(uninstall_entries)" = 1 ] || fail "after the refused older package: $(uninstall_entries) uninstall entries"
  msi_win=$newer_win
else
  echo "no newer package at $newer_msi: the upgrade in place is not tried"
fi

"$wine" msiexec /x "$msi_win" /qn || fail "msiexec /x exited with $?"
wineserver -w
[ ! -e "$folder" ] || fail "left behind: $(cd "$folder" && find . | head)"
[ "$(shortcut_count)" = 0 ] || fail "the Start-menu shortcut is left behind"
[ "$(uninstall_entries)" = 0 ] || fail "the uninstall entry is left behind"
for key in "$classes\\.dwkp" "$classes\\Dehnwerk.Project" "$classes\\Dehnwerk.Form" \
           "$classes\\Applications\\dehnwerk.exe" 'HKLM\Software\Dehnwerk'; do
  if has_key "$key"; then fail "left behind: $key"; fi
done
if reg query "$classes\\.pbf\\OpenWithProgids" | grep -q 'Dehnwerk.Form'; then fail "left behind: .pbf's Dehnwerk.Form"; fi
reg query "$classes\\.pbf" /ve | grep -q 'PureBasic.Form' || fail "the uninstall took .pbf from the PureBasic IDE"
[ -f "$drive_c/users/Public/Projekte/fenster.dwkp" ] || fail "the uninstall removed the user's project"

# Another folder, chosen on msiexec's command line.
msi_win="Z:$(printf '%s' "$msi" | tr '/' '\\')"
"$wine" msiexec /i "$msi_win" /qn 'INSTALLDIR=C:\Werkzeuge\Dehnwerk' || fail "msiexec /i INSTALLDIR=... exited with $?"
wineserver -w
[ -f "$drive_c/Werkzeuge/Dehnwerk/dehnwerk-cli.exe" ] || fail "INSTALLDIR=C:\\Werkzeuge\\Dehnwerk was not followed"
[ ! -e "$folder" ] || fail "INSTALLDIR=... still installed into Program Files"
"$wine" msiexec /x "$msi_win" /qn || fail "msiexec /x after INSTALLDIR=... exited with $?"
wineserver -w
[ ! -e "$drive_c/Werkzeuge/Dehnwerk" ] || fail "left behind: C:\\Werkzeuge\\Dehnwerk"
echo "installed silently, one entry after two installs and an upgrade in place, and uninstalled without a trace"
