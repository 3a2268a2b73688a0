# Delay-loaded system DLLs for the Windows build. korvelo_delay_import(NAME)
# makes the target korvelo_delay_NAME: an import library of NAME.dll in which
# every function loads the DLL at its first call (the delay-load helper of
# MinGW-w64's runtime), made with dlltool from the names that MinGW-w64's own
# import library exports. Linked in place of that library, the DLL costs the
# program's start nothing until something calls into it.
function(korvelo_delay_import name)
  find_library(import_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
  set(dir ${CMAKE_BINARY_DIR}/delayload)
  set(def ${dir}/${name}.def)
  set(lib ${dir}/lib${name}_delay.a)
  add_custom_command(
    OUTPUT ${lib}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DIMPORT_LIBRARY=${import_${name}} -DDLL=${name}.dll -DDEF=${def}
            -P ${PROJECT_SOURCE_DIR}/cmake/delayload_def.cmake
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${name}.dll --output-delaylib ${lib}
    DEPENDS ${import_${name}} ${PROJECT_SOURCE_DIR}/cmake/delayload_def.cmake
    VERBATIM)
  add_custom_target(korvelo_delay_${name}_library DEPENDS ${lib})
  add_library(korvelo_delay_${name} STATIC IMPORTED GLOBAL)
  set_target_properties(korvelo_delay_${name} PROPERTIES IMPORTED_LOCATION ${lib})
  add_dependencies(korvelo_delay_${name} korvelo_delay_${name}_library)
endfunction()
