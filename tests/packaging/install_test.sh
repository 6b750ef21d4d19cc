#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks what lands there: the programs,
# the launcher, the AppStream metainfo and the icons, each against the validators and against
# one another (the launcher must start an installed program and name an installed icon).
# Usage: install_test.sh BUILD_DIR PREFIX
# Prints one line per check, then a summary line; exits non-zero if any check failed.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: install_test.sh BUILD_DIR PREFIX" >&2
  exit 2
fi
build=$1
prefix=$2

app_id=org.orvenna.Orvenna
icon_sizes=(16 22 24 32 48 64 128 256)

passed=0
failed=0
pass() {
  passed=$((passed + 1))
  echo "ok:   $*"
}
fail() {
  failed=$((failed + 1))
  echo "FAIL: $*"
}
finish() {
  if [ "$failed" -eq 0 ]; then
    echo "install test: all $passed checks passed"
    exit 0
  fi
  echo "install test: $failed of $((passed + failed)) checks FAILED"
  exit 1
}

for tool in cmake desktop-file-validate appstreamcli od update-mime-database; do
  if ! command -v "$tool" >/dev/null; then
    fail "tool $tool is missing (scripts/setup-deps installs it)"
  fi
done
[ "$failed" -eq 0 ] || finish

# A prefix left over from an earlier run would hide a file that is no longer installed.
rm -rf "$prefix"
if ! install_log=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  echo "$install_log"
  fail "cmake --install into $prefix"
  finish
fi
pass "cmake --install into $prefix"

# --- programs ---------------------------------------------------------------------------
# The report program is expected as soon as the build made it; the prefix itself sits inside
# the build tree and is left out of the search.
programs=(orvenna)
if [ -n "$(find "$build" -path "$prefix" -prune -o -type f -name orvenna-report -perm -u+x \
  -print -quit)" ]; then
  programs+=(orvenna-report)
fi
bindir=$prefix/bin
for program in "${programs[@]}"; do
  file=$bindir/$program
  if [ -f "$file" ] && [ -x "$file" ] && [ "$(od -An -c -N4 "$file" | tr -d ' ')" = "177ELF" ]; then
    pass "program $program installed as an executable ELF file"
  else
    fail "program $program missing, not executable or not ELF: $file"
  fi
done
unexpected=()
for file in "$bindir"/* "$bindir"/.[!.]*; do
  [ -e "$file" ] || continue
  name=${file##*/}
  # No pipe into grep -q here: it leaves as soon as it matches, and under pipefail the
  # writer's broken pipe would count the program as unexpected, now and then.
  known=false
  for program in "${programs[@]}"; do
    [ "$program" = "$name" ] && known=true
  done
  $known || unexpected+=("$name")
done
if [ ${#unexpected[@]} -eq 0 ]; then
  pass "bin holds only the programs (${programs[*]})"
else
  fail "bin holds files that are not programs of the package: ${unexpected[*]}"
fi

# --- icons ------------------------------------------------------------------------------
hicolor=$prefix/share/icons/hicolor
# Width and height are the big-endian 32-bit numbers at bytes 16..23 of a PNG file, right
# after the 8-byte signature and the IHDR chunk header.
png_size() {
  local signature
  signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || return 1
  od -An -tu1 -j16 -N8 "$1" | awk '{
    print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4) "x" ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }'
}
for size in "${icon_sizes[@]}"; do
  icon=$hicolor/${size}x${size}/apps/$app_id.png
  if [ ! -f "$icon" ]; then
    fail "icon ${size}x${size} missing: $icon"
  elif ! actual=$(png_size "$icon"); then
    fail "icon ${size}x${size} is not a PNG file: $icon"
  elif [ "$actual" != "${size}x${size}" ]; then
    fail "icon ${size}x${size} has $actual pixels: $icon"
  else
    pass "icon ${size}x${size} is a ${actual} PNG"
  fi
done
svg=$hicolor/scalable/apps/$app_id.svg
if [ -f "$svg" ] && grep -q '<svg' "$svg"; then
  pass "scalable icon is an SVG file"
else
  fail "scalable icon missing or not SVG: $svg"
fi

