#pragma once

#include "box-editors/page/PageActions.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{

/** The buttons and shortcuts that act on the boxes selected on the grid. Message thread. */
class PageEditor final : public juce::Component, private juce::AsyncUpdater
{
public:
    explicit PageEditor (OrvAudioProcessor&);
    ~PageEditor() override;

    /** While open, the buttons follow the selection, the clipboard and the undo history. */
    void open();
    void close();

    void paint (juce::Graphics&) override;
    void resized() override;

    /** A shortcut is used up even while its button is disabled. */
    bool keyPressed (const juce::KeyPress&) override;

private:
    class Section;
    class CommandButton;

    void perform (PageCommand);
    void showPastePreview (bool);
    void updateButtons();
    void handleAsyncUpdate() override { updateButtons(); }

    OrvAudioProcessor& processor;
    PageActions actions { processor };
    juce::OwnedArray<Section> sections;
    juce::OwnedArray<CommandButton> buttons;
    bool previewingPaste = false;
    std::vector<Subscription> subscriptions;
};

} // namespace quarvel
