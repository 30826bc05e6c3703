/*
 * Holds the texts that identify formal errors in findings. A key travels from the check that fails
 * through the reporting functions, which copy it into the rule number and derive the return code
 * from it. The class has no data; the text lookup inherits it for its names. Since the texts
 * themselves end up in findings, changing one changes what a reader of the results sees, even if
 * all the code still compiles.
 */
#pragma once

#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {

/// The keys of formal errors. A finding carries its key in place of a rule number.
class IFormaleFehlerConstants {
public:
    // Virtual because lookups derive from this class and may be deleted through it.
    virtual ~IFormaleFehlerConstants() = default;

    /// Also the rule name of every formal error.
    static constexpr const char* formalePruefung = "formalePruefung";

    // Any field
    static constexpr const char* pflichtFeldPruefung = "pflichtFeldPruefung";
    // Separate from `pflichtFeldPruefung`, so findings under the two keys can be told apart by
    // their rule number.
    static constexpr const char* pflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
    // Begins with a capital letter, unlike the other keys. Keys are compared case-sensitively, so
    // the spelling matters.
    static constexpr const char* ZeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
    static constexpr const char* wertNurLeerzeichen = "wertNurLeerzeichen";
    static constexpr const char* falscheAnzahlIndices = "falscheAnzahlIndices";
    static constexpr const char* feldUnbekannt = "feldUnbekannt";
    static constexpr const char* feldLeer = "feldLeer";
    static constexpr const char* wertZuLang = "wertZuLang";
    static constexpr const char* fuehrendesBlank = "fuehrendesBlank";
    static constexpr const char* nachfolgendesBlank = "nachfolgendesBlank";
    // The keys for too large and too small are separate, so the rule number alone shows which
    // limit was missed, without reading the message.
    static constexpr const char* zuGrosseLfdNummer = "zuGrosseLfdNummer";
    static constexpr const char* zuKleineLfdNummer = "zuKleineLfdNummer";
    static constexpr const char* zuGrosseZeile = "zuGrosseZeile";
    static constexpr const char* zuKleineZeile = "zuKleineZeile";
    static constexpr const char* zuKleineKontextnummer = "zuKleineKontextnummer";
    static constexpr const char* zuGrosseKontextnummer = "zuGrosseKontextnummer";
    static constexpr const char* zuGrosserUsb = "zuGrosserUsb";
    static constexpr const char* zuKleinerUsb = "zuKleinerUsb";
    static constexpr const char* keinUsbAngegeben = "keinUsbAngegeben";
    static constexpr const char* usbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";

    // Numbers
    static constexpr const char* zahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
    // Length, sign, separator and size of a number each have their own keys. One text can break
    // several of these rules, so which key is reported depends on the order of the tests.
    static constexpr const char* zahlZuLang = "zahlZuLang";
    static constexpr const char* zahlZuKurz = "zahlZuKurz";
    static constexpr const char* stelligkeitZuLang = "stelligkeitZuLang";
    static constexpr const char* zahlMitVorzeichen = "zahlMitVorzeichen";
    static constexpr const char* zahlMitPlus = "zahlMitPlus";
    static constexpr const char* zahlIstNull = "zahlIstNull";
    static constexpr const char* zahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
    static constexpr const char* zahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
    static constexpr const char* zahlHatDezimalTrenner = "zahlHatDezimalTrenner";
    static constexpr const char* zahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
    static constexpr const char* zahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
    static constexpr const char* zahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
    static constexpr const char* zahlZuKlein = "zahlZuKlein";
    static constexpr const char* zahlZuGross = "zahlZuGross";

    // Texts, yes and no
    static constexpr const char* stringFalschesMuster = "stringFalschesMuster";
    static constexpr const char* stringZuLang = "stringZuLang";
    static constexpr const char* stringZuKurz = "stringZuKurz";
    static constexpr const char* stringMitNewline = "stringMitNewline";
    static constexpr const char* feldJaNeinFalsch = "feldJaNeinFalsch";
    static constexpr const char* feldJaFalsch = "feldJaFalsch";

    // Dates and date ranges
    static constexpr const char* datumFormatFalsch = "datumFormatFalsch";
    static constexpr const char* datumFalsch = "datumFalsch";
    static constexpr const char* datumBereichTrennerFehlt = "datumBereichTrennerFehlt";
    static constexpr const char* datumBereichFormatFalsch = "datumBereichFormatFalsch";
    static constexpr const char* datumBereichNichtGueltig = "datumBereichNichtGueltig";
    // The year is part of the key. A different limit calls for a new key, since this one would
    // otherwise state the wrong year in findings.
    static constexpr const char* datumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
    static constexpr const char* datumBereichEndeNachVZPlusEins = "datumBereichEndeNachVZPlusEins";
    static constexpr const char* datumBereichUmfasstMehrAlsEinJahr = "datumBereichUmfasstMehrAlsEinJahr";
    static constexpr const char* datumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";
    static constexpr const char* datumBereichDatumFalsch = "datumBereichDatumFalsch";

    // Predefined types
    static constexpr const char* ungueltigeEmail = "ungueltigeEmail";
    // Reported with `kFormalFehlerhaft`, in contrast to `testIDNummer` below.
    static constexpr const char* ungueltigeIDNummer = "ungueltigeIDNummer";
    // The one key that `antwortFuer` maps to `kFormalTestIdNummer`, that is 2 instead of 1. The
    // finding is still added as a value error, so a run that stops at formal errors has to
    // subtract these from the count. Renaming the text here is enough for that mapping, as it
    // reads this constant.
    static constexpr const char* testIDNummer = "testIDNummer";
    // One key can cover several verifier ids, such as 1001 to 1005 for this type. The rule number
    // is then coarser than the message, which is chosen by key and id together.
    static constexpr const char* ungueltigeSteuernummer = "ungueltigeSteuernummer";
    static constexpr const char* ungueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
    // The only key whose text differs from its C++ name. It has umlauts and passes through `_l9`,
    // so compare against this constant and not against a plain literal, whose bytes may differ.
    static constexpr const char* ungueltigesLaenderkuerzel = "ungueltigesLänderkürzel"_l9;
    static constexpr const char* ungueltigeUStIDNr = "ungueltigeUStIDNr";
    static constexpr const char* ungueltigeIBAN = "ungueltigeIBAN";
    static constexpr const char* ungueltigeBIC = "ungueltigeBIC";
    // Two date keys stand beside the single id 401, so the id alone does not tell the two formats
    // apart.
    static constexpr const char* ungueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
    static constexpr const char* ungueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
    static constexpr const char* ungueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
    static constexpr const char* ungueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
    static constexpr const char* ungueltigeVerfahrenskennung = "ungueltigeVerfahrenskennung";
    static constexpr const char* ungueltigeRegistrierungsnummer = "ungueltigeRegistrierungsnummer";
};

}  // namespace noktrarules_27_0
