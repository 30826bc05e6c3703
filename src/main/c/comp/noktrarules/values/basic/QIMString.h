#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace noktrarules_27_0 {

/// A text as the rules see it, with the state of the field it came from. Comparisons ignore the state.
class QIMString {
public:
    QIMString(std::string wert, bool offen, bool nichtPruefungsrelevant)
        : wert_(std::move(wert)), offen_(offen), nichtPruefungsrelevant_(nichtPruefungsrelevant) {}
    QIMString(const QIMString&) = default;
    QIMString(QIMString&&) = default;
    QIMString& operator=(const QIMString&) = default;
    QIMString& operator=(QIMString&&) = default;
    virtual ~QIMString() = default;

    const std::string& getWert() const { return wert_; }
    std::size_t laenge() const { return wert_.size(); }

    /// The field is empty and may still be filled.
    bool isOffen() const { return offen_; }
    bool isNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }

    bool operator==(const QIMString& other) const { return wert_ == other.wert_; }
    bool operator<(const QIMString& other) const { return wert_ < other.wert_; }

private:
    std::string wert_;
    bool offen_;
    bool nichtPruefungsrelevant_;
};

inline const QIMString TEXT_OFFEN{{}, true, false};
inline const QIMString TEXT_NICHT_PRUEFUNGSRELEVANT{{}, false, true};

}  // namespace noktrarules_27_0
