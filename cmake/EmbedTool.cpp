// Writes the C++ source that defines one alvo::EmbeddedFile. See Embed.cmake.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

// Sizes the buffer first and then reads it in one go, so a file that yields fewer bytes than its
// size counts as an error. A missing file already throws in `file_size`.
std::string readFile(const std::filesystem::path& path) {
    std::string content(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content;
}

std::string pack(const std::string& content) {
    // The worst case for this input. `compress2` takes `size` as the room available and sets it to
    // the bytes written, which is why the string is cut afterwards.
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(content.data()), content.size(),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib failed");
    }
    packed.resize(size);
    return packed;
}

void embed(const std::filesystem::path& input, const std::string& output, const std::string& constant,
           const std::string& label) {
    const std::string content = readFile(input);
    std::string data = pack(content);
    // Taken before the marker is appended: the constant gives the length of the zlib stream and
    // that of the whole array separately.
    const std::size_t packedSize = data.size();
    if (!label.empty()) {
        // Label "X", 300 packed and 1000 plain bytes of a.xsl append "@(#)X|300|1000|a.xsl" and a
        // zero byte, which ends the marker as a C string.
        data += "@(#)" + label + '|' + std::to_string(packedSize) + '|' + std::to_string(content.size()) +
                '|' + input.filename().string() + '\0';
    }

    constexpr std::size_t kBytesPerLine = 24;
    // The last "::" parts namespace and name: "a::b::kFile" opens namespace a::b and defines
    // kFile. The constant must therefore be qualified.
    const std::size_t scopeEnd = constant.rfind("::");
    std::ofstream source(output);
    source << "// Generated from " << input.filename().string() << ".\n"
           << "#include \"comp/base/EmbeddedFile.h\"\n\n"
           << "namespace " << constant.substr(0, scopeEnd) << " {\n\n"
           << "static const unsigned char kData[] = {";
    for (std::size_t i = 0; i < data.size(); ++i) {
        // By way of `unsigned char`, so that bytes from 128 up are not printed as negative
        // numbers; `int` makes the stream write a number instead of a character.
        source << (i % kBytesPerLine == 0 ? "\n" : "") << int{static_cast<unsigned char>(data[i])} << ',';
    }
    // Without `extern` a const at namespace scope would have internal linkage, and other sources
    // could not link to it.
    source << "\n};\n\n"
           << "extern const alvo::EmbeddedFile " << constant.substr(scopeEnd + 2) << "{kData, " << packedSize
           << ", " << content.size() << ", " << data.size() << "};\n\n}\n";
    // Flushing brings a late write error to light here; a file that could not be opened fails here
    // too.
    if (!source.flush()) {
        throw std::runtime_error("cannot write " + output);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4 && argc != 5) {
            throw std::runtime_error("usage: embed_tool INPUT OUTPUT NAMESPACE::CONSTANT [MARKER_LABEL]");
        }
        // Without a fourth argument the label is empty and no marker is written. Errors from the
        // steps below arrive here as exceptions and become exit status 1.
        embed(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : "");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "embed_tool: " << error.what() << '\n';
        return 1;
    }
}
