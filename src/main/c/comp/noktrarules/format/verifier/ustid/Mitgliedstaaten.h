#pragma once

#include "comp/noktrarules/format/verifier/ustid/IUstIdNrValidator.h"
#include "comp/noktrarules/format/verifier/ustid/UstIdNrValidatorBase.h"

namespace noktrarules_27_0 {

// The rules of the 28 member states as of 2015. Several states have since issued numbers that they reject.

template <char erster, char zweiter>
struct Mitgliedstaat : IUstIdNrValidator, UstIdNrValidatorBase {
    static constexpr char kLaenderkennung[] = {erster, zweiter, '\0'};

    std::string getLaenderkennung() const final { return kLaenderkennung; }
};

struct AustriaValidator final : Mitgliedstaat<'A', 'T'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct BelgienValidator final : Mitgliedstaat<'B', 'E'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct BulgarienValidator final : Mitgliedstaat<'B', 'G'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct ZypernValidator final : Mitgliedstaat<'C', 'Y'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct TschechienValidator final : Mitgliedstaat<'C', 'Z'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct DeutschlandValidator final : Mitgliedstaat<'D', 'E'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct DaenemarkValidator final : Mitgliedstaat<'D', 'K'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct EstlandValidator final : Mitgliedstaat<'E', 'E'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct GriechenlandValidator final : Mitgliedstaat<'E', 'L'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct SpanienValidator final : Mitgliedstaat<'E', 'S'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct FinnlandValidator final : Mitgliedstaat<'F', 'I'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct FrankreichValidator final : Mitgliedstaat<'F', 'R'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct BritannienValidator final : Mitgliedstaat<'G', 'B'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct KroatienValidator final : Mitgliedstaat<'H', 'R'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct UngarnValidator final : Mitgliedstaat<'H', 'U'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct IrlandValidator final : Mitgliedstaat<'I', 'E'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct ItalienValidator final : Mitgliedstaat<'I', 'T'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct LitauenValidator final : Mitgliedstaat<'L', 'T'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct LuxemburgValidator final : Mitgliedstaat<'L', 'U'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct LettlandValidator final : Mitgliedstaat<'L', 'V'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct MaltaValidator final : Mitgliedstaat<'M', 'T'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct NiederlandeValidator final : Mitgliedstaat<'N', 'L'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct PolenValidator final : Mitgliedstaat<'P', 'L'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct PortugalValidator final : Mitgliedstaat<'P', 'T'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct RumaenienValidator final : Mitgliedstaat<'R', 'O'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct SchwedenValidator final : Mitgliedstaat<'S', 'E'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct SlowenienValidator final : Mitgliedstaat<'S', 'I'> {
    bool istGueltig(std::string_view nummer) const override;
};

struct SlowakeiValidator final : Mitgliedstaat<'S', 'K'> {
    bool istGueltig(std::string_view nummer) const override;
};

}  // namespace noktrarules_27_0
