/*
 * Answers the properties of one field, drawn from its descriptor, its format and its data type.
 * getWert first looks in the field's own store, then lets ermittleWert work the value out and
 * stores it, and only then turns to the format or to the store's check of allowed keys. The codes
 * for KZ and SB are parsed from text into a map and looked up by a pair of indices. The maximum
 * indices along the path need the containers, so setzeMaxIndices must run once these can be found
 * and before getMaxIndices is called.
 */
#include "comp/noktrarules/meta/model/MetaFeld.h"

#include <algorithm>
#include <charconv>

#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/definition/FormatDefinitionString.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaContainer.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/Tabellen.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

// Every field's store points to this one set, which is built on the first call. A key that
// ermittleWert answers must be listed here too, because getWert stores the answer with setWert,
// and that throws for a key outside the set.
const std::set<std::string>& feldSchluessel() {
    static constexpr const char* kTabelle[] = {
        "Name",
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
        nullptr,
    };
    static const std::set<std::string> menge = erzeugeSchluesselmenge(kTabelle);
    return menge;
}

/// A property that is a member of the descriptor.
template <typename Typ>
struct Eigenschaft {
    // A pointer to the constant, so that the tables below can be constexpr although the strings
    // are not; the text is read only when a key is compared.
    const std::string* schluessel;
    Typ MetaFeldBeschreibung::*wert;
};

// Each member in this table must be non-null: geprueft tests them by this same list, and
// ermittleWert builds a std::string from them.
constexpr Eigenschaft<const char*> kTexte[] = {
    {&MetaFeld::KEY_EingefuegtKennzeichen, &MetaFeldBeschreibung::eingefuegtKennzeichen},
    {&MetaFeld::KEY_UniqueName, &MetaFeldBeschreibung::uniqueName},
    {&MetaFeld::KEY_PfadName, &MetaFeldBeschreibung::pfadName},
    {&MetaFeld::KEY_FormatKennzeichen, &MetaFeldBeschreibung::formatKennzeichen},
    {&MetaFeld::KEY_Sonderdruck, &MetaFeldBeschreibung::sonderdruck},
    {&MetaFeld::KEY_VordruckZeilennummer, &MetaFeldBeschreibung::vordruckZeilennummer},
    {&MetaFeld::KEY_DruckText, &MetaFeldBeschreibung::druckText},
    {&MetaFeld::KEY_OberflaechenText, &MetaFeldBeschreibung::oberflaechenText},
};

constexpr Eigenschaft<bool> kMarken[] = {
    {&MetaFeld::KEY_ErsteSeiteFeld, &MetaFeldBeschreibung::ersteSeiteFeld},
    {&MetaFeld::KEY_GlobalesFeld, &MetaFeldBeschreibung::globalesFeld},
    {&MetaFeld::KEY_NutzdatenFeld, &MetaFeldBeschreibung::nutzdatenFeld},
};

// Runs while the field is being constructed and gives its argument back, so that it can stand in
// the initializer list. The texts for KZ and SB are not tested, since leseFormCodes takes null as
// "no codes".
const MetaFeldBeschreibung& geprueft(const MetaFeldBeschreibung& feld) {
    if (std::ranges::any_of(kTexte, [&](const auto& text) { return feld.*text.wert == nullptr; }) ||
        (feld.anzahlPflichtfeld != 0 && feld.pflichtfeld == nullptr) ||
        (feld.anzahlVordruckPflichtfeld != 0 && feld.vordruckPflichtfeld == nullptr)) {
        throw tabellenFehler("Zum Feld ", feld.id, " fehlt eine Angabe.");
    }
    return feld;
}

bool giltFuerAlle(std::span<const std::uint32_t> pflichtIndices) {
    // An empty list gives false, and so does one that names particular indices only.
    return std::ranges::count(pflichtIndices, std::uint32_t{kBeliebigerIndex}) != 0;
}

