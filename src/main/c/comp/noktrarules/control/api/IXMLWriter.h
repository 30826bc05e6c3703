#pragma once

namespace noktrarules_27_0 {

/// A payload writer that a data type may own. The runtime only keeps and deletes it.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

}  // namespace noktrarules_27_0
