#pragma once

#include <string_view>

#include "comp/noktrarules/format/verifier/VerifierBase.h"

namespace noktrarules_27_0 {

/// The German tax number. Its internal form has 13 digits: four of the tax office, "0", seven that the Land
/// divides between district and distinguishing number, and the check digit. Its display form is the Land's
/// own, followed by "@" and the Land's number: "181/815/08155@91".
///
/// Without master data every value is valid and the conversions throw `std::runtime_error`. So does a check
/// that meets a faulty negative pattern or the wrong number of factors or summands.
class SteuernummerVerifier final : public VerifierBase<SteuernummerVerifier> {
public:
    /// What a kind of tax number looks like.
    struct FormMuster {
        std::string_view maske;  ///< As `passtZurMaske` reads it.
        bool mitFinanzamt;       ///< If not, the master data are asked for the procedure of tax office -1.
    };

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// A value without "@" throws `std::runtime_error`. The result has yet to be checked.
    Konvertierung konvertiereNachIntern(const std::string& wert,
                                        const IDefdatenSteuernummer* defdaten) const override;

    /// Converts valid numbers only.
    Konvertierung konvertiereNachDarstellung(const std::string& wert,
                                             const IDefdatenSteuernummer* defdaten) const override;

    static int pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer* defdaten,
                                  const FormMuster& form, bool finanzamtBekannt);
};

}  // namespace noktrarules_27_0
