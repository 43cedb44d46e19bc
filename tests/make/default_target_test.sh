#!/bin/sh
# Plain `make` builds (with the default preset) and then prints the set-up
# commands of the README. Dry run: nothing is installed or built.
# Usage: default_target_test.sh SOURCE_DIR
source_dir="$1"
# Run from `make test PRESET=ci`, the outer make's variables arrive through
# MAKEFLAGS; the plain `make` of a new user has none of them.
plan=$(env -u PRESET -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -n --no-print-directory -C "$source_dir") || { echo "make -n failed"; exit 1; }
echo "$plan" | grep -q "cmake --build --preset default" || { echo "plain make does not build:"; echo "$plan"; exit 1; }
for command in "make run" "make test"; do
  grep -q "^$command " "$source_dir/README.md" || { echo "README has no '$command'"; exit 1; }
  echo "$plan" | grep -q "echo .*$command" || { echo "plain make does not print '$command':"; echo "$plan"; exit 1; }
done
