#pragma once

#include <optional>
#include <string_view>

#include "comp/noktrarules/meta/required/IdentifierMuster.h"

namespace noktrarules_27_0 {

class IndexKombinationen;
class MetaDatenartVZApp;

using IdentifierMenge = std::set<IdentifierImpl>;

/// A required set: where the condition fields are present, the consequence fields are demanded.
///
/// The queries take identifiers with unique names. They try every row of indices that these span at the
/// free positions of the patterns, and give `usbIndex` to the patterns whose USB index is free.
class MetaLokalePflichtInfo {
public:
    using MusterListe = std::vector<IdentifierMuster>;

    /// The ranges, such as "1-3", say which first and last indices may fill a free position; the empty text
    /// is "0-0". `app` must outlive the entry.
    MetaLokalePflichtInfo(const MetaDatenartVZApp* app, MusterListe folgeFelder, MusterListe bedingungsFelder,
                          std::string_view bereichErsterIndex, std::string_view bereichLetzterIndex);

    /// Adds the consequence fields of each row whose condition fields are all given.
    void sammleFelder(const IdentifierMenge& gegeben, std::int32_t usbIndex,
                      IdentifierMenge& gesammelt) const;

    /// Adds the consequence fields of each row of whose condition fields one is given.
    void sammleFelderTeilmenge(const IdentifierMenge& gegeben, std::int32_t usbIndex,
                               IdentifierMenge& gesammelt) const;

    /// Adds the condition fields of each row whose consequence fields cover all that is given.
    void sammleFelderUmgekehrt(const IdentifierMenge& gegeben, std::int32_t usbIndex,
                               IdentifierMenge& gesammelt) const;

    /// Whether all condition fields of some row are given.
    bool isErfuelltFuer(const IdentifierMenge& gegeben, std::int32_t usbIndex) const;

    /// Whether the entry has this name and one of its condition fields is given.
    bool betrifft(const IdentifierMenge& gegeben, const std::string& name, std::int32_t usbIndex) const;

    /// Additive, and without consequence fields.
    bool isAdditivOhneBedingung() const { return additiv_ && folgeFelder_.empty(); }

    const std::string& getName() const { return name_; }

private:
    friend MetaLokalePflichtInfo erzeugeAdditivePflichtmenge(const MetaDatenartVZApp*, MusterListe,
                                                             MusterListe, std::string_view, std::string_view);
    friend MetaLokalePflichtInfo erzeugeBenanntePflichtmenge(const MetaDatenartVZApp*, MusterListe,
                                                             std::string, std::string_view);

    struct Bereich {
        std::int32_t min = 0;
        std::int32_t max = 0;

        bool enthaelt(std::int32_t index) const { return min <= index && index <= max; }
    };

    /// Both lists with the free positions filled from one row.
    struct Zeile {
        IdentifierMenge folge;
        IdentifierMenge bedingung;
    };

    static Bereich parseBereich(std::string_view text);
    bool passtPosition(std::size_t position, const IdentifierImpl& identifier) const;
    IndexKombinationen erzeugeKombinationen(const IdentifierMenge& gegeben) const;

    /// The largest maximum at this position of the fields whose patterns leave it free; none when no field
    /// says.
    std::optional<std::int32_t> hoechsterIndexDerFelder(std::int32_t position) const;

    bool ueberschneidet(const IdentifierMenge& eine, const IdentifierMenge& andere) const;

    /// Visits the rows until `besuche` answers true, and says whether it did.
    template <typename Besucher>
    bool besucheZeilen(const IdentifierMenge& gegeben, std::int32_t usbIndex, Besucher besuche) const;

    MusterListe folgeFelder_;
    MusterListe bedingungsFelder_;
    bool additiv_ = false;
    Bereich bereichErsterIndex_;
    Bereich bereichLetzterIndex_;
    std::string name_;
    std::set<std::int32_t> freiePositionen_;
    const MetaDatenartVZApp* app_;
};

MetaLokalePflichtInfo erzeugePflichtmenge(const MetaDatenartVZApp* app,
                                          std::vector<IdentifierMuster> folgeFelder,
                                          std::vector<IdentifierMuster> bedingungsFelder,
                                          std::string_view bereichErsterIndex,
                                          std::string_view bereichLetzterIndex);

MetaLokalePflichtInfo erzeugeAdditivePflichtmenge(const MetaDatenartVZApp* app,
                                                  std::vector<IdentifierMuster> folgeFelder,
                                                  std::vector<IdentifierMuster> bedingungsFelder,
                                                  std::string_view bereichErsterIndex,
                                                  std::string_view bereichLetzterIndex);

/// An entry without consequence fields, named after the top-level container whose form demands the fields.
MetaLokalePflichtInfo erzeugeBenanntePflichtmenge(const MetaDatenartVZApp* app,
                                                  std::vector<IdentifierMuster> bedingungsFelder,
                                                  std::string name, std::string_view bereichErsterIndex);

}  // namespace noktrarules_27_0
