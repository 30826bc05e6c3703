#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/api/print/DataSetServiceALVODataImpl.h"
#include "host/api/print/IteratorAttendant.h"
#include "host/reference/pdf/Pagination.h"
#include "host/reference/pdf/Template.h"
#include "host/reference/pdf/Typesetter.h"

namespace alvo::host {

using Attendants = std::vector<print2::BaseIntrusivePtr<print2::IteratorAttendant>>;

/// One walk over a template's `laufdaten`. Each element gets a variable scope of its own, is announced to the
/// attendants, and is then laid out with what they have set. The walk borrows what it is given.
class ContentWalk {
public:
    ContentWalk(const Template& source, const print2::DataSetServiceALVODataImpl& data,
                print2::FormatState& state, const Attendants& attendants, const Typesetter& typesetter)
        : template_(source), data_(data), state_(state), attendants_(attendants), typesetter_(typesetter) {}

    std::vector<Passage> run() &&;

private:
    void visitChildren(const XmlElement& parent);
    void visitForm(const XmlElement& element);
    void visitBlock(const XmlElement& element);
    void visitStaticContent(const XmlElement& element);
    void visitField(const XmlElement& element);

    template <typename Callback, typename... Arguments>
    void notify(Callback callback, Arguments... arguments);

    float spaceBefore(const XmlElement& field) const;
    Box layOutPattern(const XmlElement& element) const;
    void add(Box body);

    const Template& template_;
    const print2::DataSetServiceALVODataImpl& data_;
    print2::FormatState& state_;
    const Attendants& attendants_;
    const Typesetter& typesetter_;

    /// What the current form puts before the ids of its fields.
    std::string pathPrefix_;
    std::vector<std::shared_ptr<const Box>> headings_;
    std::vector<Passage> passages_;
};

}  // namespace alvo::host
