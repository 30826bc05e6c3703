#include "comp/noktrarules/meta/model/MetaFeld.h"

#include <algorithm>
#include <charconv>

#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/definition/FormatDefinitionFactory.h"
#include "comp/noktrarules/format/definition/FormatDefinitionString.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaContainer.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/Tabellen.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

const std::set<std::string>& feldSchluessel() {
    static constexpr const char* kTabelle[] = {"Name",
                                               "PfadName",
                                               "MaxZeile",
                                               "MaxLaenge",
                                               "MinLaenge",
                                               "Feldtyp",
                                               "Muster",
                                               "Fehlertext",
                                               "Zeilenumbruch",
                                               "Vorzeichen",
                                               "Nachkommastellen",
                                               "MaxNachkommastellen",
                                               "Vorkommastellen",
                                               "NullErlaubt",
                                               "FuehrendeNullen",
                                               "Format",
                                               "KZ",
                                               "SB",
                                               "WertWahr",
                                               "WertFalsch",
                                               "EnumerationWerte",
                                               "DezimalTrenner",
                                               "FormatKennzeichen",
                                               "UniqueName",
                                               "Sonderdruck",
                                               "EingefuegtKennzeichen",
                                               "ErsteSeiteFeld",
                                               "Pflichtfeld",
                                               "VordruckPflichtfeld",
                                               "EnumerationFreitextBezeichnung",
                                               "VordruckZeilennummer",
                                               "MaxIndices",
                                               "EnumerationOberflaechenwerte",
                                               "DruckText",
                                               "OberflaechenText",
                                               "TeilBekanntArt",
                                               "InterneNr",
                                               "Validierung",
                                               "WertZuordnung",
                                               "GlobalesFeld",
                                               "NutzdatenFeld",
                                               nullptr};
    static const std::set<std::string> menge = erzeugeSchluesselmenge(kTabelle);
    return menge;
}

std::vector<unsigned long> lesePflichtIndices(const std::uint32_t* indices, std::uint32_t anzahl) {
    if (anzahl != 0 && indices == nullptr) {
        throw tabellenFehler("Eine Liste von Pflichtindizes fehlt.");
    }
    return {indices, indices + anzahl};
}

bool giltFuerAlle(const std::vector<unsigned long>& pflichtIndices) {
    return std::ranges::count(pflichtIndices, kBeliebigerIndex) != 0;
}

std::unique_ptr<const IFormatDefinition> erzeugeFormat(const MetaFeldBeschreibung& beschreibung) {
    std::unique_ptr<const IFormatDefinition> format;
    if (beschreibung.formatParameter != nullptr) {
        format = createFormatDefinition(beschreibung.formatArt, beschreibung.formatParameter);
    }
    if (!format) {
        throw tabellenFehler("Das Feld '", beschreibung.pfadName, "' hat kein Format.");
    }
    return format;
}

/// An unsigned number of 32 bits with an optional sign; a minus wraps around.
std::optional<std::uint32_t> leseFormIndex(std::string_view text) {
    const bool negativ = text.starts_with('-');
    if (negativ || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::uint32_t index = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return negativ ? 0U - index : index;
}

/// Reads "1,1,83;2,1,84" and skips the entries of another form.
MetaFeld::FormCodes leseFormCodes(const char* text) {
    MetaFeld::FormCodes codes;
    if (text == nullptr || *text == '\0') {
        return codes;
    }
    for (const std::string& eintrag : split(text, ';')) {
        const std::vector<std::string> teile = split(eintrag, ',');
        if (teile.size() != 3) {
            continue;
        }
        const auto erster = leseFormIndex(teile[0]);
        const auto letzter = leseFormIndex(teile[1]);
        if (erster && letzter) {
            codes[{*erster, *letzter}] = teile[2];
        }
    }
    return codes;
}

}  // namespace

MetaFeld::MetaFeld(const MetaDatenartVZApp* datenart, const MetaFeldBeschreibung& beschreibung)
    : datenart_(datenart),
      entity_(&feldSchluessel()),
      pfadName_(entity_.speichere(KEY_PfadName, leseText(beschreibung.pfadName))),
      name_(entity_.speichere(KEY_Name, pfadName_.substr(pfadName_.rfind('/') + 1))),
      uniqueName_(entity_.speichere(KEY_UniqueName, leseText(beschreibung.uniqueName))),
      validierungsNummer_(beschreibung.id),
      pflichtIndices_(lesePflichtIndices(beschreibung.pflichtfeld, beschreibung.anzahlPflichtfeld)),
      vordruckPflichtIndices_(
          lesePflichtIndices(beschreibung.vordruckPflichtfeld, beschreibung.anzahlVordruckPflichtfeld)),
      format_(erzeugeFormat(beschreibung)) {
    entity_.setWert(KEY_EingefuegtKennzeichen, leseText(beschreibung.eingefuegtKennzeichen));
    entity_.setWert(KEY_FormatKennzeichen, leseText(beschreibung.formatKennzeichen));
    entity_.setWert(KEY_Sonderdruck, leseText(beschreibung.sonderdruck));
    entity_.setWert(KEY_VordruckZeilennummer, leseText(beschreibung.vordruckZeilennummer));
    entity_.setWert(KEY_DruckText, leseText(beschreibung.druckText));
    entity_.setWert(KEY_OberflaechenText, leseText(beschreibung.oberflaechenText));
    entity_.setWert(KEY_Pflichtfeld, giltFuerAlle(pflichtIndices_));
    entity_.setWert(KEY_VordruckPflichtfeld, giltFuerAlle(vordruckPflichtIndices_));
    entity_.setWert(KEY_ErsteSeiteFeld, beschreibung.ersteSeiteFeld);
    entity_.setWert(KEY_GlobalesFeld, beschreibung.globalesFeld);
    entity_.setWert(KEY_NutzdatenFeld, beschreibung.nutzdatenFeld);
    entity_.setWert(KEY_KZ, leseFormCodes(beschreibung.kz));
    entity_.setWert(KEY_SB, leseFormCodes(beschreibung.sb));
    entity_.setWert(KEY_MaxZeile, long{beschreibung.maxZeile});
    entity_.setWert(KEY_ValidierungsNummer, validierungsNummer_);
    speichereLaengen();
}

