# A script's usage line. Source it and call korvelo_usage before the script
# does anything:
#   korvelo_usage "USAGE" MIN MAX [ARG...]
# --help or -h prints "usage: USAGE" and exits 0. An argument that begins with
# "-", or fewer than MIN or more than MAX arguments, prints it on standard
# error and exits 2, as korvelo_usage_error does for an argument that the
# script itself finds wrong. A script that passes the rest of its arguments on
# (a program's own options) hands only its own ones to korvelo_usage.
korvelo_usage_line=""

korvelo_usage() {
  korvelo_usage_line="usage: $1"
  local min=$2 max=$3 arg
  shift 3
  for arg; do
    case $arg in
      --help | -h) echo "$korvelo_usage_line"; exit 0 ;;
      -*) korvelo_usage_error ;;
    esac
  done
  [ $# -ge "$min" ] && [ $# -le "$max" ] || korvelo_usage_error
}

korvelo_usage_error() {
  echo "$korvelo_usage_line" >&2
  exit 2
}
