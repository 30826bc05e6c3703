/*
 * Renders a template with one block's data into the bytes of a PDF. Global variables are filled
 * first, then extended by the template's fixation classes; after that the content is walked into
 * passages, which are divided into pages and drawn. All stages share one format state, so their
 * order counts: the data service must be in place before the fixations run, and the fixations must
 * be done before anything is laid out.
 */
#include "host/reference/pdf/Rendering.h"

#include <algorithm>

#include "comp/base/Concat.h"
#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/PrintUtil.h"
#include "host/reference/pdf/ContentWalk.h"

namespace alvo::host {

namespace {

using namespace print2;

// The reference host is a software maker's client, never the tax administration's server.
constexpr const char* kConfiguration = "swhersteller";
constexpr const char* kClientMode = "2";

void setAll(FormatStateVariables& variables, const SimplyTypedMap& values) {
    for (const auto& [name, value] : values.getEntries()) {
        variables.setStringVariable(name, value);
    }
}

// The template's own variables go in first, so that the values set by the host afterwards take
// precedence.
BaseIntrusivePtr<FormatStateVariables> initialGlobals(const XmlElement& root, PrintMode mode) {
    auto globals = makeObject<FormatStateVariables>();
    setAll(*globals, variablesOf(root));
    globals->setStringVariable("alvo.betriebsmodus", kClientMode);
    globals->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, mode);
    globals->setStringVariable("export.meta.veranlagungszeitraum", root.get("qi-veranlagungszeitraum"));
    return globals;
}

// Runs the fixation classes in the order of the template. The exports of each go into the globals
// before the next one starts, so later classes can build on earlier results.
void runFixations(const XmlElement& root, const ClassRegistry& classes, FormatState& state,
                  FormatStateVariables& globals) {
    FormatFixationExternalClass::Predecessors predecessors;
    for (const XmlElement& element : root.children) {
        if (element.name == "fixierungsklasse") {
            const auto fixation = classes.create<FormatFixationExternalClass>(element);
            SimplyTypedMap parameters = variablesOf(element);
            SimplyTypedMap exports;
            fixation->init(&state);
            fixation->evaluate(&state, predecessors, &parameters, &exports);
            setAll(globals, exports);
            // Added only after evaluation, so a class finds those before it in the list but not
            // itself.
            predecessors.push_back(element.get("klassenname"));
        }
    }
}

// The reference points into the template and is valid as long as that is. A missing component is
// an error, never an empty result.
const XmlElement& componentOf(const XmlElement& configuration, const std::string& name) {
    const auto found = std::ranges::find(configuration.children, name,
                                         [](const XmlElement& component) { return component.get("name"); });
    if (found == configuration.children.end()) {
        throw TemplateError(configuration, concat("lacks the component \"", name, '"'));
    }
    return *found;
}

Attendants createAttendants(const Template& source, const ClassRegistry& classes) {
    // A template without any configuration simply has no attendants. One that has configurations
    // but not the host's is rejected below.
    if (source.getRoot().find("konfiguration") == nullptr) {
        return {};
    }
    const XmlElement* configuration = source.findDefinition("konfiguration", kConfiguration);
    if (configuration == nullptr) {
        throw TemplateError(source.getRoot(), concat("lacks the configuration \"", kConfiguration, '"'));
    }
    std::string list;
    variablesOf(componentOf(*configuration, "FormatTemplateRenderer"))
        .getStringVariable("benutzeKomponenten", list);
    std::vector<std::string> names;
    // The list "A,B" makes the component A the first attendant and B the second, and the walk
    // notifies them in this order.
    PrintUtil_splitStringX(list, ",", names);

    Attendants attendants;
    for (const std::string& name : names) {
        const XmlElement& component = componentOf(*configuration, name);
        const auto& attendant = attendants.emplace_back(classes.create<IteratorAttendant>(component));
        attendant->setName(name);
        // Name and parameters are set before the walk begins, so an attendant has both at its
        // first notification.
        attendant->setParameters(variablesOf(component));
    }
    return attendants;
}

// Called anew for every page, as header and footer may show the page number and so differ in text
// and height.
PageFrame layOutFrame(const XmlElement& seite, const Typesetter& typesetter) {
    const auto layOut = [&](const XmlElement* part) { return part ? typesetter.layOut(*part) : Box(); };
    return {.left = numberOf(seite, "links"),
            .top = numberOf(seite, "oben"),
            .bottom = kPageHeight - numberOf(seite, "unten"),
            .header = layOut(seite.find("kopf")),
            .footer = layOut(seite.find("fuss"))};
}

}  // namespace

std::string renderPdf(const Template& source, const ClassRegistry& classes,
                      const plugin2::iface::IPrintDaten& daten, PrintMode mode) {
    const XmlElement& root = source.getRoot();
    const auto globals = initialGlobals(root, mode);
    const auto data = makeObject<DataSetServiceALVODataImpl>(&daten);
    FormatState state(globals);
    state.setService(DataSetServiceALVODataImpl::kServiceName, data);
    runFixations(root, classes, state, *globals);

    // Declared before the typesetter, which measures its texts with the document's fonts.
    PdfDocument document;
    const Typesetter typesetter(source, classes, state, document);
    const Attendants attendants = createAttendants(source, classes);
    const std::vector<Passage> passages = ContentWalk(source, *data, state, attendants, typesetter).run();

    // Pagination may ask for the same page again. It first assumes one page in all; if three come
    // out, every frame is laid out once more with a count of three. So a call must leave nothing
    // behind, which the scope ensures for the two variables.
    const auto frameOfPage = [&](std::size_t number, std::size_t count) {
        const FormatState::LocalScope scope(state);
        state.getLocals()->setStringVariable("seite.nummer", concat(number));
        state.getLocals()->setStringVariable("seite.anzahl", concat(count));
        return layOutFrame(*root.find("seite"), typesetter);
    };
    // Drawing starts only when pagination has settled, so pages of a discarded attempt never reach
    // the document.
    for (const Box& page : paginate(passages, frameOfPage)) {
        document.addPage(page);
    }
    return document.getBytes();
}

}  // namespace alvo::host
