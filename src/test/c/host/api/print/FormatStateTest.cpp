/*
 * Checks how variables behave when scopes of a format state are nested, and how a list in a string
 * is split. The scopes are objects, so leaving a C++ block also leaves the scope and undoes what
 * belonged to it.
 */
#include "host/api/print/FormatState.h"

#include <gtest/gtest.h>

#include "host/api/print/PrintUtil.h"

namespace alvo::print2 {
namespace {

// The pointer stays null while no local scope is open, which the first test relies on.
BaseIntrusivePtr<FormatStateVariables> locals(const FormatState& state) {
    BaseIntrusivePtr<FormatStateVariables> variables;
    state.getVariables(FormatState::kLocalScope, variables);
    return variables;
}

std::string text(const BaseIntrusivePtr<FormatStateVariables>& variables, const std::string& name) {
    // Stays in place when the variable does not exist, so a missing variable differs from an empty
    // one.
    std::string value = "(unset)";
    variables->getStringVariable(name, value);
    return value;
}

TEST(FormatState, AFieldChangesItsBlocksFlagButLeavesNothingElseBehind) {
    const auto globals = makeObject<FormatStateVariables>();
    globals->setStringVariable("abstand", "2");
    FormatState state(globals);
    EXPECT_EQ(locals(state), nullptr);

    const FormatState::LocalScope block(state);
    locals(state)->setIntVariable("erstesFeld", 1);
    {
        // The inner scope sees the values around it. On leaving, only the change to erstesFeld,
        // which the block itself had set, is kept.
        const FormatState::LocalScope field(state);
        EXPECT_EQ(text(locals(state), "abstand"), "2");
        locals(state)->setIntVariable("erstesFeld", 0);
        locals(state)->setStringVariable("abstand", "5");
        locals(state)->setUnsignedVariable("kennzahl", 81);
        EXPECT_EQ(text(locals(state), "abstand"), "5");
        EXPECT_EQ(text(locals(state), "kennzahl"), "81");
    }
    EXPECT_EQ(text(locals(state), "erstesFeld"), "0");
    EXPECT_EQ(text(locals(state), "abstand"), "2");
    EXPECT_EQ(text(locals(state), "kennzahl"), "(unset)");
}

TEST(PrintUtil, AListMayRunOverSeveralLines) {
    std::vector<std::string> parts;
    // Blanks and line feeds around a part are removed, and parts that are empty or blank, as
    // between the two commas, are dropped.
    PrintUtil_splitStringX("a b,\n  c,, ;d", ",;", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"a b", "c", "d"}));
}

}  // namespace
}  // namespace alvo::print2
