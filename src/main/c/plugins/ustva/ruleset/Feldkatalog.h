#pragma once

#include <string_view>
#include <vector>

#include "comp/noktrarules/meta/api/MetaBeschreibung.h"

namespace alvo_ustva_2015 {

// The containers, by path.
inline constexpr char kAnmeldungssteuern[] = "/Anmeldungssteuern";
inline constexpr char kDatenLieferant[] = "/Anmeldungssteuern/DatenLieferant";
inline constexpr char kSteuerfall[] = "/Anmeldungssteuern/Steuerfall";
inline constexpr char kBerater[] = "/Anmeldungssteuern/Steuerfall/Berater";
inline constexpr char kMandant[] = "/Anmeldungssteuern/Steuerfall/Mandant";
inline constexpr char kUnternehmer[] = "/Anmeldungssteuern/Steuerfall/Unternehmer";
inline constexpr char kVoranmeldung[] = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
inline constexpr char kDauerfrist[] = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung";
inline constexpr char kSondervorauszahlung[] =
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung";

/// No container and no field of this return repeats.
inline constexpr std::int32_t kMaxIndex = 1;

extern const noktrarules_27_0::MetaDatenartBeschreibung kDatenart;

// The tables that the meta model is built from, each with its terminating entry.
const noktrarules_27_0::MetaContainerBeschreibung* containerBeschreibungen();
const noktrarules_27_0::MetaFeldBeschreibung* feldBeschreibungen();
const noktrarules_27_0::MetaRegelBeschreibung* regelBeschreibungen();

/// The unique name; empty for a number that no field has.
std::string_view feldMitNummer(int nummer);

/// Throws `std::invalid_argument` for a unique name that the catalogue lacks.
std::string_view containerVon(std::string_view feld);

/// The unique names of the fields directly in a container, in catalogue order.
std::vector<std::string_view> felderIn(std::string_view container);

}  // namespace alvo_ustva_2015
