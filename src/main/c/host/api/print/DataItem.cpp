/*
 * Answers queries about a data item by walking the list that the subclass supplies through
 * `getProperties`.
 */
#include "host/api/print/DataItem.h"

namespace alvo::print2 {

bool AbstractDataItem::getStringProperty(const std::string& name, std::string& value) const {
    for (const PropertyInfo& property : getProperties()) {
        // Name and type must both match, so a number stored under this name is passed over and not
        // converted to text.
        if (property.name == name && std::holds_alternative<std::string>(property.value)) {
            value = std::get<std::string>(property.value);
            return true;
        }
    }
    return false;
}

PropertyInfoIterator* AbstractDataItem::createPropertyInfoIterator() const {
    // The iterator refers to the item's own list and copies nothing.
    return new PropertyInfoIterator(getProperties());
}

std::string AbstractDataItem::getDescription() const {
    std::string names;
    for (const PropertyInfo& property : getProperties()) {
        names += (names.empty() ? "" : ", ") + property.name;
    }
    return names;
}

}  // namespace alvo::print2
