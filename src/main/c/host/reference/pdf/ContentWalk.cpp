/*
 * Turns a template's running content into passages ready for pagination. An outer scope and group
 * enclose the walk, and every child element is passed on to the visitor for its kind, which
 * announces it, lays it out and announces its end. Attendants act through the shared format state,
 * so the begin call has to come before the layout that reads what they set. The open blocks'
 * headings and the open form's path are kept as members while their children are visited.
 */
#include "host/reference/pdf/ContentWalk.h"

#include "comp/base/Concat.h"

namespace alvo::host {

namespace {

using print2::IteratorAttendant;
using LocalScope = print2::FormatState::LocalScope;

/// A template prints each of its forms at most once.
constexpr unsigned kPrintoutNumber = 1;

constexpr const char* kSpaceBefore = "haru.platzDavor";

}  // namespace

template <typename Callback, typename... Arguments>
void ContentWalk::notify(Callback callback, Arguments... arguments) {
    for (const auto& attendant : attendants_) {
        std::invoke(callback, *attendant, &state_, arguments...);
    }
}

std::vector<Passage> ContentWalk::run() && {
    const XmlElement& root = template_.getRoot();
    const LocalScope scope(state_);
    IteratorAttendant::Group content(root.get("template"));
    notify(&IteratorAttendant::beginIteration, &content);
    visitChildren(*root.find("laufdaten"));
    notify(&IteratorAttendant::endIteration, &content);
    // The passages are moved out, which is why a walk can only be run as a temporary and serves
    // once.
    return std::move(passages_);
}

void ContentWalk::visitChildren(const XmlElement& parent) {
    for (const XmlElement& child : parent.children) {
        // Opened per child, so that variables set for one element are gone before its next sibling
        // is visited.
        const LocalScope scope(state_);
        if (child.name == "vordruck") {
            visitForm(child);
        } else if (child.name == "block") {
            visitBlock(child);
        } else if (child.name == "feld") {
            visitField(child);
        } else {
            visitStaticContent(child);
        }
    }
}

void ContentWalk::visitForm(const XmlElement& element) {
    // Joined directly to the field ids later: the path "A/B" and the id "12" give "A/B/12". A form
    // without data is skipped before any attendant hears of it.
    const std::string prefix = element.get("pfad") + '/';
    if (!data_.hasFieldBelow(prefix)) {
        return;
    }
    IteratorAttendant::Group form(element.get("name"));
    pathPrefix_ = prefix;
    notify(&IteratorAttendant::beginPrintout, &form, kPrintoutNumber);
    visitChildren(element);
    notify(&IteratorAttendant::endPrintout, &form, kPrintoutNumber);
    pathPrefix_.clear();
}

void ContentWalk::visitBlock(const XmlElement& element) {
    IteratorAttendant::Group block(element.get("titel"));
    state_.getLocals()->setStringVariable("block.titel", element.get("titel"));
    notify(&IteratorAttendant::beginBlock, &block);
    // A block without a pattern pushes an empty box too, which keeps the list as deep as the
    // nesting. Each block gets an object of its own, because pagination compares the pointers: two
    // neighbouring blocks with equal titles still both show their heading.
    headings_.push_back(std::make_shared<Box>(element.has("vorlage") ? layOutPattern(element) : Box()));
    visitChildren(element);
    headings_.pop_back();
    notify(&IteratorAttendant::endBlock, &block);
}

void ContentWalk::visitStaticContent(const XmlElement& element) {
    IteratorAttendant::Field content(element.name);
    notify(&IteratorAttendant::beginStaticField, &content);
    Box body = typesetter_.layOut(element);
    // Appended content becomes part of the passage above and so cannot be parted from it by a page
    // break. The first content has nothing above it and starts a passage.
    if (element.get("anhaengen") == "ja" && !passages_.empty()) {
        passages_.back().body.append(body);
    } else {
        add(std::move(body));
    }
    notify(&IteratorAttendant::endStaticField, &content);
}

void ContentWalk::visitField(const XmlElement& element) {
    const std::string path = pathPrefix_ + element.get("id");
    print2::BaseIntrusivePtr<print2::DataField> value;
    // A missing or empty field leaves no trace: no announcement, no space and no passage.
    if (!data_.getDataField(path, value) || value->getWert().empty()) {
        return;
    }
    IteratorAttendant::Field field(path);
    state_.getLocals()->setStringVariable("feld.text", element.text);
    state_.getLocals()->setStringVariable("feld.zeile", element.get("zeile"));
    notify(&IteratorAttendant::beginField, &field, value.get());
    // The line starts with the space as its height, so the pattern is appended below it: a space
    // of 6 and a pattern 12 high make a passage of 18. The space is read only after beginField,
    // where attendants can still set it.
    Box line{.height = spaceBefore(element)};
    line.append(layOutPattern(element));
    add(std::move(line));
    notify(&IteratorAttendant::endField, &field, value.get());
}

float ContentWalk::spaceBefore(const XmlElement& field) const {
    std::string text = "0";
    state_.getLocals()->getStringVariable(kSpaceBefore, text);
    const std::optional<float> space = parseNumber(text);
    if (!space) {
        throw TemplateError(field, concat("has ", kSpaceBefore, "=\"", text, "\", which is not a length"));
    }
    return *space;
}

Box ContentWalk::layOutPattern(const XmlElement& element) const {
    return typesetter_.layOut(*template_.findDefinition("vorlage", element.get("vorlage")));
}

void ContentWalk::add(Box body) {
    // A box with nothing but a watermark has no height but is not empty, so it still reaches a
    // page.
    if (!body.empty()) {
        passages_.push_back({headings_, std::move(body)});
    }
}

}  // namespace alvo::host
