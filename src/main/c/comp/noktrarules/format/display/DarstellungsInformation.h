#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "comp/noktrarules/format/display/DatumsDarstellung.h"

namespace noktrarules_27_0 {

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the values of a delivery differ from their internal form: decimal separator, words for yes and no,
/// layout of dates.
///
/// A caller fills a *raw* object with `setWert`. The runtime builds an *evaluated* one from it; only that
/// one answers the typed questions according to the settings.
class DarstellungsInformation {
public:
    // The keys.
    static constexpr std::string_view kDezimalTrenner = "DezimalTrenner";
    static constexpr std::string_view kWertWahr = "WertWahr";
    static constexpr std::string_view kWertFalsch = "WertFalsch";
    static constexpr std::string_view kDatumTrenner = "DatumTrenner";
    static constexpr std::string_view kDatumBereichTrenner = "DatumBereichTrenner";
    static constexpr std::string_view kDatumNullenOptional = "DatumNullenOptional";
    static constexpr std::string_view kDatumReihenfolge = "DatumReihenfolge";
    static constexpr std::string_view kKonvertiereEnumerationen = "KonvertiereEnumerationen";
    static constexpr std::string_view kKonvertiereSteuernummer = "KonvertiereSteuernummer";

    /// The value of a key that is not set. Setting it is the same as leaving the key out.
    static constexpr std::string_view kNichtGesetzt = "null";

    /// The only value that sets a flag.
    static constexpr std::string_view kJa = "j";

    /// Values by (key, field name). Only those with an empty field name take effect.
    using RohWerte = std::map<std::pair<std::string, std::string>, std::string>;

    DarstellungsInformation() = default;

    /// Evaluates raw settings; `vzJahr` completes dates without a year. Throws
    /// `UngueltigeDarstellungsInformationException`.
    DarstellungsInformation(char standardDezimalTrenner, const DarstellungsInformation& roh, int vzJahr);

    /// An empty key throws `std::runtime_error`; an unknown one fails only at evaluation.
    void setWert(std::string_view schluessel, std::string_view feldName, std::string_view wert);
    void setWert(std::string_view schluessel, std::string_view wert) { setWert(schluessel, "", wert); }

    std::string getWert(std::string_view schluessel) const;
    const RohWerte& getRohWerte() const { return rohWerte_; }

    /// `kNichtGesetzt` when the delivery uses the field's own words.
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }

    /// The word in force for a field whose own word is `intern`, to which the answer may refer.
    std::string_view getWertWahrOder(std::string_view intern) const {
        return wertWahr_ == kNichtGesetzt ? intern : wertWahr_;
    }
    std::string_view getWertFalschOder(std::string_view intern) const {
        return wertFalsch_ == kNichtGesetzt ? intern : wertFalsch_;
    }

    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    /// The delivery's separator if it names one, else the data type's.
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    bool isDezimalKomma() const { return dezimalTrenner_ != '.'; }

    // Dates. `format` and `trenner` are the field's internal date format and range separator.

    std::string getDarstellungsFormat(const std::string& format) const;
    std::string getDatumBereichTrenner(const std::string& trenner) const;

    /// Whether a day and a month may be written as "1.2.". Takes the display format as well.
    bool erlaubtAbschliessendenPunkt(const std::string& format) const;

    int getMinLaengeDatum(const std::string& format) const;
    int getMaxLaengeDatum(const std::string& format) const;
    int getMinLaengeDatumBereich(const std::string& format, const std::string& trenner) const;
    int getMaxLaengeDatumBereich(const std::string& format, const std::string& trenner) const;

    /// For values that passed the formal check; others fare as in `parseDatum`. Without any setting the value
    /// comes back as it is.
    std::string konvertiereDatumNachIntern(const std::string& wert, const std::string& format,
                                           bool teilbekannt) const;
    std::string konvertiereDatumNachDarstellung(const std::string& wert, const std::string& format,
                                                bool teilbekannt) const;
    std::string konvertiereDatumBereichNachIntern(const std::string& wert, const std::string& format,
                                                  const std::string& trenner, std::int32_t bereichsArt) const;
    std::string konvertiereDatumBereichNachDarstellung(const std::string& wert, const std::string& format,
                                                       const std::string& trenner,
                                                       std::int32_t bereichsArt) const;

private:
    void pruefeSchluessel() const;
    void liesDezimalTrenner();

    RohWerte rohWerte_;
    DatumsDarstellung datum_;
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool dezimalTrennerGesetzt_ = false;
    std::string wertWahr_{kNichtGesetzt};
    std::string wertFalsch_{kNichtGesetzt};
    char standardDezimalTrenner_ = '.';
    char dezimalTrenner_ = '.';
};

}  // namespace noktrarules_27_0
