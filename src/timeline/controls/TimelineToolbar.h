#pragma once

#include "widgets/kx/buttons/Button.h"

namespace quarvel
{
/** The arranger's row of command buttons and their keyboard shortcuts. Its owner gives them their actions and enables
    them. Message thread. */
class TimelineToolbar final : public juce::Component
{
public:
    TimelineToolbar();

    /** Clicks the button that a key stands for, if that is enabled. False for a key that stands for none. */
    bool runShortcut (const juce::KeyPress&);

    void paint (juce::Graphics&) override;
    void resized() override;

    kx::Button editButton { kx::ButtonVariant::ToolbarIcon }, copyButton { kx::ButtonVariant::ToolbarIcon },
        pasteButton { kx::ButtonVariant::ToolbarIcon }, cutButton { kx::ButtonVariant::ToolbarIcon },
        deleteButton { kx::ButtonVariant::ToolbarIcon }, undoButton { kx::ButtonVariant::ToolbarIcon },
        redoButton { kx::ButtonVariant::ToolbarIcon };

private:
    kx::Button* buttonFor (const juce::KeyPress&);
};

/** Whether a key is this letter, in either case, with the platform's command key. */
bool isCommandKey (const juce::KeyPress&, char upperCaseLetter);
} // namespace quarvel
