#pragma once

#include "core/events/GridCommand.h"
#include "editor/grid/edits/BoxPlacement.h"
#include "editor/grid/edits/LoopTempoConversion.h"

namespace quarvel
{
/** Carries out what the page editor, the tempo panel and the dialogs ask of the grid. Message thread. */
class GridCommands
{
public:
    explicit GridCommands (OrvAudioProcessor&);

    void perform (GridCommand);

    /** Where a paste would land while that is being shown; otherwise it has no steps. */
    const Placement& getPastePreview() const { return pastePreview; }

private:
    void clearSelection();
    void paste();

    OrvAudioProcessor& processor;
    Context& context;
    LoopTempoConversion tempoConversion { processor };
    Placement pastePreview;
};
} // namespace quarvel
