#pragma once

#include <map>
#include <string>
#include <string_view>

namespace support {

inline constexpr char kSteuernummer[] = "9181081508155";
inline constexpr char kHerstellerId[] = "74931";

inline constexpr char kVoranmeldung[] = "Umsatzsteuervoranmeldung";
inline constexpr char kDauerfrist[] = "Dauerfristverlaengerung";
inline constexpr char kSondervorauszahlung[] = "Umsatzsteuersondervorauszahlung";

/// Builds the XML of a payload: `gueltig().ohne("Kz35").mit("Kz36", "19.00").xml()`.
///
/// A field is named by its element, with its container in front unless that is the payload's own kind of
/// filing: "Kz35", "Berater/Name", "DatenLieferant/Ort", "Dauerfristverlaengerung/Jahr", "Erstellungsdatum".
/// Any element name will do, known to the return or not.
class Anmeldung {
public:
    /// No field at all.
    explicit Anmeldung(std::string steuerfall = kVoranmeldung) : steuerfall_(std::move(steuerfall)) {}

    /// Adds or replaces a field. The value is plain ISO-8859-15 text and gets escaped.
    [[nodiscard]] Anmeldung mit(std::string_view feld, std::string wert) const;

    /// Drops a field or a whole container; throws `std::invalid_argument` when there is no such thing.
    [[nodiscard]] Anmeldung ohne(std::string_view feldOderContainer) const;

    /// Replaces what stands in the root's start tag after its name.
    [[nodiscard]] Anmeldung mitAttributen(std::string attribute) const;

    /// The element `Anmeldungssteuern` in the order of the schema, without declaration or namespace.
    std::string xml() const;

    /// The same as a document of its own.
    std::string dokument() const;

private:
    using Felder = std::map<std::string, std::string>;

    std::pair<std::string, std::string> containerUndElement(std::string_view feld) const;
    std::string xmlVon(const std::string& container) const;

    std::string steuerfall_;
    std::string attribute_ = R"(art="UStVA" version="201501")";
    std::map<std::string, Felder> container_;
};

/// A filing without any finding, from February 2015 on. Beside Jahr, Steuernummer and Kz09, the advance
/// return has Zeitraum 01, Kz35, Kz36, Kz66, Kz81 and Kz83, and the special advance payment Kz38.
Anmeldung gueltig(const std::string& steuerfall = kVoranmeldung);

}  // namespace support
