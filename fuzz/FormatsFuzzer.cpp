// One value through every kind of format and every predefined type: the check and both conversions.
//
// An input is the value and then, each behind a "|", the display settings in the order of `kSettings`.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Require.h"
#include "comp/noktrarules/control/support/DatenImpl.h"
#include "comp/noktrarules/control/support/ErgebnisFacade.h"
#include "comp/noktrarules/control/support/ValidationLogger.h"
#include "comp/noktrarules/format/definition/FormatDefinitionFactory.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/format/verifier/FeldtypNamen.h"
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/basic/TeilbekanntesDatum.h"
#include "plugins/ustva/ruleset/Feldformate.h"

#include "support/FakeDefdatenSteuernummer.h"
#include "support/FakeMetaData.h"
#include "support/RecordingLogger.h"

namespace fuzz {
namespace {

using namespace noktrarules_27_0;
using namespace alvo_ustva_2015::formate;
using Darstellung = DarstellungsInformation;

// The order is part of the input's form: piece i goes to entry i - 1, so a reordering changes what
// inputs kept so far mean. For "12|,|ja" the value is "12", the first setting becomes "," and the
// second "ja".
constexpr std::string_view kSettings[] = {
    Darstellung::kDezimalTrenner,
    Darstellung::kWertWahr,
    Darstellung::kWertFalsch,
    Darstellung::kKonvertiereSteuernummer,
    Darstellung::kKonvertiereEnumerationen,
    Darstellung::kDatumReihenfolge,
    Darstellung::kDatumTrenner,
    Darstellung::kDatumBereichTrenner,
    Darstellung::kDatumNullenOptional,
};

// The label names the candidate in a broken promise, and the fuzz target also compares it with
// type names to find the tax number formats.
struct Candidate {
    std::string label;
    std::unique_ptr<IFormatDefinition> format;
};

std::vector<Candidate> allFormats() {
    std::vector<Candidate> all;
    // Takes the label in pieces and joins them. Many parameters are temporaries that end with the
    // statement that calls this, so a format must not hold on to the pointer it is created from.
    const auto add = [&all](FormatArt art, const auto& parameter, const auto&... label) {
        all.push_back({alvo::concat(label...), createFormatDefinition(art, &parameter)});
    };

    add(kFormatZahl, kEuro, "euros");
    add(kFormatZahl, kCentAbNull, "cents");
    add(kFormatZahl, FormatParameterZahl{.nullErlaubt = false, .minLaengePruefung = 2}, "any number");
    add(kFormatZahl,
        FormatParameterZahl{.vorzeichen = true,
                            .fuehrendeNullen = true,
                            .maxNachkommastellen = 18,
                            .maxLaengePruefung = 40,
                            .minWert = "-0.5",
                            .maxWert = "999999999999.999"},
        "bounded number");

    add(kFormatString, kText<12>, "text");
    add(kFormatString, kHausnummer, "digits");
    add(kFormatString, kKz09, "Kz09");
    add(kFormatEnumeration, kZeitraum, "period");
    add(kFormatNichtAbgeschlosseneEnumeration,
        FormatParameterNichtAbgeschlosseneEnumeration{8, kZeitraumWerte}, "proposals");
    add(kFormatJa, kJa, "yes");
    add(kFormatJaNein, FormatParameterJaNein{"1", "2"}, "yes or no");

    // Each pattern gives two candidates, a single date labelled "dd.MM" and a range labelled
    // "dd.MM range", so a report tells them apart.
    for (const char* format : {"yyyyMMdd", "dd.MM.yyyy", "MM.yyyy", "dd.MM.", "dd.MM", "yyyy", "MM"}) {
        add(kFormatDatum, FormatParameterDatum{format, true}, format);
        add(kFormatDatumBereich, FormatParameterDatumBereich{format, true, "-"}, format, " range");
    }
    // The number of the enumerator goes into the label, as the three candidates differ in nothing
    // else.
    for (const TeilBekanntArt art : {kTagOptional, kMonatOptional, kJahrOptional}) {
        add(kFormatDatum, FormatParameterDatum{"dd.MM.yyyy", false, art}, "partly known date ", int{art});
    }
    add(kFormatDatumBereich, FormatParameterDatumBereich{"dd.MM", false, "-", kBereichEndeImFolgejahr},
        "range into next year");
    add(kFormatDatumBereich, FormatParameterDatumBereich{"ddMM", false, "", kBereichAnfangImVorjahr},
        "range from last year");

    // The label has to stay the bare type name, because the fuzz target looks for two of them by
    // it. data() passes no length, so the constants must end in a null character.
    for (const std::string_view typ :
         {kTypIdNr, kTypSteuernummer, kTypBundesfinanzamtsnummer, kTypLaenderkuerzel, kTypUStIdNr,
          kTypBundessteuernummer, kTypEMail, kTypIban, kTypBic, kTypDatumMMJJ, kTypDatumTTMMJJ,
          kTypDeutscheUStIdNr, kTypVerfahrenskennung, kTypRegistrierungsnummer}) {
        add(kFormatVordefiniert, FormatParameterVordefiniert{7, 40, typ.data()}, typ);
    }
    return all;
}

/// What all formats meet for one input.
class Delivery {
public:
    explicit Delivery(Darstellung darstellung) : darstellung_(std::move(darstellung)) {}

