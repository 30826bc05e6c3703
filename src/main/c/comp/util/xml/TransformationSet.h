#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace alvo::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// Both contents are source text: nothing is resolved before and nothing is escaped afterwards.
    virtual std::string transform(const std::string& oldContent) = 0;
};

struct TransformationItem {
    std::string path;
    ITransformationFunction* function = nullptr;
};

/// Where a new content lies in the output.
struct TransformationSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const TransformationSpan&) const = default;
};

/// Says which elements `readXmlPass` gives a new content, and collects where these contents land. Where
/// matches overlap, the outermost element and the first item for it win; the others get no span.
class TransformationSet {
public:
    /// Returns the index of the new item.
    std::size_t add(std::string_view path, std::string_view constantText);

    /// The function stays the caller's and must live as long as the set is used.
    std::size_t add(std::string_view path, ITransformationFunction* function);

    const std::vector<TransformationItem>& getItems() const { return items_; }

    void addSpan(std::size_t index, const TransformationSpan& span);

    // Empty when there is no such item. Of several items with the same path the first answers.
    std::vector<TransformationSpan> getSpans(std::size_t index) const;
    std::vector<TransformationSpan> getSpans(std::string_view path) const;

private:
    std::vector<TransformationItem> items_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
    std::vector<std::vector<TransformationSpan>> spans_;
};

}  // namespace alvo::util::xml