/// An unsigned number of 32 bits with an optional sign; a minus wraps around.
std::optional<std::uint32_t> leseFormIndex(std::string_view text) {
    // The sign is taken off by hand because std::from_chars accepts no plus, and no minus for an
    // unsigned type. "-1" becomes 0 - 1 = 4294967295.
    const bool negativ = text.starts_with('-');
    if (negativ || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::uint32_t index = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), index);
    // Rejects a lone sign, a number beyond 32 bits and anything left over after the digits, such
    // as "1a".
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
            // The example gives {1,1} -> "83" and {2,1} -> "84". When a pair of indices occurs
            // twice, the later entry wins.
            codes[{*erster, *letzter}] = teile[2];
        }
    }
    return codes;
}

}  // namespace

// Members are initialized in the order of their declaration, so beschreibung_ must be declared
// before the strings, for geprueft to reject a null text before one is built from it, and
// pfadName_ before name_. For "/A/B/C" the name is "C"; a path without a slash is its own name, as
// npos + 1 is 0. Descriptor, format and data type are not owned.
MetaFeld::MetaFeld(const MetaDatenartVZApp* datenart, const MetaFeldBeschreibung& beschreibung,
                   const IFormatDefinition& format)
    : datenart_(datenart),
      beschreibung_(geprueft(beschreibung)),
      format_(&format),
      pfadName_(beschreibung.pfadName),
      name_(pfadName_.substr(pfadName_.rfind('/') + 1)),
      uniqueName_(beschreibung.uniqueName),
      entity_(&feldSchluessel()) {}

const boost::any& MetaFeld::getWert(const std::string& schluessel) const {
    if (const boost::any* wert = entity_.sucheWert(schluessel)) {
        return *wert;
    }
    // An empty result is not stored, so such a key is worked out again at the next question. An
    // empty map or list inside the any does count as a value and is stored.
    if (boost::any wert = ermittleWert(schluessel); !wert.empty()) {
        return entity_.setWert(schluessel, std::move(wert));
    }
    // Format keys go to the format without a look at the allowed keys. For the others the store
    // gives its empty value or throws.
    return istFormatSchluessel(schluessel) ? format_->getEigenschaft(schluessel)
                                           : entity_.getWert(schluessel);
}

// Empty for a key that the field does not answer itself.
boost::any MetaFeld::ermittleWert(const std::string& schluessel) const {
    for (const auto& text : kTexte) {
        if (schluessel == *text.schluessel) {
            // Stored as std::string, since a cast to that type would fail on a const char*.
            return std::string(beschreibung_.*text.wert);
        }
    }
    for (const auto& marke : kMarken) {
        if (schluessel == *marke.schluessel) {
            return beschreibung_.*marke.wert;
        }
    }
    if (schluessel == KEY_Name) {
        return name_;
    }
    if (schluessel == KEY_Pflichtfeld || schluessel == KEY_VordruckPflichtfeld) {
        // True only if the field is mandatory for every index; one that is mandatory for single
        // indices answers false here.
        return giltFuerAlle(schluessel == KEY_Pflichtfeld ? getPflichtIndices()
                                                          : getVordruckPflichtIndices());
    }
    if (schluessel == KEY_KZ || schluessel == KEY_SB) {
        return leseFormCodes(schluessel == KEY_KZ ? beschreibung_.kz : beschreibung_.sb);
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        return ermittleLaenge(schluessel);
    }
    if (schluessel == KEY_MaxZeile) {
        // Widened so that the any holds a long, like the entries of KEY_MaxIndices.
        return long{beschreibung_.maxZeile};
    }
    // Before setzeMaxIndices has run, the key gets the store's empty value, which is not kept.
    // Afterwards the first answer is stored, and a later change of maxIndices_ would no longer
    // show.
    if (schluessel == KEY_MaxIndices && !maxIndices_.empty()) {
        return maxIndices_;
    }
    if (schluessel == KEY_ValidierungsNummer) {
        return getValidierungsNummer();
    }
    if (schluessel == KEY_DezimalTrenner) {
        // Copies the data type's value. If that is empty, getWert goes on as if the field had no
        // answer.
        return datenart_->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner);
    }
    return {};
}

