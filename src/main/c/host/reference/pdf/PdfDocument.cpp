/*
 * Draws laid-out boxes onto the pages of a PDF held in memory by libHaru, and measures text with
 * the same fonts, so that layout and output agree. Boxes count y downwards from the top edge while
 * PDF counts upwards from the bottom, so every y is flipped when drawn. Pages are added one after
 * the other, then the bytes are fetched. Library errors are not checked call by call but once at
 * the end of each such operation.
 */
#include "host/reference/pdf/PdfDocument.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include <hpdf.h>

#include "comp/base/Concat.h"

namespace alvo::host {

namespace {

// The library gives glyph widths in thousandths of the font size.
constexpr float kUnitsPerEm = 1000;
// As a share of the font size; needed to centre a watermark by its visible height rather than its
// baseline.
constexpr float kCapitalHeight = 0.72F;
constexpr float kOutlineWidth = 0.6F;

/// How much of the page's diagonal a watermark may take.
constexpr float kWatermarkReach = 0.8F;

void drawRectangles(HPDF_Page page, const Box& content, Rectangle::Kind kind) {
    const bool filled = kind != Rectangle::Kind::Outline;
    for (const Rectangle& area : content.rectangles) {
        if (area.kind == kind) {
            (filled ? HPDF_Page_SetGrayFill : HPDF_Page_SetGrayStroke)(page, area.grey);
            // PDF places a rectangle by its lower left corner, so the height is subtracted too: y
            // 100 and height 20 give 721.89.
            HPDF_Page_Rectangle(page, area.x, kPageHeight - area.y - area.height, area.width, area.height);
            (filled ? HPDF_Page_Fill : HPDF_Page_Stroke)(page);
        }
    }
}

}  // namespace

/// The library remembers its first error, and its calls refuse null handles. So it is asked once after a run
/// of calls, and no exception has to pass through its C code.
struct PdfDocument::Library {
    // Declared before the fonts, whose initialisers use it. The fonts belong to the document and
    // are released with it.
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> document{
        HPDF_New(nullptr, nullptr), HPDF_Free};
    HPDF_Font regular = HPDF_GetFont(document.get(), "Helvetica", "ISO8859-15");
    HPDF_Font bold = HPDF_GetFont(document.get(), "Helvetica-Bold", "ISO8859-15");

    HPDF_Font faceOf(const Font& font) const { return font.bold ? bold : regular; }

    void throwOnError() const {
        if (const HPDF_STATUS error = HPDF_GetError(document.get()); error != HPDF_OK) {
            throw std::runtime_error(concat("the PDF library failed with error ", error));
        }
    }

    void draw(HPDF_Page page, const TextRun& run, float angle = 0) const {
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        // Colour and font are set only when they change, which keeps runs of like text from
        // repeating the same operators.
        if (HPDF_Page_GetGrayFill(page) != run.font.grey) {
            HPDF_Page_SetGrayFill(page, run.font.grey);
        }
        if (HPDF_Page_GetCurrentFont(page) != faceOf(run.font) ||
            HPDF_Page_GetCurrentFontSize(page) != run.font.size) {
            HPDF_Page_SetFontAndSize(page, faceOf(run.font), run.font.size);
        }
        // The matrix turns the text counterclockwise by the angle and puts the start of its
        // baseline at the run's place. With angle 0 it is a plain shift.
        HPDF_Page_SetTextMatrix(page, cosine, sine, -sine, cosine, run.x, kPageHeight - run.y);
        HPDF_Page_ShowText(page, run.text.c_str());
    }
};

PdfDocument::PdfDocument() : library_(std::make_unique<Library>()) {
    HPDF_SetCompressionMode(library_->document.get(), HPDF_COMP_TEXT);
    library_->throwOnError();
}

// Defined here because deleting the library needs its complete type, which the header does not
// have.
PdfDocument::~PdfDocument() = default;

float PdfDocument::widthOf(std::string_view text, const Font& font) const {
    const HPDF_TextWidth measured =
        HPDF_Font_TextWidth(library_->faceOf(font), reinterpret_cast<const HPDF_BYTE*>(text.data()),
                            static_cast<HPDF_UINT>(text.size()));
    // A text 5000 units wide measures 45 points at size 9.
    return static_cast<float>(measured.width) * font.size / kUnitsPerEm;
}

void PdfDocument::addPage(const Box& content) {
    const HPDF_Page page = HPDF_AddPage(library_->document.get());
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Page_SetLineWidth(page, kOutlineWidth);
    // Later drawing covers earlier, so this order decides what lies on top. Rectangles stay
    // outside the text block, as PDF allows no paths within one.
    drawRectangles(page, content, Rectangle::Kind::Background);

    HPDF_Page_BeginText(page);
    // The angle of the diagonal that rises from the lower left corner, about 55 degrees.
    const float angle = std::atan2(kPageHeight, kPageWidth);
    const float reach = kWatermarkReach * std::hypot(kPageHeight, kPageWidth);
    for (TextRun run : content.watermarks) {
        // Only ever shrinks: a text twice as wide as the reach gets half its size, while one that
        // fits has the factor 1. The widths below must be measured after this.
        run.font.size *= reach / std::max(reach, widthOf(run.text, run.font));
        const float halfWidth = widthOf(run.text, run.font) / 2;
        const float halfHeight = kCapitalHeight * run.font.size / 2;
        // Steps back from the page's centre by half the text's width along the slope and half a
        // capital's height across it. As y runs downwards here, its signs differ from those of x.
        run.x = kPageWidth / 2 - halfWidth * std::cos(angle) + halfHeight * std::sin(angle);
        run.y = kPageHeight / 2 + halfWidth * std::sin(angle) + halfHeight * std::cos(angle);
        library_->draw(page, run, angle);
    }
    for (const TextRun& run : content.texts) {
        library_->draw(page, run);
    }
    HPDF_Page_EndText(page);

    drawRectangles(page, content, Rectangle::Kind::Rule);
    drawRectangles(page, content, Rectangle::Kind::Outline);
    library_->throwOnError();
}

std::string PdfDocument::getBytes() {
    const HPDF_Doc document = library_->document.get();
    HPDF_SaveToStream(document);
    HPDF_UINT32 size = HPDF_GetStreamSize(document);
    std::string bytes(size, '\0');
    HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    // Checked before returning, so a failed save or read never passes for a finished document.
    library_->throwOnError();
    return bytes;
}

}  // namespace alvo::host
