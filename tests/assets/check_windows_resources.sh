#!/bin/sh
# Compiles the program's resource script with the MinGW tools, links the resources into a small
# PE file and reads them back with wrestool: the icon group and its two images, and the version
# block. Exits 77 (skipped) when a tool is missing.
#
#   check_windows_resources.sh <tarvolo.rc> <StackedWindowsIcon.ico> <work-dir>

set -eu
rc=$1
ico=$2
work=$3
prefix=${MINGW_PREFIX:-x86_64-w64-mingw32-}

for tool in "${prefix}windres" "${prefix}ld" wrestool od iconv cmp; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"

# windres preprocesses with the MinGW C compiler; the host's preprocessor serves when that is absent.
set -- -i "$rc" -O coff -o "$work/resources.o"
if ! command -v "${prefix}gcc" >/dev/null 2>&1; then
    set -- "$@" --preprocessor=cpp
fi
"${prefix}windres" "$@"
"${prefix}ld" -e 0 -o "$work/resources.exe" "$work/resources.o"
exe=$work/resources.exe

# Exactly the two icon images, the one group and the one version block.
wrestool -l "$exe" | sed 's/ *\[.*//' | sort >"$work/listing"
cat >"$work/expected-listing" <<'EOF'
--type=14 --name=1 --language=1033
--type=16 --name=1 --language=1033
--type=3 --name=30001 --language=1033
--type=3 --name=30002 --language=1033
EOF
if ! cmp -s "$work/listing" "$work/expected-listing"; then
    fail "resources listed:"
    cat "$work/listing"
fi

# The images are those of the ICO file: 744 bytes from offset 38, then 296 bytes.
extract() {  # offset length
    dd if="$ico" bs=1 skip="$1" count="$2" 2>/dev/null
}
extract 38 744 >"$work/expected-30001"
extract 782 296 >"$work/expected-30002"
for id in 30001 30002; do
    wrestool -x --raw --type=3 --name=$id "$exe" >"$work/icon-$id"
    cmp -s "$work/icon-$id" "$work/expected-$id" || fail "icon $id differs from the ICO's image"
done

# The group lists 30001 as 32x32 and 30002 as 16x16, both 16 colours and 4 bits per pixel.
wrestool -x --raw --type=14 --name=1 "$exe" | od -An -tu1 -v | tr -s ' \n' '  ' | sed 's/^ //; s/ $//' >"$work/group"
group=$(cat "$work/group")
[ "$group" = "0 0 1 0 2 0 32 32 16 0 1 0 4 0 232 2 0 0 49 117 16 16 16 0 1 0 4 0 40 1 0 0 50 117" ] \
    || fail "icon group 1 is: $group"
# Rebuilt from the group, the icon starts with the ICO file itself (wrestool pads its output).
wrestool -x --type=14 --name=1 "$exe" >"$work/rebuilt.ico"
cmp -s -n "$(wc -c <"$ico")" "$work/rebuilt.ico" "$ico" || fail "the icon rebuilt from group 1 differs from the ICO file"

# The version block: file and product version 1.0.0.0 in the fixed part ...
wrestool -x --raw --type=16 --name=1 "$exe" >"$work/version"
fixed=$(od -An -tx4 -v "$work/version" | tr -s ' \n' '  ' | sed 's/.*feef04bd \([0-9a-f]*\) \([0-9a-f]*\) \([0-9a-f]*\) \([0-9a-f]*\) \([0-9a-f]*\).*/\2 \3 \4 \5/')
[ "$fixed" = "00010000 00000000 00010000 00000000" ] || fail "fixed file and product versions are: $fixed"

# ... and the strings, each key followed by its value, in one table for U.S. English, Unicode.
iconv -c -f UTF-16LE -t UTF-8 "$work/version" | tr -c '[:print:]' '\n' | grep -v '^$' >"$work/strings" || true
check_value() {  # key value
    actual=$(grep -A1 -x "$1" "$work/strings" | sed -n 2p)
    [ "$actual" = "$2" ] || fail "$1 is \"$actual\", expected \"$2\""
}
[ "$(grep -c -x 040904B0 "$work/strings")" = 1 ] || fail "expected one string table 040904B0"
check_value CompanyName NONE
check_value ProductName Tarvolo
check_value FileVersion 1.00
check_value ProductVersion 1.00
check_value InternalName Tarvolo
check_value OriginalFilename Tarvolo.exe
# Translation 0x409, 1200: the bytes 09 04 b0 04 after the key.
od -An -tx1 -v "$work/version" | tr -s ' \n' '  ' | grep -q '00 00 09 04 b0 04' || fail "no translation 0x409, 1200"
grep -q -x Translation "$work/strings" || fail "no Translation value"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "resources of $rc are as expected"
