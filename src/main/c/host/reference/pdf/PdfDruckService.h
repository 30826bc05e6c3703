#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/api/IDruckService.h"
#include "host/reference/pdf/ClassRegistry.h"
#include "host/reference/pdf/Template.h"

namespace alvo::host {

/// Prints payload blocks as PDF files. It holds objects of the plug-in, and must be gone before that is
/// unloaded.
class PdfDruckService : public plugin2::iface::IDruckService {
public:
    /// A failure is one line in the log and leaves an existing file as it was. The code is
    /// `kPdfNichtSchreibbar` for a file that is locked, not writable or no regular one, and otherwise
    /// `kAllgemeinerFehler`.
    int drucke(plugin2::iface::IVorgang& vorgang, const plugin2::iface::IPrintDaten& daten,
               const std::string& seitenbeschreibung, bool mehrereBloecke, int optionen) override;

    plugin2::iface::IDruckklassenRegistrierung& getRegistrierung() override { return classes_; }

    const std::vector<std::string>& getWrittenFiles() const { return writtenFiles_; }

private:
    const Template& templateOf(const std::string& text);

    ClassRegistry classes_;
    /// The blocks of a call all bring the same template.
    std::string templateText_;
    std::optional<Template> template_;
    std::vector<std::string> writtenFiles_;
};

}  // namespace alvo::host
