# Writes the module-definition file DEF for DLL: every function that the
# import library IMPORT_LIBRARY exports (data exports cannot be delay-loaded
# and are left out).
#   cmake -DNM=... -DIMPORT_LIBRARY=... -DDLL=... -DDEF=... -P delayload_def.cmake
execute_process(COMMAND ${NM} --defined-only ${IMPORT_LIBRARY} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL " I __imp_[^\r\n]+" imports "${symbols}")
set(text "LIBRARY ${DLL}\nEXPORTS\n")
foreach(import IN LISTS imports)
  string(REPLACE " I __imp_" "" function "${import}")
  # A function has its call stub (a T symbol) beside the import address.
  string(FIND "${symbols}" " T ${function}\n" stub)
  if(NOT stub EQUAL -1)
    string(APPEND text "  ${function}\n")
  endif()
endforeach()
file(WRITE ${DEF} "${text}")
