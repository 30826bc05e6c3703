#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace alvo::qim2 {

/// One error or hint.
struct Fehlerdatensatz {
    std::string nutzdatenticket;
    std::string feldidentifikator;
    std::string mehrfachzeilenindex;
    std::string lfdNrVordruck;
    std::string untersachbereich;
    std::string privateKennnummer;
    std::string regelName;
    std::string fachlicheFehlerId;  ///< The rule's number or the key of a formal error.
    std::string text;

    bool operator==(const Fehlerdatensatz&) const = default;
};

/// What one processing call has found, in order of arrival.
class VorgangsErgebnis {
public:
    /// An error that concerns the whole block rather than one field.
    void addFehler(const std::string& ticket, int code, const std::string& text) {
        addFehlerdatensatz(
            {.nutzdatenticket = ticket, .fachlicheFehlerId = std::to_string(code), .text = text});
    }

    void addFehlerdatensatz(Fehlerdatensatz datensatz) { fehler_.push_back(std::move(datensatz)); }
    void addHinweis(Fehlerdatensatz datensatz) { hinweise_.push_back(std::move(datensatz)); }

    /// Whether a further error would be left out of the result document. A block can have any number of
    /// errors, each with a copy of a ticket of any length, so the rules run makes no records beyond this
    /// point.
    bool hatGenugFehler() const { return fehler_.size() >= maxFehler_; }
    void setMaxFehler(std::size_t maxFehler) { maxFehler_ = maxFehler; }

    const std::vector<Fehlerdatensatz>& getFehler() const { return fehler_; }
    const std::vector<Fehlerdatensatz>& getHinweise() const { return hinweise_; }

    /// What identifies a filing that was accepted. No step of this plug-in sets them.
    std::string telenummer;
    std::string ordnungsbegriff;

private:
    std::vector<Fehlerdatensatz> fehler_;
    std::vector<Fehlerdatensatz> hinweise_;
    std::size_t maxFehler_ = SIZE_MAX;
};

}  // namespace alvo::qim2
