# The Debian packages the project builds and tests with. Source it and call
# korvelo_install_packages: it installs the missing ones (apt-get, as root).
korvelo_packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  googletest libbenchmark-dev
  g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64
  wine wine64 fonts-wine fonts-liberation xvfb xauth x11-apps xdotool imagemagick
  dpkg-dev tcl liblnk-utils
)

# How long apt-get waits while another apt or dpkg holds the package
# manager's lock (an unattended upgrade just after boot, say).
korvelo_apt_lock_seconds=900

# apt-get "$@" as root. apt's own lock timeout covers installing but not
# `update` (the lists lock), so a run that found a lock held is tried again
# until the wait is over; the first such run says what it waits for.
korvelo_apt_get() {
  local sudo="" errors rc said="" deadline=$((SECONDS + korvelo_apt_lock_seconds))
  local held='Could not get lock|Unable to acquire the dpkg frontend lock'
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  errors=$(mktemp)
  while :; do
    rc=0
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=10 "$@" < /dev/null 2> "$errors" || rc=$?
    if [ "$rc" -eq 0 ] || [ "$SECONDS" -ge "$deadline" ] || ! grep -Eq "$held" "$errors"; then
      break
    fi
    if [ -z "$said" ]; then
      echo "Waiting up to $((korvelo_apt_lock_seconds / 60)) min for another apt or dpkg to finish:" \
        "$(grep -Em1 "$held" "$errors" | sed 's/^E: //')"
      said=yes
    fi
    sleep 2
  done
  cat "$errors" >&2
  rm -f "$errors"
  return "$rc"
}

korvelo_install_packages() {
  local missing=() p
  for p in "${korvelo_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  korvelo_apt_get update -qq
  korvelo_apt_get install -y -qq --no-install-recommends "${missing[@]}"
}
