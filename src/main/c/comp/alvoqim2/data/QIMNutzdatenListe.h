#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "comp/alvoqim2/data/QIMDaten.h"

namespace alvo::qim2 {

/// The payload blocks of a call, in document order.
class QIMNutzdatenListe final : public iface::INutzdaten {
public:
    /// Null when the call holds no payload, or one that this plug-in did not read.
    static QIMNutzdatenListe* of(iface::IVorgang& vorgang);

    void add(std::shared_ptr<QIMDaten> block) { bloecke_.push_back(std::move(block)); }
    int size() const { return static_cast<int>(bloecke_.size()); }

    /// `position` counts from 0; one outside the list throws `std::out_of_range`.
    QIMDaten& get(int position) const { return *bloecke_.at(position); }

    void logContent(iface::IPluginLogger* logger) const override;

private:
    std::vector<std::shared_ptr<QIMDaten>> bloecke_;
};

}  // namespace alvo::qim2
