#pragma once

#include <map>
#include <optional>
#include <utility>

#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

/// Translates identifiers between the payload and the rules of one run.
///
/// Rules see the USBs numbered 1, 2, 3 ... in the order in which the run meets them; findings must name them
/// as the payload does. A USB is known by its USB number: the value of its USB index field if the data type
/// has such fields, else its USB index in the payload. The USB indices 0 (any) and -2 (none) are never
/// translated.
///
/// Every identifier handed in carries the field's unique name; an unknown one throws `std::invalid_argument`.
class IdentifierUebersetzung {
public:
    using IndexZuordnung = std::map<std::int32_t, std::int32_t>;

    /// Borrows the meta data.
    explicit IdentifierUebersetzung(const IMetaDataValidierung* meta);

    /// Notes the USB of a valid value. All values are to be registered before the first is translated. The
    /// value of a USB index field that is no integer throws `boost::bad_lexical_cast`.
    void registriereUsbIndexFeld(const IIdentifier& identifier, const std::string& internerWert);

    /// From the payload's USB index to the rules'. A USB not met before gets a new one.
    std::int32_t uebersetzeUsbIndex(const IIdentifier& identifier);

    /// Inserts the identifiers into `regelform`, each with its USB index translated.
    void uebersetzeRelevante(const std::set<IdentifierImpl>& relevante, std::set<IdentifierImpl>& regelform);

    /// From rule form to the field's path and the payload's USB index, which is 1 for an unknown USB.
    IdentifierImpl uebersetzeZuDaten(const IIdentifier& identifier) const;

    /// The USB number in decimal; "0" for an unknown USB.
    std::string getUsbText(std::int32_t regelUsbIndex) const;

    /// Whether a USB number occurred twice or a USB lacks a valid USB index field.
    bool hatUngueltigenUsbIndex() const { return ungueltigerUsbIndex_; }

    /// From the rules' USB index to the USB number.
    const IndexZuordnung& getIndexZuordnung() const { return indexZuordnung_; }

    /// From the USB number to the rules' USB index.
    const IndexZuordnung& getUsbZuordnung() const { return usbZuordnung_; }

    bool istUsbIndexFeld(const std::string& name) const;

private:
    /// A USB index means something only under a key: the top element, and with USB index fields its index.
    using ZuordnungJeSchluessel = std::map<std::pair<std::string, std::int32_t>, std::int32_t>;

    std::string schluessel(const std::string& name, std::int32_t ersterIndex) const;
    std::int32_t vergebeRegelUsbIndex(const std::string& schluessel, std::int32_t datenUsbIndex);
    std::int32_t fuegeZuordnungHinzu(const std::string& schluessel, std::int32_t datenUsbIndex,
                                     std::int32_t usbNummer);
    void setzeZuordnung(const std::string& schluessel, std::int32_t datenUsbIndex,
                        std::int32_t regelUsbIndex);
    std::optional<std::int32_t> findeRegelUsbIndex(const std::string& schluessel,
                                                   std::int32_t datenUsbIndex) const;
    std::int32_t getDatenUsbIndex(const std::string& schluessel, std::int32_t regelUsbIndex) const;
    bool istWertDoppelt(const std::string& schluessel, std::int32_t usbNummer) const;

    ZuordnungJeSchluessel regelZuDaten_;
    ZuordnungJeSchluessel datenZuRegel_;
    IndexZuordnung indexZuordnung_;
    IndexZuordnung usbZuordnung_;
    std::int32_t zaehler_ = 0;
    bool mitUsbIndexFeldern_;
    bool ungueltigerUsbIndex_ = false;
    const IMetaDataValidierung* meta_;
};

}  // namespace noktrarules_27_0
