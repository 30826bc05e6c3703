#pragma once

namespace noktrarules_27_0 {}
namespace alvo::plugin2::iface {}

/// The frame stands between two worlds, and every name says which one it comes from.
namespace alvo {

namespace iface = plugin2::iface;
namespace rules = noktrarules_27_0;

}  // namespace alvo