// Texts and closed enumerations answer the lengths that a value can really have, not the declared ones.
boost::any MetaFeld::ermittleLaenge(const std::string& schluessel) const {
    const bool max = schluessel == KEY_MaxLaenge;
    if (getFeldtyp() == kTypEnumeration) {
        // Sorted, so the first element is the shortest length and the last the longest: the values
        // "1", "10" and "100" give 1 and 3. Lengths count bytes.
        std::set<int> laengen;
        for (const std::string& wert : lese<std::vector<std::string>>(*this, KEY_EnumerationWerte)) {
            laengen.insert(static_cast<int>(wert.size()));
        }
        if (laengen.empty()) {
            return 0;
        }
        return max ? *laengen.rbegin() : *laengen.begin();
    }
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format_);
    // Both conditions must hold; any other field gets the length that its format declares.
    if (text != nullptr && getFeldtyp() == kTypString) {
        return max ? text->getMaxLaenge() : text->getMinLaenge();
    }
    return format_->getEigenschaft(schluessel);
}

// A key missing from this list never reaches the format through the last step of getWert.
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
    // Throws boost::bad_any_cast if the format holds no std::string under this key.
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
        // In such a container all rows share the codes of the first. With a maximum of 5, index 3
        // is looked up as 1, while 0 and 6 stay as they are and find only codes listed for them.
        // Without a maximum nothing is changed.
        if (maxIndex != nullptr && ersterIndex >= 1 && ersterIndex <= static_cast<unsigned long>(*maxIndex)) {
            ersterIndex = 1;
        }
    }
    // Static, because the result is a reference even when no code is found.
    static const std::string keiner;
    const auto& codes = lese<FormCodes>(*this, schluessel);
    const auto code = codes.find({ersterIndex, letzterIndex});
    return code != codes.end() ? code->second : keiner;
}

const MetaContainer* MetaFeld::getWurzelContainer() const {
    // The search starts at 1 to pass over the leading slash: "/A/B/C" gives "/A". A path without a
    // second slash is used whole. Null if there is no such container.
    return datenart_->sucheContainer(std::string_view(pfadName_).substr(0, pfadName_.find('/', 1)));
}

void MetaFeld::setzeMaxIndices() {
    const std::string_view pfad = pfadName_;
    std::vector<long> maxIndices;
    maxIndices.reserve(zaehleZeichen(pfad, '/'));
    // For "/A/B/C" this visits "/A" and then "/A/B". A container without a maximum adds no entry,
    // so a position in the list need not match the depth in the path.
    for (auto ende = pfad.find('/', 1); ende != std::string_view::npos; ende = pfad.find('/', ende + 1)) {
        const MetaContainer* container = datenart_->sucheContainer(pfad.substr(0, ende));
        if (container == nullptr) {
            throw containerFehlt(pfad);
        }
        if (const long* maxIndex = leseFallsGesetzt<long>(*container, MetaContainer::KEY_MaxIndex)) {
            maxIndices.push_back(*maxIndex);
        }
    }
    // The field's own maximum comes last and is added in every case, so after this method the list
    // is never empty. The member is replaced only here, so a missing container leaves it
    // unchanged.
    maxIndices.push_back(beschreibung_.maxZeile);
    maxIndices_ = std::move(maxIndices);
}

const std::vector<long>& MetaFeld::getMaxIndices() const {
    // Empty can only mean that setzeMaxIndices has not run.
    if (maxIndices_.empty()) {
        throw boost::bad_any_cast();
    }
    return maxIndices_;
}

int MetaFeld::getVZJahr() const {
    const auto* vz = leseFallsGesetzt<std::string>(*datenart_, MetaDatenartVZApp::KEY_VZ);
    // A data type without a VZ gets the fixed value kJahrOhneVZ instead of an exception.
    return vz != nullptr ? static_cast<int>(zuLong(*vz)) : kJahrOhneVZ;
}

}  // namespace noktrarules_27_0
