#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "host/api/print/BaseObject.h"

namespace alvo::print2 {

struct PropertyInfo {
    std::string name;
    std::variant<std::monostate, std::string, int, unsigned> value;
};

/// Walks the properties of a data item, which must outlive it.
class ALVO_API PropertyInfoIterator {
public:
    explicit PropertyInfoIterator(const std::vector<PropertyInfo>& properties) : properties_(properties) {}

    bool hasNext() const { return position_ < properties_.size(); }
    const PropertyInfo& next() { return properties_.at(position_++); }

private:
    const std::vector<PropertyInfo>& properties_;
    std::size_t position_ = 0;
};

/// A field's value and meta data as a list of named properties.
class ALVO_API AbstractDataItem : public BaseObject {
public:
    /// False, with `value` as it was, unless the item has a text of that name.
    bool getStringProperty(const std::string& name, std::string& value) const;

    /// The caller owns the iterator.
    PropertyInfoIterator* createPropertyInfoIterator() const;

    /// The names of the properties, for a message.
    std::string getDescription() const;

protected:
    virtual const std::vector<PropertyInfo>& getProperties() const = 0;
};

/// A data item that holds its properties.
class ALVO_API DataItem : public AbstractDataItem {
public:
    explicit DataItem(std::vector<PropertyInfo> properties) : properties_(std::move(properties)) {}

private:
    const std::vector<PropertyInfo>& getProperties() const override { return properties_; }

    std::vector<PropertyInfo> properties_;
};

}  // namespace alvo::print2
