#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/api/IDruckService.h"
#include "host/api/print/BaseObject.h"
#include "host/reference/pdf/Template.h"

namespace alvo::host {

/// Creates the print classes that a plug-in has registered.
class ClassRegistry : public plugin2::iface::IDruckklassenRegistrierung {
public:
    void registriere(const std::string& name, print2::ObjectAllocator* allocator) override;

    /// An object of the class that the element's `klassenname` names. Throws `TemplateError` when there is no
    /// such class or it is no `Base`.
    template <typename Base>
    print2::BaseIntrusivePtr<Base> create(const XmlElement& element) const {
        auto object = boost::dynamic_pointer_cast<Base>(createObject(element));
        if (!object) {
            throw TemplateError(element, "cannot use the class \"" + element.get("klassenname") + '"');
        }
        return object;
    }

private:
    print2::BaseIntrusivePtr<print2::BaseObject> createObject(const XmlElement& element) const;

    std::map<std::string, std::unique_ptr<print2::ObjectAllocator>> allocators_;
};

}  // namespace alvo::host
