#!/usr/bin/env bash
# Runs every slot-tool command line of the README, in order, on a private data
# folder holding one slot, and checks that the README names the program where
# the build puts it. Usage: readme_test.sh README TOOL BUILD_DIR
set -u
readme="$1" tool="$2" build_dir="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0

# The README's commands are written for the default preset's build folder.
documented="build/default/${tool#"$build_dir"/}"
mapfile -t commands < <(grep -E '^build/[^ ]*/tlk2( |$)' "$readme")
if [ ${#commands[@]} -eq 0 ]; then
  echo "FAIL: the README shows no tlk2 command"; exit 1
fi

export GAME_DATA_DIR="$dir/data"
printf '<TLK2><CustomValuesGL/><LastMap>Farm</LastMap><maps/></TLK2>' >"$dir/seed.xml"
"$tool" import "$dir/seed.xml" Slot1 || { echo "FAIL: cannot seed the slot Slot1"; exit 1; }

cd "$dir"
for line in "${commands[@]}"; do
  program="${line%% *}"
  if [ "$program" != "$documented" ]; then
    echo "FAIL: the README runs $program, the program is built at $documented"; failures=$((failures + 1))
    continue
  fi
  if ! bash -c "\"$tool\"${line#"$program"}" >"$dir/out" 2>"$dir/err"; then
    echo "FAIL: $line"; cat "$dir/err"; failures=$((failures + 1))
  fi
done
exit $((failures > 0))
