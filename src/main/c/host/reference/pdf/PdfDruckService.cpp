/*
 * Prints one payload block to a PDF file. The document is rendered completely in memory before the
 * target is looked at, so a template or layout failure leaves the disk untouched. Failures are
 * logged and turned into result codes, and only names of files that were written are remembered.
 * The parsed template and the registered classes live on between calls.
 */
#include "host/reference/pdf/PdfDruckService.h"

#include <filesystem>

#include "comp/base/Concat.h"
#include "comp/base/Posix.h"
#include "host/api/IVorgang.h"
#include "host/api/ResultCodes.h"
#include "host/reference/Files.h"
#include "host/reference/Log.h"
#include "host/reference/pdf/Rendering.h"

namespace alvo::host {

namespace {

using namespace plugin2::iface;
namespace fs = std::filesystem;

/// Answers why the file was not written, and nothing when it was. Renaming alone would replace a locked or
/// read-only file, a device or a link without complaint.
std::optional<std::string_view> save(const std::string& name, std::string_view bytes) {
    std::error_code error;
    fs::path target = name;
    // Does not follow a link, so one that points nowhere still counts as existing and is examined
    // below.
    const fs::file_status status = fs::symlink_status(target, error);
    if (error == std::errc::filename_too_long) {
        return "its name is too long";
    }
    if (fs::exists(status)) {
        // Resolving a link lets the file behind it be replaced while the link stays. If that fails
        // the path comes back empty, and the next check turns it down.
        target = fs::canonical(target, error);
        if (!fs::is_regular_file(target, error)) {
            return "it is not a regular file";
        }
        if (!posix::canOpenExclusively(target)) {
            return "it is locked or read-only";
        }
    }
    if (!writeFileAtomically(target, bytes)) {
        return "its folder is missing, read-only or full";
    }
    return std::nullopt;
}

}  // namespace

int PdfDruckService::drucke(IVorgang& vorgang, const IPrintDaten& daten,
                            const std::string& seitenbeschreibung, bool /*mehrereBloecke*/,
                            int /*optionen*/) {
    const bool preview = vorgang.getVorgangsParameter().istVorschau();
    std::string bytes;
    try {
        bytes = renderPdf(templateOf(seitenbeschreibung), classes_, daten,
                          preview ? print2::kPrintModePreview : print2::kPrintModeLive);
    } catch (const std::runtime_error& error) {
        Log::instance().write(error.what(), Level::Error);
        return kAllgemeinerFehler;
    }

    const std::string name = daten.getDateiname();
    // A value here means failure: save answers the obstacle, and nothing on success.
    if (const auto obstacle = save(name, bytes)) {
        Log::instance().write(concat("cannot write ", name, ": ", *obstacle), Level::Error);
        return kPdfNichtSchreibbar;
    }
    writtenFiles_.push_back(name);
    return kOk;
}

// The reference holds until a call with a different text replaces the template.
const Template& PdfDruckService::templateOf(const std::string& text) {
    if (!template_ || text != templateText_) {
        templateText_ = text;
        // If parsing throws, the optional is left empty, so the next call parses again even for
        // the same text and never gets the previous template.
        template_.emplace(text);
    }
    return *template_;
}

}  // namespace alvo::host
