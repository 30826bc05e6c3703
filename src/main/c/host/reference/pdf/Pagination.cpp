#include "host/reference/pdf/Pagination.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace alvo::host {

namespace {

/// The passage under those of its headings that the one above it, if any, does not have.
Box withNewHeadings(const Passage& passage, const Passage* above) {
    Box box;
    auto heading =
        above ? std::ranges::mismatch(passage.headings, above->headings).in1 : passage.headings.begin();
    for (; heading != passage.headings.end(); ++heading) {
        box.append(**heading);
    }
    box.append(passage.body);
    return box;
}

/// Takes as many of the passages as fit.
Box fillPage(const PageFrame& frame, std::span<const Passage>& passages) {
    const float footerTop = frame.bottom - frame.footer.height;
    Box page;
    page.place(frame.header, frame.left, frame.top);

    const Passage* above = nullptr;
    for (; !passages.empty(); passages = passages.subspan(1)) {
        const Box next = withNewHeadings(passages.front(), above);
        if (page.height + next.height > footerTop) {
            break;
        }
        page.place(next, frame.left, page.height);
        above = &passages.front();
    }
    if (page.height > footerTop || (above == nullptr && !passages.empty())) {
        throw std::runtime_error("a text is too long for the room between a page's header and footer");
    }

    page.place(frame.footer, frame.left, footerTop);
    return page;
}

}  // namespace

std::vector<Box> paginate(const std::vector<Passage>& passages, const FrameOfPage& frameOfPage) {
    // The frames show the number of pages, which in turn depends on their heights.
    for (std::size_t count = 1;;) {
        std::vector<Box> pages;
        std::span<const Passage> rest = passages;
        do {
            pages.push_back(fillPage(frameOfPage(pages.size() + 1, count), rest));
        } while (!rest.empty());
        if (pages.size() <= count) {
            return pages;
        }
        count = pages.size();
    }
}

}  // namespace alvo::host