# --- launcher ---------------------------------------------------------------------------
desktop=$prefix/share/applications/$app_id.desktop
# The first value of KEY in the [Desktop Entry] group (keys of other groups or locales are
# not matched because the name must be followed directly by '=').
desktop_key() {
  awk -v key="$1" '
    /^\[/ { in_entry = ($0 == "[Desktop Entry]") }
    in_entry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$desktop"
}
if [ ! -f "$desktop" ]; then
  fail "launcher missing: $desktop"
else
  pass "launcher installed: share/applications/$app_id.desktop"
  # Hints (such as two main categories, which is intended) do not fail the check.
  if output=$(desktop-file-validate "$desktop" 2>&1) &&
    ! grep -qE ': (error|warning):' <<<"$output"; then
    pass "desktop-file-validate accepts the launcher"
    if [ -n "$output" ]; then
      echo "      ${output//$'\n'/$'\n'      }"
    fi
  else
    echo "$output"
    fail "desktop-file-validate rejects the launcher"
  fi

  if [ "$(desktop_key Name)" = Orvenna ] && [ "$(desktop_key Type)" = Application ]; then
    pass "launcher is the application Orvenna"
  else
    fail "launcher Name/Type are '$(desktop_key Name)'/'$(desktop_key Type)'"
  fi
  categories=";$(desktop_key Categories)"
  if [[ "$categories" == *";Education;"* && "$categories" == *";Science;"* ]]; then
    pass "launcher categories include Education and Science"
  else
    fail "launcher categories lack Education or Science: $(desktop_key Categories)"
  fi

  # The launcher starts the program by name through PATH, so the name must be an installed
  # program; an absolute path would have to lie inside the prefix.
  exec_program=$(desktop_key Exec | awk '{ print $1 }')
  case "$exec_program" in
    /*) exec_file=$exec_program ;;
    *) exec_file=$bindir/$exec_program ;;
  esac
  if [ -n "$exec_program" ] && [ -x "$exec_file" ]; then
    pass "launcher Exec starts the installed program $exec_program"
  else
    fail "launcher Exec '$exec_program' is not an installed program ($exec_file)"
  fi

  icon_name=$(desktop_key Icon)
  missing_icons=()
  for size in "${icon_sizes[@]}"; do
    [ -f "$hicolor/${size}x${size}/apps/$icon_name.png" ] || missing_icons+=("${size}x${size}")
  done
  [ -f "$hicolor/scalable/apps/$icon_name.svg" ] || missing_icons+=(scalable)
  if [ -n "$icon_name" ] && [ ${#missing_icons[@]} -eq 0 ]; then
    pass "launcher Icon '$icon_name' is installed in every hicolor size"
  else
    fail "launcher Icon '$icon_name' is not installed in: ${missing_icons[*]:-(no Icon key)}"
  fi
fi

# --- the reports' file type ---------------------------------------------------------------
mime_type=application/x-orvenna-report
mime_package=$prefix/share/mime/packages/$app_id.xml
if [ ! -f "$mime_package" ]; then
  fail "file type missing: $mime_package"
else
  pass "file type installed: share/mime/packages/$app_id.xml"
  # The database built from the installed tree alone must know the type, its names and the
  # first line of a report, just as the system's database will after the package's trigger.
  if output=$(update-mime-database -V "$prefix/share/mime" 2>&1) &&
    ! grep -qiE 'warning|error|invalid|unknown' <<<"$output"; then
    pass "update-mime-database accepts the installed tree"
  else
    echo "$output"
    fail "update-mime-database rejects the installed tree"
  fi
  if grep -qxF "$mime_type:*.orv" "$prefix/share/mime/globs" 2>/dev/null &&
    [ -f "$prefix/share/mime/${mime_type}.xml" ]; then
    pass "the database maps *.orv and *.ORV to $mime_type"
  else
    fail "the database built from the tree does not map *.orv to $mime_type"
  fi
  if grep -qF 'Task and Experemental Parametrs:' "$prefix/share/mime/magic" 2>/dev/null; then
    pass "the database knows a report by its first line"
  else
    fail "the database has no magic for $mime_type"
  fi
fi
if [ -f "$desktop" ]; then
  if [[ ";$(desktop_key MimeType)" == *";$mime_type;"* ]]; then
    pass "launcher declares $mime_type"
  else
    fail "launcher MimeType '$(desktop_key MimeType)' lacks $mime_type"
  fi
  # A file manager passes the report's name only where Exec has a field code for it.
  if [[ " $(desktop_key Exec) " =~ \ %[fFuU]\  ]]; then
    pass "launcher Exec takes the file to open"
  else
    fail "launcher Exec '$(desktop_key Exec)' has no %f for the file to open"
  fi
fi

# --- AppStream metainfo -----------------------------------------------------------------
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [ ! -f "$metainfo" ]; then
  fail "metainfo missing: $metainfo"
else
  pass "metainfo installed: share/metainfo/$app_id.metainfo.xml"
  # AppStream 1.0 warns when no homepage is named, and the program has no web site to name;
  # the older AppStream of Debian 12 knows no such check and refuses to hear of it.
  appstream_overrides=()
  if ! appstreamcli --version | grep -q 'version: 0\.'; then
    appstream_overrides=(--override=url-homepage-missing=info)
  fi
  if output=$(appstreamcli validate --no-net --pedantic "${appstream_overrides[@]}" \
    "$metainfo" 2>&1); then
    pass "appstreamcli validate --pedantic accepts the metainfo"
  else
    echo "$output"
    fail "appstreamcli validate --pedantic rejects the metainfo"
  fi
  # The whole tree: metainfo, launcher and icons found where software centres look for them.
  if output=$(appstreamcli validate-tree --no-net "${appstream_overrides[@]}" "$prefix" 2>&1); then
    pass "appstreamcli validate-tree accepts the installed tree"
  else
    echo "$output"
    fail "appstreamcli validate-tree rejects the installed tree"
  fi

  component_id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo" | head -n 1)
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  if [ "$component_id" = "$app_id" ] && [ "$launchable" = "$app_id.desktop" ] &&
    [ -f "$prefix/share/applications/$launchable" ]; then
    pass "metainfo id $component_id launches the installed $launchable"
  else
    fail "metainfo id '$component_id' / launchable '$launchable' do not match $app_id"
  fi
  provided=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
  unlisted=()
  for program in "${programs[@]}"; do
    grep -qxF "$program" <<<"$provided" || unlisted+=("$program")
  done
  if [ ${#unlisted[@]} -eq 0 ]; then
    pass "metainfo provides every installed program"
  else
    fail "metainfo does not list installed programs: ${unlisted[*]}"
  fi
fi

finish
