# Runs the example host's include check (cmake/ExampleIncludes.cmake) on one small source a row, in FIXTURES,
# and fails unless it refuses the header of the row or lets the source through. The names of the sources have
# spaces, as the compiler's list must be read right to judge anything.
#
#   cmake -DCOMPILER=<c++ compiler> -DFIXTURES=<folder> -P ExampleIncludesTest.cmake

file(REAL_PATH "${CMAKE_CURRENT_LIST_DIR}/../../../.." project)
set(code "${project}/src/main/c")
file(REMOVE_RECURSE "${FIXTURES}")
file(WRITE "${FIXTURES}/helper.inc" "#include \"comp/alvoqim2/Log.h\"\n")
file(WRITE "${FIXTURES}/sub/deeper.h" "#include \"comp/alvoqim2/Log.h\"\n")
file(WRITE "${FIXTURES}/sub/own.h" "#pragma once\n")
file(CREATE_LINK "${code}" "${FIXTURES}/tree" SYMBOLIC)

# expect(<refused header, or "none"> <label> <source text>)
function(expect refused label text)
    set(source "${FIXTURES}/${label}.cpp")
    file(WRITE "${source}" "${text}\n")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -DSOURCE=${source} -DSTAMP=${source}.checked -DDEPFILE=${source}.d
                -P "${project}/cmake/ExampleIncludes.cmake" -- "${COMPILER}" -std=c++20 "-I${code}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \t\n]+" " " said "${output}")
    if(refused STREQUAL "none")
        set(verdict "let it through")
        if(status EQUAL 0 AND EXISTS "${source}.checked")
            return()
        endif()
    else()
        set(verdict "refuse ${refused}")
        if(NOT status EQUAL 0 AND said MATCHES "${label}\\.cpp: .* not .*${refused}")
            return()
        endif()
    endif()
    message(SEND_ERROR "${label}: the check should ${verdict}, and answered ${status}:\n${output}")
endfunction()

expect(comp/alvoqim2/Log.h "a header of the frame" [[#include "comp/alvoqim2/Log.h"]])
expect(comp/alvoqim2/Log.h "an absolute path" "#include <${code}/comp/alvoqim2/Log.h>")
expect(comp/alvoqim2/Log.h "a comment before the hash" [[/**/ #include "comp/alvoqim2/Log.h"]])
expect(comp/alvoqim2/Log.h "a comment after the hash" [[# /**/ include "comp/alvoqim2/Log.h"]])
expect(comp/alvoqim2/Log.h "the digraph" [[%:include "comp/alvoqim2/Log.h"]])
expect(comp/alvoqim2/Log.h "a file of another extension" [[#include "helper.inc"]])
expect(comp/alvoqim2/Log.h "a header in a subfolder" [[#include "sub/deeper.h"]])
expect(comp/base/Latin9.h "a path that climbs out of the API" [[#include "host/api/../../comp/base/Latin9.h"]])
expect(comp/base/Latin9.h "a symbolic link into the code" [[#include "tree/comp/base/Latin9.h"]])

expect(none "a system header" [[#include <string>]])
expect(none "a header of the API" [[#include "host/api/ResultCodes.h"]])
expect(none "a path that stays in the API" [[#include "host/api/print/../ResultCodes.h"]])
expect(none "a file of its own" [[#include "sub/own.h"]])
