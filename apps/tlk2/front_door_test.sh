#!/usr/bin/env bash
# The slot tool given what a user or an attacker may hand it: missing, folder,
# FIFO, huge and (unless run as root) unreadable files, a wrong key, names that
# climb out of the save folder, absolute and very long names, and output that
# cannot be written. Each must end in time with its documented exit status
# (1 for a failed operation, 2 for a usage error) and one line on standard
# error, leaving everything outside the save folder as it was.
# Usage: front_door_test.sh PATH_TO_TLK2 PACKED_STORE_XML
set -u
tool="$1" store="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

data="$dir/data" saves="$dir/data/Saves"
run() { timeout 10 "$tool" --data-dir "$data" "$@"; }

# expect STATUS DESCRIPTION COMMAND...: the status, and one line on standard error when it fails.
expect() {
  local want="$1" what="$2"
  shift 2
  "$@" </dev/null >"$dir/out" 2>"$dir/err"
  local got=$?
  [ "$got" -eq "$want" ] || { fail "$what: exit $got, expected $want"; cat "$dir/err"; return; }
  # verify reports each slot on standard output instead.
  if [ "$want" -ne 0 ] && [ "$(wc -l <"$dir/err")" -ne 1 ] && ! [ -s "$dir/out" ]; then
    fail "$what: not one line on standard error:"; cat "$dir/err"
  fi
}

# Everything below $dir except the save folder, with sizes and times.
outside() {
  find "$dir" \( -path "$saves" -o -path "$dir/out" -o -path "$dir/err" \) -prune -o \
    \( -type d -printf '%p/\n' \) -o -printf '%p %y %s %T@\n' | sort
}

printf '<TLK2><CustomValuesGL/><LastMap>Farm</LastMap><maps/></TLK2>' >"$dir/slot.xml"
expect 0 "seed a slot" run import "$dir/slot.xml" Slot1