    // Answers whether the check returned 0. A fresh result collects the entries of this one check,
    // so the count below is not mixed with that of an earlier candidate.
    bool accepts(const Candidate& candidate, const std::string& wert, bool pelm = false) {
        ErgebnisFacade ergebnis;
        const int antwort = candidate.format->pruefe(
            {wert, &feld_, &ergebnis, false, &darstellung_, &defdaten_, &logger_, &daten_, pelm}, &meta_);
        // Holds in both directions: an accepted value leaves no entry, and a refused one leaves
        // exactly one, neither none nor two.
        require(ergebnis.getEintraege().size() == (antwort == 0 ? 0 : 1), candidate.label,
                ": a failed check reports once");
        return antwort == 0;
    }

    // With `nachDarstellung` false the value goes from the display form to the internal one, with
    // true the other way. Nothing is checked first, so callers decide whether the value is a valid
    // one.
    std::string convert(const Candidate& candidate, const std::string& wert, bool nachDarstellung) const {
        return candidate.format->konvertiere(wert, darstellung_, nachDarstellung, &defdaten_);
    }

private:
    Darstellung darstellung_;
    IdentifierImpl feld_{"F", {1, 1}, kNichtVorhanden};
    DatenImpl daten_;
    support::FakeMetaData meta_;
    support::FakeDefdatenSteuernummer defdaten_;
    support::RecordingLogger lines_;
    // Holds the address of `lines_` and so has to be declared behind it: members are built in this
    // order and destroyed in reverse.
    ValidationLogger logger_{&lines_};
};

// The handler belongs to the whole function, so settings that are refused while they are set or
// evaluated both end as an empty optional.
std::optional<Darstellung> evaluate(const std::vector<std::string>& pieces) try {
    Darstellung roh;
    // Piece 0 is the value and is passed over. Settings without a piece stay unset, and pieces
    // beyond the last setting are ignored: "5|,|x" sets the first two only.
    for (std::size_t i = 1; i < pieces.size() && i <= std::size(kSettings); ++i) {
        roh.setWert(kSettings[i - 1], pieces[i]);
    }
    return Darstellung('.', roh, 2015);
} catch (const UngueltigeDarstellungsInformationException&) {
    return std::nullopt;
}

bool isDate(const Candidate& candidate) {
    const int art = candidate.format->getFormatTyp();
    return art == kFormatDatum || art == kFormatDatumBereich;
}

// Converts a value that no check has accepted, in both directions. The results are dropped; what
// counts is that nothing but `std::out_of_range` is thrown, and that only by a date. Another
// exception is not caught here and ends the run.
void convertUnchecked(const Delivery& delivery, const Candidate& candidate, const std::string& wert) {
    for (const bool nachDarstellung : {false, true}) {
        try {
            delivery.convert(candidate, wert, nachDarstellung);
        } catch (const std::out_of_range& error) {
            require(isDate(candidate), candidate.label, ": only a date may throw: ", error.what());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built by the first input and shared by all later ones, so a format must not carry anything
    // over from one value to the next.
    static const std::vector<Candidate> candidates = allFormats();

    const std::vector<std::string> pieces = split(std::string(data, data + size), '|');
    const std::optional<Darstellung> darstellung = evaluate(pieces);
    // Settings that do not evaluate leave nothing to check the value with, so the input is passed
    // over without being a finding.
    if (!darstellung) {
        return 0;
    }
    const std::string& wert = pieces.front();
    Delivery delivery(*darstellung);
    // Stands for the internal form: no pieces means no settings, which leaves the defaults. They
    // have to evaluate, since the optional is dereferenced unchecked.
    Delivery internal(*evaluate({}));
    // A tax number in display form throws without its Land.
    const bool lacksLand = darstellung->isKonvertiereSteuernummer() && wert.find('@') == std::string::npos;
    for (const Candidate& candidate : candidates) {
        if (lacksLand && (candidate.label == kTypSteuernummer || candidate.label == kTypBundessteuernummer)) {
            continue;
        }
        // Comes before the check on purpose of order: here the value may still be invalid for the
        // candidate.
        convertUnchecked(delivery, candidate, wert);
        // The answer is not used; this run is for the promise inside accepts, that a failed check
        // reports once, with the flag set.
        delivery.accepts(candidate, wert, /*pelm=*/true);
        // The empty text is no value, and is not converted.
        if (delivery.accepts(candidate, wert) && !wert.empty()) {
            // A value accepted in display form must convert to one that the default settings
            // accept too. The way back to the display form below must only succeed; its text is
            // not compared with the input.
            const std::string intern = delivery.convert(candidate, wert, false);
            require(internal.accepts(candidate, intern), candidate.label, ": the valid value ", wert,
                    " is valid as ", intern);
            delivery.convert(candidate, intern, true);
        }
    }
    return 0;
}

}  // namespace fuzz
