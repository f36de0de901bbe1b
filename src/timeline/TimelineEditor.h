#pragma once

#include "timeline/ArrangerTransport.h"
#include "timeline/canvas/TimelineDnD.h"
#include "timeline/controls/EditSampleContent.h"
#include "timeline/controls/SoloMuteButtons.h"
#include "timeline/controls/TimelineLengthEditor.h"
#include "timeline/controls/TimelinePlayer.h"
#include "timeline/controls/TimelineToolbar.h"

namespace quarvel
{
/** The arranger: the canvas with its tool bar, solo and mute row, length field and transport. It follows the project
    only between `open` and `close`; showing and hiding it is its owner's business. Message thread. */
class TimelineEditor final : public juce::Component
{
public:
    explicit TimelineEditor (OrvAudioProcessor&);

    /** Starts afresh, with an empty clipboard and nothing to undo. */
    void open();
    void close();

    bool keyPressed (const juce::KeyPress&) override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override { updateButtons(); }

private:
    void initTimelineDnD();
    void initToolbar();
    void initDebugButtons();

    void reinitializeProject();
    void updateButtons();
    void afterUndoOrRedo();
    void showEditSampleDialog (const TimelineSlot& clip, juce::Point<int> pointOnCanvas);
    void closeEditSampleDialog();

    OrvAudioProcessor& processor;
    Context& context;
    ArrangerTransport transport;

    TimelineToolbar toolbar;
    TimelineLengthEditor lengthEditor { processor };
    SoloMuteButtons soloMuteButtons;
    TimelineDnD timelineDnD { context, transport };
    TimelinePlayer player;
    EditSampleContent sampleEditor { context };
    juce::OwnedArray<kx::Button> debugButtons;

    Subscription modalSubscription;
};
} // namespace quarvel
