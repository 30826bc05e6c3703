#pragma once

#include <string>
#include <utility>

#include "comp/noktrarules/values/basic/DatumGrenze.h"

namespace noktrarules_27_0 {

/// The text of a date together with its format. Completing the one completes the other.
class DatumsAngabe {
public:
    DatumsAngabe(std::string wert, std::string format) : wert_(std::move(wert)), format_(std::move(format)) {}

    const std::string& getWert() const { return wert_; }
    const std::string& getFormat() const { return format_; }
    void setWert(std::string wert) { wert_ = std::move(wert); }

    /// Does nothing when the format has a year.
    void haengeJahrAn(int jahr);

    /// When only one of text and format ends with the separator, the other gets it too.
    void gleicheTrennerAn();

    /// Puts a month and a day in front where the format lacks them: the first or the last possible.
    void ergaenzeTagUndMonat(DatumGrenze grenze);

private:
    std::string wert_;
    std::string format_;
};

}  // namespace noktrarules_27_0
