#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in the build folder's own prefix (WINEPREFIX,
# made on first use): wine-run.sh PROGRAM [ARGS...]. Wine's own chatter stays off stderr.
set -euo pipefail
: "${WINEPREFIX:?names the Wine prefix}"
export WINEPREFIX WINEDEBUG=-all
# No Mono or Gecko installer on first start, and no sound server for Wine to look for.
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv,wineoss.drv="
WINE_DIR=/usr/lib/wine
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$WINE_DIR/wine64" wineboot -i >/dev/null 2>&1
      "$WINE_DIR/wineserver" -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$WINE_DIR/wine64" "$@"
