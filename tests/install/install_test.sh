#!/bin/sh
# Installs the build into a temporary prefix and uses it as a player and as a
# developer would: the installed programs show the project's version and find
# their content relative to themselves from any folder; the package holds the
# public headers but no detail/ folder; the consumer example builds against the
# exported CMake package and saves a value into a slot and reads it back.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION [CMAKE_ARGUMENT...]
set -eu
build=$1 source=$2 version=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "install test: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# The programs, their version, manual pages, desktop entry and icon.
[ "$("$prefix/bin/game" --version)" = "game $version" ] || fail "game --version: $("$prefix/bin/game" --version)"
[ "$("$prefix/bin/tlk2" --version)" = "tlk2 $version" ] || fail "tlk2 --version: $("$prefix/bin/tlk2" --version)"
for file in share/man/man1/game.1.gz share/man/man1/tlk2.1.gz share/applications/narrative-adventure.desktop \
            share/icons/hicolor/scalable/apps/narrative-adventure.svg share/narrative-adventure/assets/store.xml \
            share/narrative-adventure/scripts/CompleteGame.input; do
  [ -s "$prefix/$file" ] || fail "nothing installed at $file"
done
gzip -dc "$prefix/share/man/man1/tlk2.1.gz" | grep -q 'data\\-dir' || fail "the tlk2 manual page lacks its options"

# The headers: public ones, no internals, no demonstration code.
[ -f "$prefix/include/narrative-adventure/save/TLK2.hpp" ] || fail "no public save header"
[ -f "$prefix/include/narrative-adventure/host/core/World.hpp" ] || fail "no public host header"
internals=$(cd "$prefix/include" && find . -path '*/detail/*' -o -path '*/demo/*' -o -path '*/save/game/*')
[ -z "$internals" ] || fail "internal headers installed: $internals"
grep -q "\"$version\"" "$prefix/lib/cmake/NarrativeAdventure/NarrativeAdventureConfigVersion.cmake" ||
  fail "the package's version file does not say $version"

# Installed, the slot tool reads the installed settings, from another folder and
# without GAME_CONTENT_DIR: its save folder name is the installed one.
sed -i 's|<field name="DirectoryName">[^<]*</field>|<field name="DirectoryName">InstalledSaves</field>|' \
  "$prefix/share/narrative-adventure/assets/store.xml"
listing=$(cd "$work" && env -u GAME_CONTENT_DIR "$prefix/bin/tlk2" --data-dir "$work/data" list 2>&1)
case "$listing" in *InstalledSaves*) ;; *) fail "tlk2 did not read the installed settings: $listing" ;; esac
(cd / && env -u GAME_CONTENT_DIR "$prefix/bin/game" --list-scenes) | grep -q TLK2_CompleteGame_Menu_Learn ||
  fail "game --list-scenes from / lists no example game"

# The consumer example, built against the installed package.
cmake -S "$source/examples/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$work/consumer.log" 2>&1 || { cat "$work/consumer.log"; false; } ||
  fail "the consumer example does not configure"
cmake --build "$work/consumer" >/dev/null || fail "the consumer example does not build"
output=$(env -u GAME_CONTENT_DIR "$work/consumer/save_a_value" "$work/slots" 1234) ||
  fail "the consumer example failed: $output"
[ "$output" = 'Coins saved into slot "Example": 1234, read back: 1234' ] || fail "consumer example: $output"
[ -n "$(find "$work/slots/InstalledSaves" -name 'Example*')" ] || fail "the consumer example wrote no slot file"
echo "install test: installed, listed and consumed"
