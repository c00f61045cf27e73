#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that what a desktop needs
# is there and valid: the program, its desktop entry (naming the program and
# the document type), the icon, and the MIME type of .VEZ documents, which the
# shared MIME database must accept and match by name and by content.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/vezla share/applications/vezla.desktop share/mime/packages/vezla.xml \
         share/icons/hicolor/scalable/apps/vezla.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-vezla.svg; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/vezla" ] || fail "bin/vezla is not executable"
"$prefix/bin/vezla" --version >/dev/null || fail "the installed program does not run"

desktop="$prefix/share/applications/vezla.desktop"
grep -qx 'Exec=vezla %f' "$desktop" || fail "the desktop entry does not open a file"
grep -qx 'MimeType=application/x-vezla;' "$desktop" || fail "the desktop entry names no document type"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/vezla.svg" || fail "the icon is not well-formed"
fi

if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the type"
  grep -q 'application/x-vezla:\*\.vez' "$prefix/share/mime/globs2" || fail "*.vez is not matched"
  grep -q 'application/x-vezla' "$prefix/share/mime/magic" || fail "the TPF0 magic is not registered"
fi
echo "installed and valid under $prefix"
