#pragma once

#include "box-editors/LoopConverter.h"

namespace quarvel
{

/** The commands of the page editor, in the order of its buttons. */
enum class PageCommand
{
    edit,
    copy,
    paste,
    cut,
    erase,
    toSamples,
    toLoops,
    changeTempo,
    deselect,
    undo,
    redo,
    saveMetadata
};

/** Says which commands the grid's selection allows, and carries them out. It needs no window. Message thread. */
class PageActions
{
public:
    explicit PageActions (OrvAudioProcessor&);

    bool canPerform (PageCommand) const;

    /** Does nothing when it cannot. */
    void perform (PageCommand);

private:
    std::vector<int> selectedIds (const std::function<bool (const Box&)>& matches) const;
    std::vector<int> selectedIds (BoxKind) const;
    std::vector<int> taggableIds() const;

    void arrangeBoxes();
    void convertLoopsToSamples();
    void convertSamplesToLoops();
    void stepThroughHistory (PageCommand);
    void askToSaveMetadata();
    void saveMetadata();

    OrvAudioProcessor& processor;
    Context& context;
    LoopConverter loopConverter { processor };

    JUCE_DECLARE_WEAK_REFERENCEABLE (PageActions)
};

} // namespace quarvel
