#include "support/PdfReading.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "comp/base/Latin9.h"

namespace support {
namespace {

std::string outputOf(const Sandbox& sandbox, const std::vector<std::string>& command) {
    const ProgramResult result = sandbox.run(command);
    if (result.status != 0) {
        throw std::runtime_error(command.front() + ": " + result.out + result.err);
    }
    return result.out;
}

}  // namespace

std::string pdfText(const Sandbox& sandbox, const std::string& name) {
    outputOf(sandbox, {"qpdf", "--check", name});
    std::istringstream words(outputOf(sandbox, {"pdftotext", "-raw", "-enc", "UTF-8", name, "-"}));
    std::string text;
    for (std::string word; words >> word;) {
        text += text.empty() ? "" : " ";
        for (std::string_view rest = word; !rest.empty();) {
            text += alvo::latin9::takeFromUtf8(rest).value_or('?');
        }
    }
    return text;
}

std::vector<PdfWord> pdfWords(const Sandbox& sandbox, const std::string& name) {
    std::istringstream lines(outputOf(sandbox, {"pdftotext", "-bbox", "-nodiag", name, "-"}));
    std::vector<PdfWord> words;
    PdfWord word{};
    for (std::string line; std::getline(lines, line);) {
        word.page += line.find("<page ") != std::string::npos ? 1 : 0;
        if (std::sscanf(line.c_str(), R"( <word xMin="%lf" yMin="%lf" xMax="%lf" yMax="%lf")", &word.left,
                        &word.top, &word.right, &word.bottom) == 4) {
            const std::size_t start = line.find('>') + 1;
            word.text = line.substr(start, line.rfind('<') - start);
            words.push_back(word);
        }
    }
    return words;
}

}  // namespace support
