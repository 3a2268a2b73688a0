# Signals: a run that ends everything it started, and wrappers that pass on
# what ended their program. Source it.
#
#   korvelo_stop_on_signals SCRIPT [ARGS...]   for a script of long phases
#       (scripts/test), called with its own path and arguments. Every process
#       it starts from then on carries a variable of its own in its
#       environment, also when it moves away from the script (Wine's processes,
#       Xvfb). On INT, TERM or HUP the script says so, ends them all (TERM, then
#       KILL for what is left after 2 s) and exits 128 + the signal's number,
#       130 for Ctrl-C, after its EXIT trap. A shell without job control starts
#       a background command with INT ignored, and a script cannot trap a
#       signal that was ignored when it started: it then starts itself again
#       with INT as usual.
#   korvelo_phase COMMAND [ARGS...]   runs one phase and waits for it. It runs
#       in the background: a shell runs a trap only once its foreground command
#       has ended, and a phase may run for minutes. korvelo_doing names the
#       phase in the message.
#
#   korvelo_note_signals   for a wrapper that runs one program in the
#       foreground (ctest runs them): INT, TERM and HUP are noted, and the
#       program, which has the signal too, ends by itself.
#   korvelo_pass_signal    once the program has ended: ends the wrapper by the
#       signal noted, if any, so whoever runs it sees that a signal ended it.
#       Wine's programs end with exit code 0 on Ctrl-C.

korvelo_doing=""

korvelo_stop_on_signals() {
  if [ "$(trap -p INT)" = "trap -- '' SIGINT" ]; then
    exec env --default-signal=INT bash "$@"
  fi
  korvelo_run_mark="KORVELO_RUN_$$_$RANDOM"
  export "$korvelo_run_mark=1"
  local signal
  for signal in INT TERM HUP; do
    # shellcheck disable=SC2064
    trap "korvelo_stop $signal" "$signal"
  done
}

korvelo_phase() {
  "$@" &
  wait $!
}

# The processes that carry this run's variable, but this shell and the
# subshell that lists them (the scan's own grep is gone by then).
korvelo_marked() {
  local file pid
  for file in $(grep -lzx -- "$korvelo_run_mark=1" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] && [ -e "/proc/$pid" ] && echo "$pid"
  done
}

korvelo_stop() {
  trap '' INT TERM HUP
  echo "Interrupted${korvelo_doing:+ during: $korvelo_doing}. Ending every process this run started." >&2
  local round pids signal=TERM
  for round in $(seq 1 30); do
    pids=$(korvelo_marked)
    [ -n "$pids" ] || break
    [ "$round" -le 20 ] || signal=KILL
    # shellcheck disable=SC2086
    kill -s "$signal" $pids 2>/dev/null || true
    sleep 0.1
  done
  exit $((128 + $(kill -l "$1")))
}

korvelo_note_signals() {
  korvelo_signal=""
  local signal
  for signal in INT TERM HUP; do
    # shellcheck disable=SC2064
    trap "korvelo_signal=$signal" "$signal"
  done
}

korvelo_pass_signal() {
  [ -n "$korvelo_signal" ] || return 0
  trap - "$korvelo_signal"
  kill -s "$korvelo_signal" "$$"
}
