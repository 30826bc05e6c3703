#pragma once

/// The global variables through which the fixation speaks to the template's conditions.
namespace alvo::print2 {

inline constexpr char kVarBetriebsmodus[] = "export.alvoprint.betriebsmodus";
inline constexpr char kBetriebsmodusServer[] = "server";
inline constexpr char kBetriebsmodusClient[] = "client";
inline constexpr char kBetriebsmodusUnbekannt[] = "unbekannt";

inline constexpr char kVarIstSigniert[] = "export.steuerfall.istSigniert";
inline constexpr char kJa[] = "ja";
inline constexpr char kNein[] = "nein";

}  // namespace alvo::print2
