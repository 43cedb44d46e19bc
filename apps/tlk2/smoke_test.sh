#!/usr/bin/env bash
# Runs the slot tool end to end on a private data folder: usage: smoke_test.sh PATH_TO_TLK2
set -u
tool="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0

expect() {  # expect STATUS DESCRIPTION COMMAND...
  local want="$1" what="$2"
  shift 2
  "$@" >"$dir/out" 2>"$dir/err"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $what: exit $got, expected $want"; cat "$dir/err"; failures=$((failures + 1))
  fi
}

run() { "$tool" --data-dir "$dir/data" "$@"; }

printf '<TLK2><CustomValuesGL/><LastMap>Farm</LastMap><maps/></TLK2>' >"$dir/slot.xml"
printf '<TLK2><maps></TLK2>' >"$dir/bad.xml"

expect 0 "help" "$tool" --help
expect 0 "command help" "$tool" verify --help
expect 2 "no command" "$tool"
expect 2 "unknown command" "$tool" bogus
grep -q '"bogus"' "$dir/err" || { echo "FAIL: the unknown command is not named"; cat "$dir/err"; failures=$((failures + 1)); }
for command in list verify; do
  expect 0 "$command before any save folder exists" run "$command"
  grep -q "no slots" "$dir/err" || { echo "FAIL: $command does not say there are no slots"; failures=$((failures + 1)); }
done
expect 2 "missing argument" run show
expect 0 "import" run import "$dir/slot.xml" Slot1
expect 0 "list" run list
grep -qx "Slot1" "$dir/out" || { echo "FAIL: list does not show Slot1"; failures=$((failures + 1)); }
expect 0 "show" run show Slot1
cmp -s "$dir/out" "$dir/slot.xml" || { echo "FAIL: show differs from the imported XML"; failures=$((failures + 1)); }
expect 0 "export" run export Slot1 "$dir/exported.xml"
cmp -s "$dir/exported.xml" "$dir/slot.xml" || { echo "FAIL: export differs"; failures=$((failures + 1)); }
cp "$dir/data/Saves/Slot1.sav" "$dir/before.sav"
expect 1 "import of text that is not XML" run import "$dir/bad.xml" Slot1
cmp -s "$dir/data/Saves/Slot1.sav" "$dir/before.sav" || { echo "FAIL: a refused import changed the slot"; failures=$((failures + 1)); }
[ "$(wc -l <"$dir/err")" -eq 1 ] || { echo "FAIL: the error is not one line"; failures=$((failures + 1)); }
cp "$dir/data/Saves/Slot1.sav" "$dir/data/Saves/a.sav.sav"
expect 0 "verify" run verify
grep -qx "a.sav: ok" "$dir/out" || { echo "FAIL: verify does not read a.sav.sav as listed"; failures=$((failures + 1)); }
printf 'damaged' >"$dir/data/Saves/Bad.sav"
expect 1 "verify with a damaged slot" run verify
grep -q "^Bad: FAILED" "$dir/out" || { echo "FAIL: verify does not name the damaged slot"; failures=$((failures + 1)); }
expect 1 "a name leaving the save folder" run show ../Slot1
printf 'hello' | run encrypt >"$dir/cipher" && run decrypt <"$dir/cipher" >"$dir/plain"
[ "$(cat "$dir/plain")" = "hello" ] || { echo "FAIL: encrypt and decrypt do not round-trip"; failures=$((failures + 1)); }

exit $((failures > 0))
