#!/usr/bin/env bash
# Builds the Debian package twice and compares the bytes, has lintian check it, installs it into a
# scratch root, checks what it declares and holds, and starts the installed game under its own Xvfb.
# Usage: PackageTest.sh BUILD_DIR sanitized|plain
set -euo pipefail
build=$1
kind=$2
source "$(dirname "$0")/../../scripts/xvfb.sh"
work=$SCRATCH
fail() { echo "FAIL: $*" >&2; exit 1; }

# Packed as a user who sets no SOURCE_DATE_EPOCH, twice, the second time in a later second: every
# time in the archive must come from the source, not the clock.
unset SOURCE_DATE_EPOCH
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
deb=$(ls "$work"/out/broadside_*.deb)
packed=$(date +%s)
while [ "$(date +%s)" = "$packed" ]; do sleep 0.1; done
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/again" >/dev/null
cmp "$deb" "$work/again/$(basename "$deb")" || fail "two packings of one build differ"
# Errors and warnings fail; the packaging notes in docs/DEVELOPING.md explain the few notes lintian keeps.
command -v lintian >/dev/null || fail "lintian is not installed (./test.sh installs it)"
lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings on the package"
dpkg-deb -x "$deb" "$work/root"

metainfo=usr/share/metainfo/example.c_seed_a5fa0623.Broadside.metainfo.xml
for file in usr/games/broadside usr/share/applications/broadside.desktop "$metainfo" \
            usr/share/man/man6/broadside.6.gz usr/share/doc/broadside/README.md \
            usr/share/doc/broadside/copyright usr/share/doc/broadside/changelog.gz; do
  [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
for size in 16 32 48 64 128 256; do
  icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/broadside.png"
  [ -f "$icon" ] || fail "the package lacks the ${size}x${size} icon"
  [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(identify -format %wx%h "$icon")"
done
# Software centres read the metainfo and the desktop entry: neither may draw an error or a warning.
appstreamcli validate --no-net "$work/root/$metainfo" || fail "appstreamcli finds fault with the metainfo"
desktop-file-validate "$work/root/usr/share/applications/broadside.desktop" || fail "desktop-file-validate finds fault"
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$work/root/usr/share/doc/broadside/copyright" || fail "the copyright file is not machine-readable"
grep -q "^License: Expat" "$work/root/usr/share/doc/broadside/copyright" || fail "the copyright file grants no Expat licence"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 fonts-dejavu-core libcap2-bin; do
  [[ "$depends" == *"$dep"* ]] || fail "Depends does not name $dep: $depends"
done
dpkg-deb -I "$deb" postinst | grep -q "setcap cap_net_bind_service=+ep /usr/games/broadside" ||
  fail "the post-install step does not grant cap_net_bind_service"
grep -q "^Exec=broadside$" "$work/root/usr/share/applications/broadside.desktop" || fail "the desktop entry does not start the game"
# Nothing of the folders it was built in, so a clone built elsewhere gives the same program. The
# sanitizers' reports name the source files on purpose.
if [ "$kind" = plain ]; then
  source_dir=$(cd "$(dirname "$0")/../.." && pwd)
  for folder in "$source_dir" "$(cd "$build" && pwd)"; do
    if grep -qaF "$folder" "$work/root/usr/games/broadside"; then fail "the program holds the path $folder"; fi
  done
fi
# Every library the installed game needs is on this machine, as the declared packages bring them.
if ldd "$work/root/usr/games/broadside" | grep -q "not found"; then fail "missing libraries"; fi

# Started as on a player's machine without sound: the game picks its sound driver itself.
start_game_on_xvfb "$work/root/usr/games/broadside" "$work/game.log" own-sound || fail "Xvfb did not start"
game=$GAME_PID
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || fail "the installed game ended: $(cat "$work/game.log")"
  mean=$(convert "xwd:$SCRATCH/fb/Xvfb_screen0" -format "%[fx:mean]" info: 2>/dev/null || echo 0)
  if awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }'; then
    echo "the installed game shows its menu"
    # Nothing but the game's own line on how it presents, though no sound device can be opened.
    if grep -v "^Presenting: " "$work/game.log"; then fail "the game's start printed more than its Presenting: line"; fi
    exit 0
  fi
  sleep 0.1
done
fail "the installed game's window never showed"
