#include "comp/noktrarules/format/verifier/ustid/UstIdNrValidatorRegistry.h"

#include "comp/noktrarules/format/verifier/ustid/Mitgliedstaaten.h"

namespace noktrarules_27_0 {

namespace {

struct Eintrag {
    std::string_view praefix;
    std::unique_ptr<IUstIdNrValidator> (*erzeuge)();
};

template <typename Validator>
std::unique_ptr<IUstIdNrValidator> erzeuge() {
    return std::make_unique<Validator>();
}

template <typename Validator>
constexpr Eintrag kEintrag{Validator::kLaenderkennung, erzeuge<Validator>};

constexpr Eintrag kMitgliedstaaten[] = {
    kEintrag<AustriaValidator>,     kEintrag<BelgienValidator>,    kEintrag<BulgarienValidator>,
    kEintrag<ZypernValidator>,      kEintrag<TschechienValidator>, kEintrag<DeutschlandValidator>,
    kEintrag<DaenemarkValidator>,   kEintrag<EstlandValidator>,    kEintrag<GriechenlandValidator>,
    kEintrag<SpanienValidator>,     kEintrag<FinnlandValidator>,   kEintrag<FrankreichValidator>,
    kEintrag<BritannienValidator>,  kEintrag<KroatienValidator>,   kEintrag<UngarnValidator>,
    kEintrag<IrlandValidator>,      kEintrag<ItalienValidator>,    kEintrag<LitauenValidator>,
    kEintrag<LuxemburgValidator>,   kEintrag<LettlandValidator>,   kEintrag<MaltaValidator>,
    kEintrag<NiederlandeValidator>, kEintrag<PolenValidator>,      kEintrag<PortugalValidator>,
    kEintrag<RumaenienValidator>,   kEintrag<SchwedenValidator>,   kEintrag<SlowenienValidator>,
    kEintrag<SlowakeiValidator>,
};

}  // namespace

UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
    static UstIdNrValidatorRegistry registry;
    return registry;
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getUstIdNrValidator(std::string_view praefix) {
    if (const auto bekannt = validatoren_.find(praefix); bekannt != validatoren_.end()) {
        return bekannt->second.get();
    }
    auto validator = createUstIdNrValidator(praefix);
    return validator ? validatoren_.emplace(praefix, std::move(validator)).first->second.get() : nullptr;
}

std::unique_ptr<IUstIdNrValidator> UstIdNrValidatorRegistry::createUstIdNrValidator(
    std::string_view praefix) {
    for (const Eintrag& eintrag : kMitgliedstaaten) {
        if (eintrag.praefix == praefix) {
            return eintrag.erzeuge();
        }
    }
    return nullptr;
}

}  // namespace noktrarules_27_0
