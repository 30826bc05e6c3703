#pragma once

#include <string>
#include <utility>

namespace alvo::print2 {

/// The description of a template element.
class XDBase {
public:
    explicit XDBase(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

/// A template element while it is being printed. Its name is the library's choice; of the plug-in's print
/// classes, only the attendants read one, that of a printout's group (see `IteratorAttendant`).
class FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstanceAbstract(std::string name) : template_(std::move(name)) {}

    const XDBase* getTemplate() const { return &template_; }

private:
    XDBase template_;
};

/// An element that holds others, such as a form or a block.
class FormatTemplateInstanceGroupAbstract : public FormatTemplateInstanceAbstract {
public:
    using FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract;
};

class FormatTemplateInstanceField : public FormatTemplateInstanceAbstract {
public:
    using FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract;
};

}  // namespace alvo::print2
