# Shared by the scripts that run Windows programs: a private Wine prefix inside
# the build folder (never ~/.wine), quiet Wine, and a display (Xvfb when none).
# Source it; it defines korvelo_wine_env, which exports WINEPREFIX, DISPLAY and friends.

korvelo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Starts (once) an Xvfb of our own and prints its display; reuses a live one.
korvelo_xvfb() {
  local state="$1/xvfb.display" n
  if [ -f "$state" ]; then
    n=$(cat "$state")
    if [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$(cat "$1/xvfb.pid" 2>/dev/null)" 2>/dev/null; then
      echo ":$n"; return 0
    fi
  fi
  for n in $(seq 91 139); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 < /dev/null 9>&- &
    echo $! > "$1/xvfb.pid"
    for _ in $(seq 1 50); do [ -S "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    echo "$n" > "$state"
    echo ":$n"; return 0
  done
  echo "no free X display for Xvfb" >&2; return 1
}

korvelo_wine_env() {
  export WINEPREFIX="${KORVELO_WINEPREFIX:-$korvelo_root/build/windows/wineprefix}"
  export WINEDEBUG="${WINEDEBUG:--all}"
  # No Mono/Gecko install prompts, no menu entries written for the host desktop.
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
  export WINEARCH=win64
  local state="$WINEPREFIX.state"
  mkdir -p "$state"
  (
    flock 9
    if [ -z "${DISPLAY:-}" ]; then korvelo_xvfb "$state" > "$state/display.now"; else echo "$DISPLAY" > "$state/display.now"; fi
    if [ ! -f "$WINEPREFIX/.korvelo-ready" ]; then
      mkdir -p "$WINEPREFIX"
      DISPLAY=$(cat "$state/display.now") wineboot -i >/dev/null 2>&1 9>&-
      DISPLAY=$(cat "$state/display.now") wineserver -w 9>&-
      touch "$WINEPREFIX/.korvelo-ready"
    fi
    # Bring the Wine session (server, services, desktop) up here with its
    # output going nowhere: started by a test program instead, it would hold
    # that test's output pipe open, and ctest would wait for the session to end.
    DISPLAY=$(cat "$state/display.now") wineserver -p30 >/dev/null 2>&1 </dev/null 9>&- || true
    DISPLAY=$(cat "$state/display.now") wine cmd /c exit >/dev/null 2>&1 </dev/null 9>&- || true
  ) 9> "$state/lock"
  # Read under the lock too: another start may be rewriting the file right now.
  export DISPLAY
  DISPLAY=$(flock "$state/lock" cat "$state/display.now")
}
