#!/usr/bin/env bash
# Fails when a text the user reads is not translated: the translation file is made again from
# the sources, as `--target update_translations` would make it, and must come out unchanged
# (no text missing, none left over) and hold no unfinished translation.
#   check_translation.sh LUPDATE TS_FILE [-IINCLUDE_DIR] SOURCE...
set -euo pipefail
lupdate="$1"
ts="$2"
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/current.ts"
"$lupdate" -silent -no-obsolete -locations none -source-language ru -target-language en \
  "$@" -ts "$work/current.ts"

status=0
if ! diff -u "$ts" "$work/current.ts" >"$work/changes"; then
  echo "$ts is not up to date with the sources; these texts are new or gone:"
  grep '^[-+] *<source>' "$work/changes" || cat "$work/changes"
  status=1
fi
if grep -n -B1 'type="unfinished"' "$work/current.ts"; then
  echo "$ts has texts without a finished translation (above)"
  status=1
fi
if [ "$status" -ne 0 ]; then
  echo "Make it new with: cmake --build --preset dev --target update_translations; then translate."
fi
exit "$status"
