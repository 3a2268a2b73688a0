# Shared by the script tests: the tree's root, and a failure that names the
# case and goes on with the next one; the test fails at its end.
korvelo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
failures=0

# fail CASE WHAT...
fail() {
  local what=$1
  shift
  echo "FAILED: $what: $*"
  failures=$((failures + 1))
}

# The test's end: the number of failures decides.
finish() {
  [ "$failures" -eq 0 ] && echo "all cases passed" || echo "$failures failed"
  [ "$failures" -eq 0 ]
}

# A process that still runs (a zombie has ended).
alive() {
  [ -e "/proc/$1" ] && ! grep -q '^[0-9]* (.*) Z ' "/proc/$1/stat" 2>/dev/null
}

# Waits up to SECONDS for FILE to exist: wait_for_file FILE SECONDS
wait_for_file() {
  local deadline=$((SECONDS + $2))
  until [ -e "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
