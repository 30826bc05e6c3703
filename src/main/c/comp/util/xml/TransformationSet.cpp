/*
 * Keeps the replacement items and the places where their contents landed. An item's index ties
 * everything together: the list of items and the list of spans grow in step, and spans are
 * recorded and asked for under the index that adding returned. Constant texts are wrapped in
 * functions that the set owns.
 */
#include "comp/util/xml/TransformationSet.h"

#include <algorithm>

namespace alvo::util::xml {

namespace {

class StaticTransformationFunction final : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string_view constantText) : constantText_(constantText) {}

    std::string transform(const std::string&) override { return constantText_; }

private:
    std::string constantText_;
};

}  // namespace

std::size_t TransformationSet::add(std::string_view path, std::string_view constantText) {
    // The item keeps a raw pointer, which stays valid when this vector grows because only the
    // owning pointers move.
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(constantText));
    return add(path, ownedFunctions_.back().get());
}

std::size_t TransformationSet::add(std::string_view path, ITransformationFunction* function) {
    items_.push_back({std::string(path), function});
    spans_.emplace_back();
    return items_.size() - 1;
}

void TransformationSet::addSpan(std::size_t index, const TransformationSpan& span) {
    spans_.at(index).push_back(span);
}

std::vector<TransformationSpan> TransformationSet::getSpans(std::size_t index) const {
    return index < spans_.size() ? spans_[index] : std::vector<TransformationSpan>();
}

std::vector<TransformationSpan> TransformationSet::getSpans(std::string_view path) const {
    // An unknown path yields the index one past the end, for which the other overload returns an
    // empty list.
    return getSpans(std::ranges::find(items_, path, &TransformationItem::path) - items_.begin());
}

}  // namespace alvo::util::xml
