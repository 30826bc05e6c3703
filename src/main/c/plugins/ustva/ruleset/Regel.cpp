/*
 * Evaluates a single rule and reports its outcome, and builds the textual field references that
 * conditions and messages use. Both rest on the same index row, whose length follows from the
 * number of slashes in a container's path. The rule's bounds and its references therefore always
 * agree in depth.
 */
#include "plugins/ustva/ruleset/Regel.h"

#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/identifier/IndexKombinationen.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"

namespace alvo_ustva_2015 {

using namespace noktrarules_27_0;

namespace {

std::size_t tiefe(std::string_view container) {
    return zaehleZeichen(container, '/');
}

// A field lies one level below its container, hence the extra index.
std::size_t tiefeDesFelds(std::string_view feld) {
    return tiefe(containerVon(feld)) + 1;
}

// Four levels give five entries: `kNichtVorhanden`, then 1, 1, 1, 1.
Zeile ersteZeile(std::size_t ebenen) {
    Zeile zeile{kNichtVorhanden};
    zeile.resize(1 + ebenen, 1);
    return zeile;
}

/// `ersteZeile` as it follows the name in a reference.
std::string indexText(std::size_t ebenen) {
    std::string text;
    for (const std::int32_t index : ersteZeile(ebenen)) {
        text += alvo::concat('@', index);
    }
    return text;
}

}  // namespace

// The strings are copied, so the views in `kopf` need not outlive the call. In the message,
// "$Feld$" becomes the full reference between dollar signs, such as "$Kz35@-2@1@1@1@1$".
Regel::Regel(const Kopf& kopf, Bedingung bedingung)
    : pfad_(alvo::concat(kopf.container, '/', kopf.name)),
      feld_(kopf.feld),
      nummer_(kopf.nummer),
      meldung_(ersetzeAlle(std::string(kopf.meldung), "$Feld$", alvo::concat('$', referenz(kopf.feld), '$'))),
      art_(kopf.art),
      grenzen_(ersteZeile(tiefeDesFelds(kopf.feld))),
      bedingung_(std::move(bedingung)) {}

void Regel::pruefe(Controller& ctx) const {
    ctx.setAktuelleRegel(pfad_, art_, /*usbUebersetzen=*/false);
    // With equal bounds there is exactly one combination, so the condition is evaluated once.
    IndexKombinationsIterator zeilen = IndexKombinationen(grenzen_, grenzen_).begin();
    try {
        while (zeilen.isGueltig()) {
            const Zeile zeile = zeilen.next();
            if (!bedingung_(ctx, zeile)) {
                ctx.addMeldungFuerFeld(feld_, zeile, nummer_, meldung_);
            }
        }
    } catch (const std::runtime_error& fehler) {
        // The row is out of scope here, so the finding names the bounds, which are the same
        // indices.
        ctx.addAuswertungsfehler(IdentifierImpl(feld_, grenzen_, /*nurName=*/false), nummer_, fehler);
    }
}

std::string referenz(std::string_view feld) {
    return alvo::concat(feld, indexText(tiefeDesFelds(feld)));
}

std::string feldliste(std::initializer_list<std::string_view> container) {
    std::string liste;
    for (const std::string_view pfad : container) {
        // Fields of one container share their depth, so one index text serves them all.
        const std::string indices = indexText(tiefe(pfad) + 1);
        for (const std::string_view feld : felderIn(pfad)) {
            liste.append(liste.empty() ? "" : ",").append(feld).append(indices);
        }
    }
    return liste;
}

std::string gruppenliste(std::initializer_list<std::string_view> container) {
    std::vector<std::string> gruppen;
    for (const std::string_view pfad : container) {
        // The container's own reference has one index fewer than those of its fields.
        gruppen.push_back(alvo::concat(pfad, indexText(tiefe(pfad)), ',', feldliste({pfad})));
    }
    return join(gruppen, ';');
}

}  // namespace alvo_ustva_2015
