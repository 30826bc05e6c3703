#pragma once

namespace alvo::host {

/// Offers the plug-in all five factories. Their host context must be an `Einstellungen`.
void installFactories();

}  // namespace alvo::host
