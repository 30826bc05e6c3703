#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "host/reference/pdf/Box.h"

namespace alvo::host {

/// A piece of the running content that no page break divides.
struct Passage {
    /// Of the blocks around it, the outermost first. The passages of one block share the object.
    std::vector<std::shared_ptr<const Box>> headings;
    Box body;
};

/// What surrounds the running content of one page.
struct PageFrame {
    float left = 0;
    float top = 0;
    float bottom = kPageHeight;
    Box header;
    Box footer;
};

/// Is given the page's number, from 1, and the number of pages.
using FrameOfPage = std::function<PageFrame(std::size_t number, std::size_t count)>;

/// At least one page. A heading stands directly above the first passage of its block, and again wherever the
/// block goes on at the top of a page. Throws `std::runtime_error` for a passage that fits on no page.
std::vector<Box> paginate(const std::vector<Passage>& passages, const FrameOfPage& frameOfPage);

}  // namespace alvo::host
