# Fails when one source of the example host reads a file below src/main/c other than the host's API, and
# touches STAMP when it does not. The compiler itself lists what it reads, so comments, digraphs, absolute
# paths and files included by other files count as they do when it compiles. Every file is judged by its
# real path, so neither ".." nor a symbolic link leads out of host/api.
#
#   cmake -DSOURCE=<file.cpp> -DSTAMP=<file> -DDEPFILE=<file> -P ExampleIncludes.cmake -- <compiler> <flag>...

math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(DEFINED compile)
        list(APPEND compile "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(compile "")
    endif()
endforeach()
execute_process(COMMAND ${compile} -M -MF "${DEPFILE}" -MT "${STAMP}" "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)

# A make rule, "STAMP: file file \<newline> file", with "\ " for a space and "$$" for a dollar in a name.
file(READ "${DEPFILE}" rule)
string(FIND "${rule}" ": " colon)
math(EXPR colon "${colon} + 2")
string(SUBSTRING "${rule}" ${colon} -1 rule)
string(REPLACE "\\\n" " " rule "${rule}")
string(REPLACE "\\ " "\n" rule "${rule}")
string(REPLACE "$$" "$" rule "${rule}")
string(STRIP "${rule}" rule)
string(REGEX REPLACE "[ \t]+" ";" files "${rule}")

file(REAL_PATH "${CMAKE_CURRENT_LIST_DIR}/../src/main/c" code)
file(REAL_PATH "${code}/host/api" api)
foreach(file IN LISTS files)
    string(REPLACE "\n" " " file "${file}")
    # A name misread here would pass unjudged; as it names no file, stop instead.
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${SOURCE}: the compiler read ${file}, which cannot be found")
    endif()
    file(REAL_PATH "${file}" file)
    cmake_path(IS_PREFIX code "${file}" in_code)
    cmake_path(IS_PREFIX api "${file}" in_api)
    if(in_code AND NOT in_api)
        file(RELATIVE_PATH file "${code}" "${file}")
        list(APPEND refused "${file}")
    endif()
endforeach()
if(refused)
    list(JOIN refused ", " refused)
    message(FATAL_ERROR "${SOURCE}: of src/main/c the example host may read host/api alone, not ${refused}")
endif()
file(TOUCH "${STAMP}")
