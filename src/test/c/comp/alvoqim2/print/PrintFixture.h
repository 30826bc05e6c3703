/*
 * Sets up a print state for the tests: a global variable store, and a data set service whose
 * fields are made by hand. A test fills the fields or the store, opens a local scope where it
 * needs one, runs the code under test and reads the outcome through variable() or the log.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "comp/alvoqim2/CallFixture.h"
#include "comp/alvoqim2/data/PrintDaten.h"
#include "comp/alvoqim2/print/Lookup.h"
#include "host/api/print/VariableNames.h"

namespace alvo::print2 {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;

/// A data set whose fields the test makes by hand.
class FakeDataSet final : public DataSetServiceALVODataImpl {
public:
    using DataSetServiceALVODataImpl::DataSetServiceALVODataImpl;

    std::map<std::string, BaseIntrusivePtr<DataField>> fields;

    bool getDataField(const std::string& kennung, BaseIntrusivePtr<DataField>& field) const override {
        // An unknown name sets the caller's pointer to null, so a field from an earlier lookup
        // cannot linger there.
        field = fields.contains(kennung) ? fields.at(kennung) : nullptr;
        return field != nullptr;
    }
};

// The value and the properties are stored apart, the one in the field's content and the others in
// its data item, so a test can set either without the other.
inline BaseIntrusivePtr<DataField> fieldWith(std::vector<PropertyInfo> properties, std::string wert = "") {
    return makeObject<DataItemDataField>(DataField::Content{.wert = std::move(wert)},
                                         makeObject<DataItem>(std::move(properties)));
}

/// A printout under way, outside any local scope.
class PrintFixture : public qim2::CallFixture {
protected:
    static constexpr char kUnset[] = "(unset)";
    static constexpr char kNoDataItem[] =
        "4 Fehler: aufruf mit DataField, das keine DataItem ist! "
        "Dieser Iterator kann nur mit dem neuen Data API benutzt werden!";

    PrintFixture() { restart(); }

    /// Empties the global store and the log.
    void restart() {
        globals = makeObject<FormatStateVariables>();
        state = FormatState(globals);
        // Must follow the assignment to state, which replaces the services along with everything
        // else. The fields of the data set survive a restart.
        setService(dataSet);
        host.log.clear();
    }

    void setService(BaseIntrusivePtr<BaseObject> service) {
        state.setService(DataSetServiceALVODataImpl::kServiceName, std::move(service));
    }

    /// Gives the data set these fields in place of those it had.
    void setFields(const Texts& werte) {
        dataSet->fields.clear();
        for (const auto& [kennung, wert] : werte) {
            dataSet->fields[kennung] = fieldWith({}, wert);
        }
    }

    /// The variable as the innermost scope sees it.
    std::string variable(const std::string& name) const {
        VariablesPtr locals;
        // The result of the lookup is ignored: when it leaves the text alone, kUnset comes back,
        // which keeps a missing variable apart from an empty one.
        std::string text = kUnset;
        (state.getVariables(FormatState::kLocalScope, locals) ? locals : globals)
            ->getStringVariable(name, text);
        return text;
    }

    qim2::PrintDaten viewOf(const qim2::QIMDaten* viewed, const iface::IDefdaten* stammdaten) {
        return {viewed, 0, 1, &validator, &vorgang.parameter, "out.pdf", stammdaten};
    }

    // The order of these members matters: daten takes the address of block, and dataSet that of
    // daten.
    qim2::QIMDaten block{""};
    const qim2::PrintDaten daten = viewOf(&block, &defdaten);
    const BaseIntrusivePtr<FakeDataSet> dataSet = makeObject<FakeDataSet>(&daten);
    VariablesPtr globals;
    FormatState state;
};

}  // namespace alvo::print2
