#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace alvo::util::xml {

/// A piece of the caller's text as it stands there: what lies between the tags of an element or between the
/// quotes of an attribute.
using TextSlice = std::string_view;

/// Prefix to URI; the default namespace has the empty prefix.
using NamespaceMap = std::map<std::string, std::string>;

/// What one path of a query set has matched within one match of its parent.
struct XmlKnoten {
    struct Value {
        TextSlice slice;
        /// The declarations made on the matching element itself; null for none.
        std::shared_ptr<const NamespaceMap> namespaces;
    };

    /// Null while the path has not been reached.
    std::shared_ptr<const std::string> path;
    std::vector<Value> values;
    /// List k belongs to value k and has an entry for each child path. A match whose end tag was never read
    /// has a list but no value.
    std::vector<std::vector<XmlKnoten>> subResults;
};

}  // namespace alvo::util::xml
