#!/usr/bin/env bash
# Every text the program marks for translation has its English: lupdate is
# run over the sources into a copy of the English texts, and no text may be
# left new (unfinished) there.
set -euo pipefail
source_dir="$1"
lupdate="${2:-/usr/lib/qt6/bin/lupdate}"
[ -x "$lupdate" ] || { echo "lupdate is not installed: skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/translations/vezla_en.ts" "$work/vezla_en.ts"
(cd "$source_dir" && "$lupdate" -silent -no-obsolete -locations none \
  -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=VEZLA_NOOP src -ts "$work/vezla_en.ts")
missing=$(grep -c 'type="unfinished"' "$work/vezla_en.ts" || true)
if [ "$missing" -ne 0 ]; then
  echo "FAIL: $missing text(s) without English; run: cmake --build build --target vezla_gui_lupdate, then translate:" >&2
  grep -B2 'type="unfinished"' "$work/vezla_en.ts" | grep '<source>' >&2
  exit 1
fi
echo "every marked text has its English"
