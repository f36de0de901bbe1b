#pragma once

#include "box-editors/KindEditor.h"
#include "box-editors/LoopConverter.h"

namespace quarvel
{

/** The panel that edits the box whose pad was pressed last. It owns an editor for each kind of box and shows the one
    that fits. Message thread; only the pad listener may run on any. The controller's input is blocked while the panel
    is open, so in practice the presses are clicks on the grid. */
class BoxEditor final : public juce::Component, private juce::Timer
{
public:
    explicit BoxEditor (OrvAudioProcessor&);
    ~BoxEditor() override;

    /** Starts following the pads. */
    void open();

    /** Applies what is pending and lets go of the box. */
    void close();

    /** 0 while nothing is selected. */
    int getSelectedBoxId() const { return selectedId; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    template <typename Editor>
    Editor& addEditor();

    void padPressed (int pad) noexcept;
    void timerCallback() override;

    void selectBox (int id);
    void deselect (KindEditor::Pending);
    void loadSelectedBox();
    void closeCurrentEditor (KindEditor::Pending);

    void makeSelectedBox (BoxKind);
    void clearSelectedBox();
    void convertSelectedBox();

    OrvAudioProcessor& processor;
    Context& context;
    LoopConverter loopConverter { processor };
    std::vector<std::unique_ptr<KindEditor>> editors;

    int selectedId = 0;
    std::optional<BoxKind> shownKind; ///< Empty during a conversion. A program box is shown, but has no editor.
    std::atomic<int> pressedId { 0 }; ///< A press that the timer has yet to pick up.
    Subscription padSubscription, modelSubscription;
};

} // namespace quarvel
