/*
 * Fixes the numbers by which a service reports its outcome, zero for success and a distinct
 * nine-digit value for each other case. They are compiled into both the host and the plug-in, so
 * changing a number on one side alone makes the two disagree about its meaning.
 */
#pragma once

namespace alvo::plugin2::iface {

// What the operations of a service answer.

inline constexpr int kOk = 0;
inline constexpr int kAllgemeinerFehler = 610001001;
inline constexpr int kPlausibilitaetsfehler = 610001002;
inline constexpr int kNurHinweise = 610001003;
inline constexpr int kKeineAuswahllisten = 610001008;
inline constexpr int kNutzdatenInFalscherForm = 610001017;
inline constexpr int kNichtUnterstuetzt = 610001018;
inline constexpr int kInternerFehler = 610001032;
inline constexpr int kTicketMehrfach = 610001865;
inline constexpr int kHeaderVersionUneinheitlich = 610001866;
inline constexpr int kBundeslandUneinheitlich = 610001867;
inline constexpr int kXmlNichtLesbar = 610301006;
inline constexpr int kEingefuegtesFeld = 610301106;
inline constexpr int kMehrereNutzdaten = 610301109;
inline constexpr int kKeinDatenTeil = 610301252;
inline constexpr int kPdfNichtSchreibbar = 610501004;

}  // namespace alvo::plugin2::iface
