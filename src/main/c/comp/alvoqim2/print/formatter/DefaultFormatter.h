#pragma once

#include <string>

#include "comp/alvoqim2/print/formatter/Formatter.h"

namespace alvo::print2::businesslogic::formatter {

/// Both texts are the value as it is.
class DefaultFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* companion) const override;
};

class StringFormatter final : public DefaultFormatter {};

class JaFormatter : public DefaultFormatter {};

/// Shows "true" and "false" as "Ja" and "Nein", but only for two fields of the recapitulative statement.
class JaNeinFormatter final : public JaFormatter {
public:
    std::string format(const FieldContext& context, std::string* companion) const override;
};

/// Shows a tax number in the form of its Land, where the host can convert it.
class VordefiniertFormatter final : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* companion) const override;
};

/// Shows a value's display text where the template sets "oberflaechenwertDrucken", to whatever value.
class EnumerationFormatter final : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* companion) const override;
};

}  // namespace alvo::print2::businesslogic::formatter
