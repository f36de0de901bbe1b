#pragma once

#include "support/Gui.h"
#include "support/Rig.h"

namespace quarvel::test
{

/** A Rig with the plug-in's real window open on the desktop. It leaves the default theme and zoom when it goes. */
class WindowRig : public Rig
{
public:
    explicit WindowRig (double sampleRate = defaultRate, int blockSize = 512);
    ~WindowRig();

    /** Replaces the window with a new one. */
    void openWindow();
    void closeWindow() { editor.reset(); }
    juce::AudioProcessorEditor& window() { return *editor; }

    /** The first visible view of a type, or null; see `findFirst`. */
    template <typename View>
    Found<View*> find (std::source_location where = std::source_location::current())
    {
        return findFirst<View> (*editor, {}, "the window shows nothing of that type", where);
    }

    /** Publishes a command and lets the window take its new size. */
    void send (ModalTypes, const juce::var& payload = {});

    /** Runs an item of the menu bar; the test fails when it is missing or disabled. */
    void chooseMenuItem (const juce::String& menu, const juce::String& item);
    Found<std::optional<juce::PopupMenu::Item>> findMenuItem (const juce::String& menu, const juce::String& item,
                                                              std::source_location = std::source_location::current());

    /** What the alert says; empty while none is shown. Answer it with `clickText (window(), "Close")`. */
    juce::String alertTitle();
    juce::String alertMessage();
    bool isSpinnerShown();

    /** Saves NAME-Light and NAME-Dark; see `saveSnapshot`. */
    void saveSnapshots (const juce::String& name);

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

} // namespace quarvel::test
