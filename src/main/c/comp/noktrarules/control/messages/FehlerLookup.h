#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "comp/noktrarules/control/messages/IFeldtypVordefiniertFehlerIds.h"
#include "comp/noktrarules/control/messages/IFormaleFehlerConstants.h"

namespace noktrarules_27_0 {

/// The message templates of formal errors. They name the field as "$<fieldName>$"; the reporting format fills
/// every other placeholder in angle brackets.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    /// For a verifier's error id under its type's key; empty for the id 0. An unknown pair throws
    /// `std::runtime_error`.
    virtual std::string getVordefiniertText(std::string_view key, std::int32_t id) const;

    /// For a format's message code, 1 to 65; empty for 0. Another code throws `std::runtime_error`.
    virtual std::string getFormalText(std::int32_t code) const;
};

/// The wording for source data types, whose values nobody has typed in.
class PelmFehlerLookup : public DefaultFehlerLookup {
public:
    std::string getVordefiniertText(std::string_view key, std::int32_t id) const override;
    std::string getFormalText(std::int32_t code) const override;
};

}  // namespace noktrarules_27_0