MetaFeld::~MetaFeld() = default;

// Texts and closed enumerations answer the lengths that a value can really have, not the declared ones.
void MetaFeld::speichereLaengen() {
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format_.get());
    if (text == nullptr) {
        return;
    }
    if (getFeldtyp() == kTypString) {
        entity_.speichere<int>(KEY_MinLaenge, text->getMinLaenge());
        entity_.speichere<int>(KEY_MaxLaenge, text->getMaxLaenge());
    } else if (getFeldtyp() == kTypEnumeration) {
        std::set<int> laengen;
        for (const std::string& wert : lese<std::vector<std::string>>(*this, KEY_EnumerationWerte)) {
            laengen.insert(static_cast<int>(wert.size()));
        }
        entity_.setWert(KEY_MinLaenge, laengen.empty() ? 0 : *laengen.begin());
        entity_.setWert(KEY_MaxLaenge, laengen.empty() ? 0 : *laengen.rbegin());
    }
}

const boost::any& MetaFeld::getWert(const std::string& schluessel) const {
    if (const boost::any* wert = entity_.sucheWert(schluessel)) {
        return *wert;
    }
    if (istFormatSchluessel(schluessel)) {
        return format_->getEigenschaft(schluessel);
    }
    if (schluessel == KEY_DezimalTrenner) {
        return datenart_->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner);
    }
    return entity_.getWert(schluessel);
}

bool MetaFeld::istFormatSchluessel(std::string_view schluessel) {
    static constexpr const std::string* kFormatSchluessel[] = {
        &KEY_MinLaenge,        &KEY_MaxLaenge,           &KEY_Feldtyp,
        &KEY_Muster,           &KEY_Fehlertext,          &KEY_Zeilenumbruch,
        &KEY_Nachkommastellen, &KEY_MaxNachkommastellen, &KEY_Vorzeichen,
        &KEY_Vorkommastellen,  &KEY_NullErlaubt,         &KEY_FuehrendeNullen,
        &KEY_Format,           &KEY_Zusatzpruefung,      &KEY_WertWahr,
        &KEY_WertFalsch,       &KEY_EnumerationWerte,    &KEY_EnumerationOberflaechenwerte,
        &KEY_TeilBekanntArt};
    return std::ranges::any_of(kFormatSchluessel,
                               [&](const std::string* text) { return *text == schluessel; });
}

const std::string& MetaFeld::getFeldtyp() const {
    return boost::any_cast<const std::string&>(format_->getEigenschaft(KEY_Feldtyp));
}

const std::string& MetaFeld::getKZ(unsigned long ersterIndex, unsigned long letzterIndex) const {
    return sucheFormCode(KEY_KZ, ersterIndex, letzterIndex);
}

const std::string& MetaFeld::getSB(unsigned long ersterIndex, unsigned long letzterIndex) const {
    return sucheFormCode(KEY_SB, ersterIndex, letzterIndex);
}

const std::string& MetaFeld::sucheFormCode(const std::string& schluessel, unsigned long ersterIndex,
                                           unsigned long letzterIndex) const {
    if (const MetaContainer* wurzel = getWurzelContainer(); wurzel && wurzel->isKennzahlenAusErsterZeile()) {
        const long* maxIndex = leseFallsGesetzt<long>(*wurzel, MetaContainer::KEY_MaxIndex);
        if (maxIndex != nullptr && ersterIndex >= 1 && ersterIndex <= static_cast<unsigned long>(*maxIndex)) {
            ersterIndex = 1;
        }
    }
    static const std::string keiner;
    const auto& codes = lese<FormCodes>(entity_, schluessel);
    const auto code = codes.find({ersterIndex, letzterIndex});
    return code != codes.end() ? code->second : keiner;
}

const MetaContainer* MetaFeld::getWurzelContainer() const {
    return datenart_->sucheContainer(std::string_view(pfadName_).substr(0, pfadName_.find('/', 1)));
}

void MetaFeld::setzeMaxIndices() {
    const std::string_view pfad = pfadName_;
    std::vector<long> maxIndices;
    maxIndices.reserve(zaehleZeichen(pfad, '/'));
    for (auto ende = pfad.find('/', 1); ende != std::string_view::npos; ende = pfad.find('/', ende + 1)) {
        const MetaContainer* container = datenart_->sucheContainer(pfad.substr(0, ende));
        if (container == nullptr) {
            throw containerFehlt(pfad);
        }
        if (const long* maxIndex = leseFallsGesetzt<long>(*container, MetaContainer::KEY_MaxIndex)) {
            maxIndices.push_back(*maxIndex);
        }
    }
    maxIndices.push_back(lese<long>(entity_, KEY_MaxZeile));
    maxIndices_ = &entity_.speichere(KEY_MaxIndices, std::move(maxIndices));
}

const std::vector<long>& MetaFeld::getMaxIndices() const {
    if (maxIndices_ == nullptr) {
        throw boost::bad_any_cast();
    }
    return *maxIndices_;
}

int MetaFeld::getVZJahr() const {
    const auto* vz = leseFallsGesetzt<std::string>(*datenart_, MetaDatenartVZApp::KEY_VZ);
    return vz != nullptr ? static_cast<int>(zuLong(*vz)) : kJahrOhneVZ;
}

}  // namespace noktrarules_27_0
