/*
 * Keeps the allocators that a plug-in registers, and creates from them the objects that template
 * elements name.
 */
#include "host/reference/pdf/ClassRegistry.h"

namespace alvo::host {

void ClassRegistry::registriere(const std::string& name, print2::ObjectAllocator* allocator) {
    // Owned before the map is touched, so a throwing insertion cannot leak it. A later
    // registration of the same name replaces and deletes the earlier allocator.
    std::unique_ptr<print2::ObjectAllocator> owned(allocator);
    allocators_[name] = std::move(owned);
}

print2::BaseIntrusivePtr<print2::BaseObject> ClassRegistry::createObject(const XmlElement& element) const {
    const std::string& className = element.get("klassenname");
    // The class "Foo" is found under the key "AllocatorFoo".
    const auto entry = allocators_.find("Allocator" + className);
    if (entry == allocators_.end() || !entry->second) {
        throw TemplateError(element, "names the unknown class \"" + className + '"');
    }
    print2::BaseIntrusivePtr<print2::BaseObject> object = entry->second->createInstance();
    entry->second->initInstance(object.get());
    return object;
}

}  // namespace alvo::host
