# Shared by the scripts that run Windows programs: quiet Wine, a display, and
# a private Wine prefix inside the build folder (never ~/.wine): one for the
# tests and one for scripts/run, so that neither ends nor changes the other's.
# Source it.
#   korvelo_wine_env [--user-display]  exports WINEPREFIX, DISPLAY and friends;
#       DISPLAY is an Xvfb of our own, whatever DISPLAY was, so tests and
#       pictures never touch the user's screen, and the prefix is the tests'
#       (build/windows/test-wineprefix, or KORVELO_WINEPREFIX);
#       --user-display keeps the caller's DISPLAY and takes scripts/run's
#       prefix (build/windows/run-wineprefix).
#   korvelo_wine_up    succeeds while our Xvfb runs.
#   korvelo_wine_end   ends the prefix's Wine processes and its wineserver,
#       then our Xvfb. A script that found no Xvfb up calls it on exit.

korvelo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# korvelo_wine_vars [PREFIX]: the tests' prefix unless another is named.
korvelo_wine_vars() {
  export WINEPREFIX="${1:-${KORVELO_WINEPREFIX:-$korvelo_root/build/windows/test-wineprefix}}"
  export WINEDEBUG="${WINEDEBUG:--all}"
  # No Mono/Gecko install prompts, no menu entries written for the host desktop.
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
  export WINEARCH=win64
  korvelo_wine_state="$WINEPREFIX.state"
  mkdir -p "$korvelo_wine_state"
}

korvelo_wine_up() {
  korvelo_wine_vars
  local n pid
  n=$(cat "$korvelo_wine_state/xvfb.display" 2>/dev/null) &&
    pid=$(cat "$korvelo_wine_state/xvfb.pid" 2>/dev/null) &&
    [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$pid" 2>/dev/null
}

# Starts (once) our Xvfb and prints its display; reuses a live one.
korvelo_xvfb() {
  local n
  if korvelo_wine_up; then
    echo ":$(cat "$korvelo_wine_state/xvfb.display")"; return 0
  fi
  for n in $(seq 91 139); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 < /dev/null 9>&- &
    echo $! > "$korvelo_wine_state/xvfb.pid"
    for _ in $(seq 1 50); do [ -S "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    echo "$n" > "$korvelo_wine_state/xvfb.display"
    echo ":$n"; return 0
  done
  echo "no free X display for Xvfb" >&2; return 1
}

korvelo_wine_env() {
  local own=yes prefix=""
  if [ "${1:-}" = --user-display ]; then
    own=""
    prefix=$korvelo_root/build/windows/run-wineprefix
  fi
  korvelo_wine_vars "$prefix"
  (
    flock 9
    local display=${DISPLAY:-}
    if [ -n "$own" ]; then
      display=$(korvelo_xvfb)
      echo "$display" > "$korvelo_wine_state/display.now"
    fi
    if [ ! -f "$WINEPREFIX/.korvelo-ready" ]; then
      echo "Creating the Wine prefix $WINEPREFIX (once; about 20 s)" >&2
      mkdir -p "$WINEPREFIX"
      DISPLAY=$display wineboot -i >/dev/null 2>&1 9>&-
      DISPLAY=$display wineserver -w 9>&-
      touch "$WINEPREFIX/.korvelo-ready"
    fi
    # Debian's Wine looks for its own fonts through a path it cannot open, so
    # the title-bar buttons, drawn with Marlett, came out as the letters
    # "0 1 r". Marlett goes where Windows keeps its fonts. Wine's Tahoma stays
    # out: it lacks letters of the Macedonian and Serbian alphabets (ј, љ, њ),
    # which the fonts Wine takes from the system have.
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    [ -f "$fonts/marlett.ttf" ] || cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
    # Wine links the user's Desktop, Documents and the like to the host's home
    # folder; they become folders of the prefix, so that a shortcut a test
    # saves on the Desktop stays in the prefix and no two trees share one.
    local folder
    for folder in "$WINEPREFIX"/drive_c/users/*/*; do
      [ -L "$folder" ] && rm "$folder" && mkdir "$folder"
    done
    # Bring the Wine session (server, services, desktop) up here with its
    # output going nowhere: started by a test program instead, it would hold
    # that test's output pipe open, and ctest would wait for the session to end.
    DISPLAY=$display wineserver -p30 >/dev/null 2>&1 </dev/null 9>&- || true
    DISPLAY=$display wine cmd /c exit >/dev/null 2>&1 </dev/null 9>&- || true
  ) 9> "$korvelo_wine_state/lock"
  if [ -n "$own" ]; then
    # Read under the lock too: another start may be rewriting the file right now.
    export DISPLAY
    DISPLAY=$(flock "$korvelo_wine_state/lock" cat "$korvelo_wine_state/display.now")
  fi
}

korvelo_wine_end() {
  korvelo_wine_vars
  (
    flock 9
    if [ -f "$WINEPREFIX/.korvelo-ready" ]; then
      wineserver -k >/dev/null 2>&1 9>&- || true
      wineserver -w >/dev/null 2>&1 9>&- || true
    fi
    local pid
    pid=$(cat "$korvelo_wine_state/xvfb.pid" 2>/dev/null) || pid=""
    # Only our Xvfb: the process id may belong to another program by now.
    if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$korvelo_wine_state/xvfb.pid" "$korvelo_wine_state/xvfb.display" "$korvelo_wine_state/display.now"
  ) 9> "$korvelo_wine_state/lock"
}