# Files in a slot's place.
mkdir "$saves/Folder.sav"
mkfifo "$saves/Fifo.sav"
truncate -s 200M "$saves/Huge.sav"
sed 's/<field name="EncryptionKey">[^<]*</<field name="EncryptionKey">0123456789abcdef</' "$store" >"$dir/other-key.xml"
printf '<TLK2/>' | "$tool" --store "$dir/other-key.xml" encrypt >"$saves/OtherKey.sav"
# Files given to import, and names that leave the save folder.
mkdir "$dir/folder.xml"
mkfifo "$dir/fifo.xml"
truncate -s 200M "$dir/huge.xml"
# Well-formed, and readable, but its slot would be larger than any reader takes.
{ printf '<TLK2>'; head -c 101000000 /dev/zero | tr '\0' x; printf '</TLK2>'; } >"$dir/large.xml"
long="$(printf 'x%.0s' $(seq 300))"
# A data folder that is no folder, and one with a file in the save folder's place.
printf 'x' >"$dir/plain-file"
mkdir "$dir/file-in-place" && printf 'x' >"$dir/file-in-place/Saves"
printf '<asset>' >"$dir/broken-store.xml"
reader=()
[ "$(id -u)" -ne 0 ] || reader=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if [ ${#reader[@]} -eq 0 ] || "${reader[@]}" true 2>/dev/null; then
  chmod 755 "$dir" "$data" "$saves"
  cp "$tool" "$dir/tlk2-copy" && chmod 755 "$dir/tlk2-copy"
  cp "$store" "$dir/store.xml" && chmod 644 "$dir/store.xml"
  cp "$store" "$dir/locked-store.xml" && chmod 000 "$dir/locked-store.xml"
  cp "$dir/slot.xml" "$dir/locked.xml" && chmod 000 "$dir/locked.xml"
  cp "$saves/Slot1.sav" "$saves/Locked.sav" && chmod 000 "$saves/Locked.sav"
  unreadable() { timeout 10 "${reader[@]}" "$dir/tlk2-copy" --data-dir "$data" "$@"; }
  reader+=(env)  # marks the cases as runnable
else
  echo "note: no other user to read as; the unreadable-file cases are skipped"
  reader=()
fi
before="$(outside)"

for slot in Missing Folder Fifo Huge OtherKey ../data/Saves/Slot1 ../slot "$dir/slot" /etc/passwd "$long" ""; do
  expect 1 "show \"$slot\"" run show "$slot"
  expect 1 "verify \"$slot\"" run verify "$slot"
  [ "$(grep -c ': FAILED: ' "$dir/out")" -eq 1 ] || { fail "verify \"$slot\" does not report it in one line"; cat "$dir/out"; }
  expect 1 "export \"$slot\"" run export "$slot" "$dir/exported.xml"
done
for slot in ../escaped "$dir/escaped" /tmp/tlk2-escaped "$long" "" . ..; do
  expect 1 "import into \"$slot\"" run import "$dir/slot.xml" "$slot"
done
for file in "$dir/missing.xml" "$dir/folder.xml" "$dir/fifo.xml" "$dir/huge.xml"; do
  expect 1 "import from $file" run import "$file" Slot2
done
[ -e "$saves/Slot2.sav" ] && fail "a refused import created a slot"
slot1="$(cksum <"$saves/Slot1.sav")"
expect 1 "import of a slot too large to read back" run import "$dir/large.xml" Slot1
grep -q "more than a save file holds" "$dir/err" || fail "the too large slot is not said to be too large"
[ "$(cksum <"$saves/Slot1.sav")" = "$slot1" ] || fail "a refused import replaced the slot"
expect 1 "export onto a folder" run export Slot1 "$dir/folder.xml"
expect 1 "verify of every slot with damaged ones among them" run verify
grep -qx "Slot1: ok" "$dir/out" || fail "verify does not report the good slot"
for damaged in Huge OtherKey; do
  grep -q "^$damaged: FAILED" "$dir/out" || { fail "verify does not report $damaged"; cat "$dir/out"; }
done
expect 1 "decrypt under the wrong key" sh -c "timeout 10 \"$tool\" --data-dir \"$data\" decrypt <\"$saves/OtherKey.sav\""

# A data folder that is no folder, or holds a file in the save folder's place.
for command in list verify; do
  expect 1 "$command with a file as data folder" timeout 10 "$tool" --data-dir "$dir/plain-file" "$command"
  grep -q "Not a directory" "$dir/err" || { fail "$command does not say the data folder is no folder"; cat "$dir/err"; }
done
expect 1 "list with a file in the save folder's place" timeout 10 "$tool" --data-dir "$dir/file-in-place" list
# Standard input beyond what a save file holds is refused, not read into memory.
head -c 200000000 /dev/zero | tr '\0' A >"$dir/large-input"
expect 1 "decrypt of more than a save file holds" sh -c "timeout 20 \"$tool\" --data-dir \"$data\" decrypt <\"$dir/large-input\""
grep -q "standard input holds more than a save file" "$dir/err" || { fail "decrypt does not refuse a too large input"; cat "$dir/err"; }
rm "$dir/large-input"

# Settings files.
expect 2 "a missing settings file" run --store "$dir/missing-store.xml" list
expect 2 "a folder as settings file" run --store "$dir/folder.xml" list
expect 1 "a FIFO as settings file" run --store "$dir/fifo.xml" list
expect 1 "a huge settings file" run --store "$dir/huge.xml" list
expect 1 "a malformed settings file" run --store "$dir/broken-store.xml" list
grep -q "broken-store.xml" "$dir/err" || fail "the malformed settings file is not named"
# Unreadable files. Root reads every file, so as root these cases run as the
# user nobody, on copies that user can reach.
if [ -n "$reader" ]; then
  expect 1 "an unreadable settings file" unreadable --store "$dir/locked-store.xml" list
  grep -q "Permission denied" "$dir/err" || fail "an unreadable settings file is not said to be unreadable"
  expect 1 "show of an unreadable slot" unreadable --store "$dir/store.xml" show Locked
  grep -q "Permission denied" "$dir/err" || fail "an unreadable slot is not said to be unreadable"
  expect 1 "import from an unreadable file" unreadable --store "$dir/store.xml" import "$dir/locked.xml" Slot3
fi

# Output that cannot be written.
for command in "show Slot1" "list" "verify Slot1"; do
  # shellcheck disable=SC2086
  expect 1 "$command to a full disk" sh -c "timeout 10 \"$tool\" --data-dir \"$data\" $command >/dev/full"
  grep -q "standard output" "$dir/err" || fail "$command to a full disk does not name standard output"
done

[ "$(outside)" = "$before" ] || { fail "something outside the save folder changed"; diff <(echo "$before") <(outside); }
exit $((failures > 0))
