# Prints the size of a built file beside its goal:
#   cmake -DFILE=path -DGOAL_KIB=n -P print_size.cmake
file(SIZE "${FILE}" size)
math(EXPR tenths "(${size} * 10 + 1023) / 1024")  # KiB to one decimal, rounded up
math(EXPR whole "${tenths} / 10")
math(EXPR tenth "${tenths} % 10")
get_filename_component(name "${FILE}" NAME)
message(STATUS "${name}: ${size} bytes (${whole}.${tenth} KiB, goal: at most ${GOAL_KIB} KiB)")
