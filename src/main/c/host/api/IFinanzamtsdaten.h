#pragma once

#include <string>

#include "host/api/Export.h"

namespace alvo::plugin2::iface {

/// Applies `X` to the number of each text of a tax office that only the host gives a meaning.
// clang-format off
#define ALVO_FINANZAMT_FREIE_TEXTE(X)                                                   \
    X(08) X(09) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) \
    X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32)
// clang-format on

/// The data of one tax office. The plug-in makes the object and the host fills it.
class ALVO_API IFinanzamtsdaten {
public:
    virtual ~IFinanzamtsdaten() = default;

    virtual const std::string& getFinanzamtsnummer() const = 0;
    virtual void setFinanzamtsnummer(const std::string& text) = 0;
    virtual bool getKennzeichen1() const = 0;
    virtual void setKennzeichen1(bool gesetzt) = 0;
    virtual bool getKennzeichen2() const = 0;
    virtual void setKennzeichen2(bool gesetzt) = 0;
    virtual const std::string& getName1() const = 0;
    virtual void setName1(const std::string& text) = 0;
    virtual const std::string& getName2() const = 0;
    virtual void setName2(const std::string& text) = 0;
    virtual const std::string& getAdressteil1() const = 0;
    virtual void setAdressteil1(const std::string& text) = 0;
    virtual const std::string& getAdressteil2() const = 0;
    virtual void setAdressteil2(const std::string& text) = 0;
    virtual const std::string& getAdressteil3() const = 0;
    virtual void setAdressteil3(const std::string& text) = 0;

#define ALVO_DECLARE_TEXT(nummer)                           \
    virtual const std::string& getText##nummer() const = 0; \
    virtual void setText##nummer(const std::string& text) = 0;
    ALVO_FINANZAMT_FREIE_TEXTE(ALVO_DECLARE_TEXT)
#undef ALVO_DECLARE_TEXT
};

}  // namespace alvo::plugin2::iface
