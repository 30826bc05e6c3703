#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace noktrarules_27_0 {

class MetaFeld;

/// Owns the fields of a data type and finds each with one hash look-up. A miss is null.
///
/// Of two fields with the same path or unique name the later one is found, but with the limits of the earlier
/// one; of two with the same number the earlier one is found.
class FeldVerzeichnis {
public:
    struct Grenzen {
        std::int32_t maxUsb = kNichtVorhanden;
        std::int32_t maxZeile = 0;
    };

    /// With `feldnamenEindeutig` a unique name stays tied to the first path it came with.
    explicit FeldVerzeichnis(bool feldnamenEindeutig);
    ~FeldVerzeichnis();

    const MetaFeld& fuegeHinzu(std::unique_ptr<MetaFeld> neu, Grenzen grenzen);

    /// In the order in which they were added, the replaced ones too.
    const std::vector<std::unique_ptr<const MetaFeld>>& getFelder() const { return felder_; }

    const MetaFeld* sucheNachId(std::int32_t id) const;
    const MetaFeld* sucheNachPfad(std::string_view pfad) const;
    const MetaFeld* sucheNachUniqueName(std::string_view uniqueName) const;

    /// A text that starts with "/" is a path.
    const MetaFeld* sucheNachNameOderPfad(std::string_view nameOderPfad) const;

    /// By unique name; by way of its path when the data type declares its field names unique.
    const MetaFeld* sucheEindeutig(std::string_view uniqueName) const;

    /// The defaults for an unknown field.
    Grenzen getGrenzen(std::string_view uniqueName) const;

private:
    struct Eintrag {
        const MetaFeld* feld = nullptr;
        const MetaFeld* const* unterErstemPfad = nullptr;  ///< The entry of `nachPfad_`.
        Grenzen grenzen;
    };

    const Eintrag& getEintrag(std::string_view uniqueName) const;

    bool feldnamenEindeutig_;
    std::vector<std::unique_ptr<const MetaFeld>> felder_;

    // The keys are views of the fields' own texts.
    std::unordered_map<std::string_view, const MetaFeld*> nachPfad_;
    std::unordered_map<std::string_view, Eintrag> nachUniqueName_;
    std::unordered_map<std::int32_t, const MetaFeld*> nachId_;
};

}  // namespace noktrarules_27_0
