#pragma once

#include <string>
#include <vector>

#include "support/Sandbox.h"

namespace support {

/// In points from the top left corner of its page.
struct PdfWord {
    std::string text;
    int page;
    double left;
    double top;
    double right;
    double bottom;
};

/// The text of a PDF in the sandbox, in ISO-8859-15 and in the order of printing, with one blank for any
/// white space. Throws `std::runtime_error` for a file that `qpdf --check` finds fault with.
std::string pdfText(const Sandbox& sandbox, const std::string& name);

/// The words that are not set diagonally, in UTF-8 with XML's escapes.
std::vector<PdfWord> pdfWords(const Sandbox& sandbox, const std::string& name);

}  // namespace support
