#pragma once

#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/FormatTemplateInstance.h"
#include "host/api/print/XMLConfigComponent.h"

namespace alvo::print2 {

/// Is told when the walk over a template's running content enters and leaves an element, and may set the
/// variables that the element prints. Each call finds the element's own scope as the local one, so that what
/// it sets for one field does not reach the next. All arguments are borrowed for the call.
///
/// Of its elements, the plug-in's attendants read only the name of a printout's group, which they publish as
/// "vordruck.name" beside the printout number as "vordrucknr": give it the form's `name`. They read their
/// parameters in `beginIteration`, so `setParameters` comes before it.
class ALVO_API IteratorAttendant : public XMLConfigComponent {
public:
    using Group = FormatTemplateInstanceGroupAbstract;
    using Field = FormatTemplateInstanceField;

    virtual void beginIteration(FormatState*, Group*) {}
    virtual void endIteration(FormatState*, Group*) {}
    virtual void beginBlock(FormatState*, Group*) {}
    virtual void endBlock(FormatState*, Group*) {}
    virtual void beginField(FormatState*, Field*, DataField*) {}
    virtual void endField(FormatState*, Field*, DataField*) {}
    virtual void beginStaticField(FormatState*, Field*) {}
    virtual void endStaticField(FormatState*, Field*) {}
    virtual void beginIndexedStaticField(FormatState*, Field*) {}
    virtual void endIndexedStaticField(FormatState*, Field*) {}
    /// The reference host, which prints each form once, counts `printoutNumber` from 1.
    virtual void beginPrintout(FormatState*, Group*, unsigned /*printoutNumber*/) {}
    virtual void endPrintout(FormatState*, Group*, unsigned /*printoutNumber*/) {}
    virtual void beginSubArea(FormatState*, Group*, int /*subArea*/) {}
    virtual void endSubArea(FormatState*, Group*, int /*subArea*/) {}
    virtual void beginMultiBlock(FormatState*, Group*, int /*rowIndex*/) {}
    virtual void endMultiBlock(FormatState*, Group*, int /*rowIndex*/) {}
    virtual void beginIndexedBlock(FormatState*, Group*) {}
    virtual void endIndexedBlock(FormatState*, Group*) {}
    virtual void beginTrigger(FormatState*, Group*) {}
    virtual void endTrigger(FormatState*, Group*) {}
    virtual void beginMehrfachangabe(FormatState*, Group*) {}
    virtual void endMehrfachangabe(FormatState*, Group*) {}
};

}  // namespace alvo::print2
