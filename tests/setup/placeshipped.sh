#!/usr/bin/env bash
# The build's placing of what it makes into the program folder: a file an author changed there
# since the build wrote it stays as the author left it, through later builds; the player's own
# files are left alone; a file the build wrote and nobody changed follows the build.
#
#   placeshipped.sh <place-shipped.cmake> [<cmake>]
set -euo pipefail
script="${1:?usage: placeshipped.sh <place-shipped.cmake> [<cmake>]}"
cmake="${2:-cmake}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
made="$work/made" to="$work/to" record="$work/record"

fail() { echo "FAIL: $*" >&2; exit 1; }
place() { "$cmake" -DFROM="$made" -DTO="$to" -DRECORD="$record" -P "$script" >"$work/out" || fail "placing failed: $(cat "$work/out")"; }
holds() { [ "$(cat "$to/$1")" = "$2" ] || fail "$1 holds \"$(cat "$to/$1" 2>/dev/null)\", not \"$2\""; }
make_build() { mkdir -p "$made/Las"; echo "$1" >"$made/Las/skin.all"; echo "$1" >"$made/Las/back.png"; echo "$1" >"$made/Las/up.png"; }

make_build one
place
holds Las/skin.all one && holds Las/back.png one && holds Las/up.png one

# An author saves over the skin; the player adds files of their own.
echo author >"$to/Las/skin.all"
echo author >"$to/Las/back.png"
echo notes >"$to/Las/notes.txt"
mkdir -p "$to/Aqua" && echo own >"$to/Aqua/skin.all"
make_build two
place
holds Las/skin.all author && holds Las/back.png author && holds Las/up.png two
holds Las/notes.txt notes && holds Aqua/skin.all own
grep -q "Kept .*/Las/skin.all: changed since the build wrote it" "$work/out" || fail "the kept file was not told: $(cat "$work/out")"

# The author's files stay through the next builds too; one the author removed comes back.
rm "$to/Las/up.png"
make_build three
place
holds Las/skin.all author && holds Las/back.png author && holds Las/up.png three

# Files from before any record, which differ from the build's, are taken for the author's.
rm "$record"
echo older >"$to/Las/up.png"
make_build four
place
holds Las/skin.all author && holds Las/up.png older
# A build that made nothing places nothing and keeps its record.
echo five >"$made/Drubbo.png"
place
cp "$record" "$work/record-before"
"$cmake" -DFROM="$work/none" -DTO="$to" -DRECORD="$record" -P "$script" >/dev/null 2>&1 && fail "placing nothing succeeded"
cmp -s "$record" "$work/record-before" || fail "the record changed: $(cat "$record")"
echo "PASS"
