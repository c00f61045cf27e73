#!/usr/bin/env bash
# Checks an installed tree under PREFIX (/usr for the package, a fresh folder
# for `cmake --install`): the program runs and tells its version; the desktop
# entry opens documents; every icon is there at its size; the manual page
# reads without warnings and names every option of --help; the metainfo is
# valid and its release is the program's version; the copyright and the
# changelog are in the documentation folder; a program with the window has
# its sound and print modules in its library folder, with every library they
# need, and loads neither library of theirs at its start.
set -euo pipefail
prefix="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
share="$prefix/share"

for f in bin/vezla share/applications/vezla.desktop share/mime/packages/vezla.xml \
         share/metainfo/org.vezla.vezla.metainfo.xml share/man/man1/vezla.1.gz \
         share/doc/vezla/copyright share/doc/vezla/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/vezla" ] || fail "bin/vezla is not executable"
version_line=$("$prefix/bin/vezla" --version) || fail "the installed program does not run"
version=${version_line#vezla }

if readelf -d "$prefix/bin/vezla" | grep -q 'libQt6Widgets'; then
  module=$(find "$prefix"/lib* -path '*/vezla/modules/vezla_sound.so' 2>/dev/null | head -n 1)
  [ -n "$module" ] || fail "the sound module is not installed in the program's library folder"
  ! ldd "$module" | grep -q 'not found' || fail "the sound module misses libraries: $(ldd "$module" | grep 'not found')"
  readelf --dyn-syms -W "$module" | grep -q ' VezlaMakeSoundPlayer$' || fail "the sound module makes no player"
  module=$(find "$prefix"/lib* -path '*/vezla/modules/vezla_print.so' 2>/dev/null | head -n 1)
  [ -n "$module" ] || fail "the print module is not installed in the program's library folder"
  ! ldd "$module" | grep -q 'not found' || fail "the print module misses libraries: $(ldd "$module" | grep 'not found')"
  readelf --dyn-syms -W "$module" | grep -q ' VezlaPrintSupport$' || fail "the print module has no printing"
  # A sanitizer build links printing into the program as well
  # (VEZLA_WINDOW_LINKS_PRINTING), for the type checks of its printers.
  started='libQt6(Multimedia|PrintSupport)'
  [ -z "${VEZLA_WINDOW_LINKS_PRINTING:-}" ] || started='libQt6Multimedia'
  ! readelf -d "$prefix/bin/vezla" | grep -qE "$started" ||
    fail "the program loads a module's library at its start"
fi

desktop="$share/applications/vezla.desktop"
grep -qx 'Exec=vezla %f' "$desktop" || fail "the desktop entry does not open a file"
grep -qx 'MimeType=application/x-vezla;' "$desktop" || fail "the desktop entry names no document type"
grep -qx 'Icon=vezla' "$desktop" || fail "the desktop entry names another icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
fi

# The width and height a PNG's header gives, as WxH.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}
icons="$share/icons/hicolor"
for kind in apps/vezla mimetypes/application-x-vezla; do
  svg="$icons/scalable/$kind.svg"
  [ -e "$svg" ] || fail "${svg#"$prefix"/} is not installed"
  if command -v xmllint >/dev/null; then xmllint --noout "$svg" || fail "$svg is not well-formed"; fi
  for size in 16 22 32 48 64 128 256; do
    png="$icons/${size}x$size/$kind.png"
    [ -e "$png" ] || fail "${png#"$prefix"/} is not installed"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    [ "$(png_size "$png")" = "${size}x$size" ] || fail "$png is $(png_size "$png"), not ${size}x$size"
  done
done

if command -v man >/dev/null; then
  page="$share/man/man1/vezla.1.gz"
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot show $page"
  [ -z "$warnings" ] || fail "the manual page has faults: $warnings"
  text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
  for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES; do
    grep -q "^$heading" <<<"$text" || fail "the manual page has no $heading"
  done
  for option in $("$prefix/bin/vezla" --help | grep -oE -- '--[a-z]+' | sort -u); do
    grep -q -- "$option" <<<"$text" || fail "the manual page does not describe $option"
  done
  grep -q 'Vezla.conf' <<<"$text" || fail "the manual page does not name the settings file"
fi

metainfo="$share/metainfo/org.vezla.vezla.metainfo.xml"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo" >&2 ||
    fail "appstreamcli refuses the metainfo"
fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not version $version"
zcat "$share/doc/vezla/changelog.gz" | sed -n 1p | grep -q "^vezla ($version)" ||
  fail "the changelog does not begin with version $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$share/doc/vezla/copyright" || fail "the copyright file is not in the machine-readable format"
echo "installed files under $prefix are in place and valid (version $version)"
