#!/usr/bin/env bash
# Builds the Debian package, has lintian check it, installs it into a scratch root, checks what it
# declares and holds, and starts the installed game under its own Xvfb.
# Usage: PackageTest.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../../scripts/xvfb.sh"
work=$SCRATCH
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
deb=$(ls "$work"/out/broadside_*.deb)
# Errors and warnings fail; the README's packaging notes explain the few notes lintian keeps.
command -v lintian >/dev/null || fail "lintian is not installed (./test.sh installs it)"
lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings on the package"
dpkg-deb -x "$deb" "$work/root"

for file in usr/games/broadside usr/share/applications/broadside.desktop \
            usr/share/icons/hicolor/64x64/apps/broadside.png usr/share/man/man6/broadside.6.gz \
            usr/share/doc/broadside/README.md usr/share/doc/broadside/copyright \
            usr/share/doc/broadside/changelog.gz; do
  [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 fonts-dejavu-core libcap2-bin; do
  [[ "$depends" == *"$dep"* ]] || fail "Depends does not name $dep: $depends"
done
dpkg-deb -I "$deb" postinst | grep -q "setcap cap_net_bind_service=+ep /usr/games/broadside" ||
  fail "the post-install step does not grant cap_net_bind_service"
grep -q "^Exec=broadside$" "$work/root/usr/share/applications/broadside.desktop" || fail "the desktop entry does not start the game"
# Every library the installed game needs is on this machine, as the declared packages bring them.
if ldd "$work/root/usr/games/broadside" | grep -q "not found"; then fail "missing libraries"; fi

start_game_on_xvfb "$work/root/usr/games/broadside" "$work/game.log" || fail "Xvfb did not start"
game=$GAME_PID
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || fail "the installed game ended: $(cat "$work/game.log")"
  mean=$(convert "xwd:$SCRATCH/fb/Xvfb_screen0" -format "%[fx:mean]" info: 2>/dev/null || echo 0)
  if awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }'; then
    echo "the installed game shows its menu"
    exit 0
  fi
  sleep 0.1
done
fail "the installed game's window never showed"
