# Runs the picture generator into WORK_DIR and checks that every file it writes is byte for byte
# the file committed at the same place under SOURCE_ROOT, and that no committed picture is left
# over that it no longer writes.
#   cmake -DTOOL=... -DART_DIR=... -DSOURCE_ROOT=... -DWORK_DIR=... -P compare_generated.cmake

cmake_minimum_required(VERSION 3.22)

foreach(var TOOL ART_DIR SOURCE_ROOT WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${TOOL}" "${ART_DIR}" "${WORK_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed (${result})")
endif()

file(GLOB_RECURSE generated RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
list(SORT generated)
set(differing "")
foreach(path IN LISTS generated)
    if(NOT EXISTS "${SOURCE_ROOT}/${path}")
        list(APPEND differing "${path} (not committed)")
        continue()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/${path}" "${SOURCE_ROOT}/${path}"
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND differing "${path}")
    endif()
endforeach()

file(GLOB committed RELATIVE "${SOURCE_ROOT}"
     "${SOURCE_ROOT}/assets/*.ico" "${SOURCE_ROOT}/assets/*.bmp" "${SOURCE_ROOT}/assets/*.gif")
file(GLOB_RECURSE committed_icons RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/data/icons/*")
foreach(path IN LISTS committed committed_icons)
    if(NOT path IN_LIST generated)
        list(APPEND differing "${path} (no longer written)")
    endif()
endforeach()

if(differing)
    list(JOIN differing "\n  " text)
    message(FATAL_ERROR "these files differ from what the generator writes; run the tarvolo_update_assets "
                        "target and review the change:\n  ${text}")
endif()
list(LENGTH generated count)
message(STATUS "all ${count} generated files match")
