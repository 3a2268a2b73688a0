# Fails unless the program FILE imports at its start exactly the DLLs that its
# window needs before it shows; any other DLL is delay-loaded, since each one
# loaded at the start delays the window.
#   cmake -DOBJDUMP=... -DFILE=... -P check_imports.cmake
set(expected COMCTL32.dll GDI32.dll KERNEL32.dll msvcrt.dll USER32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${FILE} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(FIND "${dump}" "The Import Tables" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${FILE}: no import table")
endif()
string(SUBSTRING "${dump}" ${start} -1 imports)
string(FIND "${imports}" "\nThe " end)  # the next table of the dump
string(SUBSTRING "${imports}" 0 ${end} imports)
string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${imports}")
list(TRANSFORM names REPLACE "DLL Name: " "")
list(SORT names CASE INSENSITIVE)
list(SORT expected CASE INSENSITIVE)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "${FILE} imports at its start: ${names}\nexpected: ${expected}")
endif()
message(STATUS "imports at start: ${names}")
