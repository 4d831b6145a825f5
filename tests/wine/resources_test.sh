#!/usr/bin/env bash
# The exe carries what Explorer shows of a program: its icon at 16 to 256
# pixels, each size the Linux icon of that size pixel for pixel (both are
# drawn from the figure tables by the same program), and version information
# naming the product, the version and the licence.
#   resources_test.sh EXE VERSION LINUX_ICONS
# LINUX_ICONS: the Linux build's icon folder (build/test/packaging/icons).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1 version=$2 linux_icons=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

wrestool -l "$exe" >"$work/list" || fail "wrestool cannot read $exe"
grep -q -- '--type=14 ' "$work/list" || fail "$exe has no icon: $(cat "$work/list")"
grep -q -- '--type=16 ' "$work/list" || fail "$exe has no version information"

# The icon group Explorer shows, taken apart into its sizes.
wrestool -x --type=14 "$exe" >"$work/icon.ico" || fail "no icon group to extract"
icotool -l "$work/icon.ico" >"$work/sizes"
mkdir "$work/icons"
icotool -x -o "$work/icons" "$work/icon.ico"
sizes=""
for size in 16 24 32 48 64 128 256; do
  grep -q -- "--width=$size --height=$size --bit-depth=32" "$work/sizes" ||
    fail "the icon has no ${size}x${size} image of 32 bits: $(cat "$work/sizes")"
  got=$(ls "$work/icons"/*_"${size}x${size}x32.png")
  want=$(ls "$linux_icons/$size"/*.png)
  n=$(compare -metric AE "$got" "$want" null: 2>&1 || true)
  [ "$n" = 0 ] || fail "the ${size}x${size} icon differs from the Linux icon in $n pixels"
  sizes="$sizes $size"
done

wrestool -x --raw --type=16 "$exe" | python3 "$here/version_info.py" >"$work/version" ||
  fail "the version information cannot be read"
field() { sed -n "s/^[0-9A-F]*:$1\t//p" "$work/version"; }
expect() {
  [ "$(field "$1")" = "$2" ] || fail "$1 is «$(field "$1")», not «$2»: $(cat "$work/version")"
}
expect ProductName 一次変換
expect FileDescription 一次変換
expect FileVersion "$version"
expect ProductVersion "$version"
expect OriginalFilename ichiji-henkan.exe
field LegalCopyright | grep -q 'GNU General Public License, version 3 or later' ||
  fail "LegalCopyright names no licence: «$(field LegalCopyright)»"
# The fixed numbers Windows compares versions by: the same version.
IFS=. read -r major minor patch _ <<<"$version.0.0"
fixed="$major.$minor.${patch:-0}.0"
grep -qx "fixed-file-version	$fixed" "$work/version" ||
  fail "the fixed file version is not $fixed: $(cat "$work/version")"
grep -qx "fixed-product-version	$fixed" "$work/version" ||
  fail "the fixed product version is not $fixed"
echo "resources: the icon at$sizes px as on Linux; version information 一次変換 $version, GPL-3.0-or-later"
