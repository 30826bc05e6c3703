/*
 * Keeps the host's factories in a table indexed by id, null until set.
 */
#include "host/api/Factories.h"

#include <array>

namespace alvo::plugin2::iface {
namespace {

constinit std::array<FactoryFunc, IPluginLogger::kFactoryId + 1> factories{};

}  // namespace

FactoryFunc getFactoryFuncById(int id) {
    // A negative id wraps to a huge position, so one comparison rejects it.
    const auto position = static_cast<std::size_t>(id);
    return position < factories.size() ? factories[position] : nullptr;
}

void setFactoryFuncById(int id, FactoryFunc factory) {
    factories.at(static_cast<std::size_t>(id)) = factory;
}

}  // namespace alvo::plugin2::iface
