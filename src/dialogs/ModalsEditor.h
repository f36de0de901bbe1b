#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
class DialogContent;
class OrvAudioProcessor;

namespace kx
{
class DialogOverlay;
}

/** Answers the processor's dialog hooks by showing dialogs in the window's overlay. A dialog that another one covers
    waits, with its edits, until that one closes. The window resets the hooks before this goes. Message thread. */
class ModalsEditor
{
public:
    ModalsEditor (OrvAudioProcessor&, kx::DialogOverlay&);
    ~ModalsEditor();

private:
    /** Makes a hook open a content built from the leading arguments and the hook's own. */
    template <typename Content, typename Hook, typename... Leading>
    void install (Hook&, Leading&...);

    void open (std::unique_ptr<DialogContent>);
    void close (const DialogContent&);
    void showNewest();
    void openAudioSettings();

    OrvAudioProcessor& processor;
    kx::DialogOverlay& dialogOverlay;

    std::vector<std::unique_ptr<DialogContent>> openDialogs; // The newest last.
    juce::Component::SafePointer<juce::Component> previousFocus, audioSettingsWindow;

    JUCE_DECLARE_NON_COPYABLE (ModalsEditor)
};

} // namespace quarvel
