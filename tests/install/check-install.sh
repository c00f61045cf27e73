#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that what a desktop needs
# is there and valid (check-installed.sh), and that the MIME type of .VEZ
# documents is one the shared MIME database accepts and matches by name and
# by content.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/check-installed.sh" "$prefix"

fail() { echo "FAIL: $*" >&2; exit 1; }
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the type"
  grep -q 'application/x-vezla:\*\.vez' "$prefix/share/mime/globs2" || fail "*.vez is not matched"
  grep -q 'application/x-vezla' "$prefix/share/mime/magic" || fail "the TPF0 magic is not registered"
fi
echo "installed and valid under $prefix"
