#pragma once

#include "host/api/HostObjects.h"

namespace alvo::plugin2::iface {

/// A factory of any kind; its id tells which.
using FactoryFunc = void (*)();

/// Null when the host does not offer the factory, which is never fatal.
ALVO_API FactoryFunc getFactoryFuncById(int id);

/// For the host, before it loads the plug-in. Null withdraws a factory; an unknown id throws
/// `std::out_of_range`.
ALVO_API void setFactoryFuncById(int id, FactoryFunc factory);

/// Answers null or a new object, which the caller deletes.
template <typename Object>
struct FactoryOf {
    using Type = Object* (*)(IHostKontext* kontext);
};

/// Answers null or the logger of that name, which the caller does not delete.
template <>
struct FactoryOf<IPluginLogger> {
    using Type = IPluginLogger* (*)(const std::string& name);
};

template <typename Object>
typename FactoryOf<Object>::Type getFactory() {
    return reinterpret_cast<typename FactoryOf<Object>::Type>(getFactoryFuncById(Object::kFactoryId));
}

template <typename Object>
void setFactory(typename FactoryOf<Object>::Type factory) {
    setFactoryFuncById(Object::kFactoryId, reinterpret_cast<FactoryFunc>(factory));
}

}  // namespace alvo::plugin2::iface
