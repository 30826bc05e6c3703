# Compresses files into a program or library at build time.

add_executable(embed_tool EXCLUDE_FROM_ALL "${CMAKE_CURRENT_LIST_DIR}/EmbedTool.cpp")
target_link_libraries(embed_tool PRIVATE ZLIB::ZLIB)

# alvo_embed(<target> <namespace>::<constant> <file> [MARKER <label>])
#
# Defines the constant, a `const alvo::EmbeddedFile` (comp/base/EmbeddedFile.h), which the code declares
# `extern`. With MARKER, the text "@(#)<label>|<packed size>|<inflated size>|<file name>" follows the stream,
# so that `what` or `strings` can tell which file a binary carries.
function(alvo_embed target constant file)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "MARKER" "")
    cmake_path(ABSOLUTE_PATH file)
    string(MAKE_C_IDENTIFIER "${constant}" stem)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp")
    add_custom_command(
        OUTPUT "${source}"
        COMMAND embed_tool "${file}" "${source}" "${constant}" ${arg_MARKER}
        DEPENDS embed_tool "${file}"
        VERBATIM)
    target_sources(${target} PRIVATE "${source}")
endfunction()
