#pragma once

#include <forward_list>
#include <stdexcept>
#include <utility>

#include "comp/noktrarules/meta/api/IMetaEntity.h"

namespace noktrarules_27_0 {

/// The property store that every class of the meta model embeds. A reference to a value stays valid until
/// its key is set again.
class MetaEntity final : public IMetaEntity {
public:
    /// The set is shared by a whole class and must outlive the store.
    explicit MetaEntity(const std::set<std::string>* erlaubteSchluessel)
        : erlaubteSchluessel_(erlaubteSchluessel) {}
    MetaEntity(const MetaEntity&) = delete;
    MetaEntity& operator=(const MetaEntity&) = delete;

    const std::set<std::string>* getErlaubteSchluessel() const override { return erlaubteSchluessel_; }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;

    /// Null for a key that was never set, allowed or not.
    const boost::any* sucheWert(const std::string& schluessel) const;

    /// Answers the stored value.
    const boost::any& setWert(const std::string& schluessel, boost::any wert);

    /// Like `getWert` and `setWert`, throws `SchluesselNichtDefiniertException` for a key that is not
    /// allowed.
    void pruefeSchluessel(const std::string& schluessel) const { erlaubterSchluessel(schluessel); }

private:
    struct Eintrag {
        const std::string* schluessel;  ///< The element of the key set.
        boost::any wert;
    };

    const std::string& erlaubterSchluessel(const std::string& schluessel) const;

    const std::set<std::string>* erlaubteSchluessel_;
    std::forward_list<Eintrag> werte_;  // Smaller than a map, and for so few keys no slower.
};

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const MetaEntity* entity);

    const std::string& getSchluessel() const { return schluessel_; }

    /// The store that rejected the key.
    const MetaEntity* getEntity() const { return entity_; }

private:
    std::string schluessel_;
    const MetaEntity* entity_;
};

/// The texts of a table that ends with a null entry.
std::set<std::string> erzeugeSchluesselmenge(const char* const* tabelle);

}  // namespace noktrarules_27_0
