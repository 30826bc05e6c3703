/*
 * Defines the numbers by which a failed check of a predefined type is told apart from a valid
 * value and from other failures. They are plain compile-time constants without state, and the text
 * lookup inherits them so that it can use them unqualified. A number is looked up together with
 * the key of its type, so changing one means changing its template as well.
 */
#pragma once

#include <cstdint>

namespace noktrarules_27_0 {

/// What the verifier of a predefined type answers. The hundreds name the type, the units its failed test.
class IFeldtypVordefiniertFehlerIds {
public:
    // Virtual because lookups derive from this class and may be deleted through it.
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // The hundreds start at 1, so 0 cannot collide with an error. The lookup answers it with an
    // empty text.
    static constexpr std::int32_t kGueltig = 0;

    static constexpr std::int32_t kBicAufbau = 101;
    static constexpr std::int32_t kBicLand = 102;

    static constexpr std::int32_t kFinanzamtAufbau = 201;
    static constexpr std::int32_t kFinanzamtUnbekannt = 202;

    // A type with a single id does not say which test failed.
    static constexpr std::int32_t kBundessteuernummerUngueltig = 301;

    static constexpr std::int32_t kDatumUngueltig = 401;

    static constexpr std::int32_t kEMailUngueltig = 501;

    // The ids 601 to 604 differ only in the units: 604 / 100 = 6 is the type, 604 % 100 = 4 the
    // test.
    static constexpr std::int32_t kIbanAufbau = 601;
    static constexpr std::int32_t kIbanLand = 602;
    static constexpr std::int32_t kIbanAufbauDesLandes = 603;
    static constexpr std::int32_t kIbanPruefziffer = 604;

    static constexpr std::int32_t kIdNrAufbau = 701;
    static constexpr std::int32_t kIdNrZiffernHaeufigkeit = 702;
    static constexpr std::int32_t kIdNrLaenge = 703;
    static constexpr std::int32_t kIdNrPruefziffer = 704;

    static constexpr std::int32_t kLaenderkuerzelUnbekannt = 801;

    static constexpr std::int32_t kUStIdNrAufbau = 901;
    static constexpr std::int32_t kUStIdNrDeutscheLaenge = 902;
    static constexpr std::int32_t kUStIdNrZuKurz = 903;
    static constexpr std::int32_t kUStIdNrZuLang = 904;
    static constexpr std::int32_t kUStIdNrUngueltig = 905;

    // From here on the type takes two digits: 1004 / 100 = 10 and 1004 % 100 = 4. Code that splits
    // an id must divide, not take the first digit.
    static constexpr std::int32_t kSteuernummerAufbau = 1001;
    static constexpr std::int32_t kSteuernummerFinanzamt = 1002;
    static constexpr std::int32_t kSteuernummerBezirk = 1003;
    static constexpr std::int32_t kSteuernummerNegativmuster = 1004;
    static constexpr std::int32_t kSteuernummerPruefziffer = 1005;

    // A block of its own beside the 900s, so a wrong length is 1101 here but 902 there.
    static constexpr std::int32_t kDeutscheUStIdNrLaenge = 1101;
    static constexpr std::int32_t kDeutscheUStIdNrAufbau = 1102;
    static constexpr std::int32_t kDeutscheUStIdNrPruefziffer = 1103;

    static constexpr std::int32_t kVerfahrenskennungLaenge = 1201;
    static constexpr std::int32_t kVerfahrenskennungAufbau = 1202;
    static constexpr std::int32_t kVerfahrenskennungPruefziffer = 1203;

    // A new type would continue at 1401. Within a block the units leave room for 99 tests.
    static constexpr std::int32_t kRegistrierungsnummerLaenge = 1301;
    static constexpr std::int32_t kRegistrierungsnummerAufbau = 1302;
    static constexpr std::int32_t kRegistrierungsnummerLand = 1303;
    static constexpr std::int32_t kRegistrierungsnummerPruefziffer = 1304;
};

using FehlerIds = IFeldtypVordefiniertFehlerIds;

}  // namespace noktrarules_27_0
