#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/reference/pdf/Box.h"

namespace alvo::host {

/// A PDF of A4 pages in Helvetica, made in memory. Texts are ISO-8859-15 without control characters. A
/// failure of the PDF library throws `std::runtime_error`.
class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();

    float widthOf(std::string_view text, const Font& font) const;

    /// Watermarks lie above the backgrounds and below all else.
    void addPage(const Box& content);

    std::string getBytes();

private:
    struct Library;

    std::unique_ptr<Library> library_;
};

}  // namespace alvo::host
