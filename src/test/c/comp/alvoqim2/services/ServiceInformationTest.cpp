#include "comp/alvoqim2/services/ServiceInformation.h"

#include <gtest/gtest.h>

#include "support/FakeValidator.h"

namespace alvo::qim2 {
namespace {

using namespace std::string_literals;

TEST(ServiceInformation, StatesThePeriodOrTheVersionAndSkipsWhatIsNoText) {
    support::FakeValidator validator;
    validator.meta.werte = {
        {"Version", "1.9"s}, {"BranchUrsprung", ""s}, {"Datenart", 7}, {"VZ", "2015"s}, {"AppVersion", "3"s}};
    const auto erwartet = [](iface::ServiceInformation eintraege) {
        eintraege.insert({{"Label-Information", "1.9"}, {"QIM Runtime-Version", "27_0"}});
        return eintraege;
    };
    EXPECT_EQ(createServiceInformation(validator), erwartet({}));
    validator.meta.werte["VZbasiert"] = true;
    EXPECT_EQ(createServiceInformation(validator), erwartet({{"Veranlagungszeitraum", "2015"}}));
    validator.meta.werte["VZbasiert"] = false;
    validator.meta.werte["BranchUrsprung"] = "main"s;
    EXPECT_EQ(createServiceInformation(validator),
              erwartet({{"Version", "3"}, {"Branch-Information", "main"}}));
}

}  // namespace
}  // namespace alvo::qim2
