# Shared by the scripts that build. Source it and call it from the tree's root.
#   korvelo_configure PRESET   configures build/PRESET; its first configure is
#                              silent for a while, so it says so first.
korvelo_configure() {
  [ -f "build/$1/CMakeCache.txt" ] || echo "First configure of $1 (about 20 s)"
  cmake --preset "$1" > /dev/null
}
