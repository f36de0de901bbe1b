#pragma once

#include "support/Gui.h"
#include "widgets/kx/KXLookAndFeel.h"
#include "widgets/kx/layers/Overlay.h"

namespace quarvel::test
{

/** A window on the desktop that gives a view what the plug-in's window does: the look-and-feel, the panel
    background and a layer for popups. It leaves the default theme active when it goes. */
class TestWindow : public juce::Component
{
public:
    TestWindow (int width, int height);
    /** Shows a view that outlives the window, at the given size. */
    TestWindow (juce::Component& view, int width, int height);
    ~TestWindow() override;

    void add (juce::Component& child, juce::Rectangle<int> bounds);

    /** Switches the theme as the user would: "Dark" or "Light". */
    void setTheme (const juce::String& name);

    /** Saves NAME-Light and NAME-Dark; see `saveSnapshot`. */
    void saveSnapshots (const juce::String& name);

    void paint (juce::Graphics&) override;

    kx::KXLookAndFeel lookAndFeel;
    kx::WidgetOverlay widgetOverlay;
};

} // namespace quarvel::test
