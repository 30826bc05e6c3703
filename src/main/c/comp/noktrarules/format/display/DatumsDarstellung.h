#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comp/noktrarules/values/basic/Datumsbestandteil.h"

namespace noktrarules_27_0 {

class DarstellungsInformation;

/// How a delivery writes dates. It carries out the date operations of `DarstellungsInformation`, which
/// documents them.
class DatumsDarstellung {
public:
    enum class Richtung { NachIntern, NachDarstellung };

    DatumsDarstellung() = default;

    /// Reads raw settings. Throws `UngueltigeDarstellungsInformationException`.
    DatumsDarstellung(const DarstellungsInformation& roh, int vzJahr);

    std::string getDarstellungsFormat(const std::string& format) const;
    std::string getDatumBereichTrenner(const std::string& trenner) const;
    bool erlaubtAbschliessendenPunkt(const std::string& format) const;
    int getMinLaengeDatum(const std::string& format) const;
    int getMaxLaengeDatum(const std::string& format) const;

    std::string konvertiereDatum(Richtung richtung, const std::string& wert, const std::string& format,
                                 bool teilbekannt) const;
    std::string konvertiereDatumBereich(Richtung richtung, const std::string& wert, const std::string& format,
                                        const std::string& trenner, std::int32_t bereichsArt) const;

private:
    struct Schreibweise {
        std::string format;
        std::string bereichTrenner;
    };

    void pruefeTrenner() const;

    /// The form to read and the form to write.
    std::pair<Schreibweise, Schreibweise> getSchreibweisen(Richtung richtung,
                                                           const Schreibweise& intern) const;

    // These three are given together or not at all.
    std::optional<std::string> datumTrenner_;
    std::optional<std::string> datumBereichTrenner_;
    std::vector<Datumsbestandteil> reihenfolge_;

    bool nullenOptional_ = false;
    int vzJahr_ = 0;
};

}  // namespace noktrarules_27_0
