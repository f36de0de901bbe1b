/*
 * Gives a view a themed desktop window of its own. Both constructors pass through the first, which
 * shows the window before a view is added. The theme belongs to the whole process, so the
 * destructor restores the default.
 */
#include "support/TestWindow.h"

#include "support/MessageLoop.h"

namespace quarvel::test
{

TestWindow::TestWindow (int width, int height)
{
    setLookAndFeel (&lookAndFeel);
    addChildComponent (widgetOverlay);
    setSize (width, height);
    showOnDesktop (*this);
}

TestWindow::TestWindow (juce::Component& view, int width, int height) : TestWindow (width, height)
{
    add (view, getLocalBounds());
}

TestWindow::~TestWindow()
{
    // The look-and-feel is a member and is destroyed before the Component base, which must not
    // keep a pointer to it.
    setLookAndFeel (nullptr);
    kx::ThemeRegistry::getInstance().setTheme (kx::ThemeRegistry::defaultIndex);
}

void TestWindow::add (juce::Component& child, juce::Rectangle<int> bounds)
{
    addAndMakeVisible (child);
    child.setBounds (bounds);
}

void TestWindow::setTheme (const juce::String& name)
{
    kx::ThemeRegistry::getInstance().selectByName (name);
    // Theme listeners hear of the switch through the message queue, so they run before the
    // look-and-feel change reaches the children.
    deliverMessages();
    sendLookAndFeelChange();
}

void TestWindow::saveSnapshots (const juce::String& name)
{
    for (const auto* theme : { kx::ThemeRegistry::lightName, kx::ThemeRegistry::darkName })
    {
        setTheme (theme);
        saveSnapshot (*this, name + "-" + theme);
    }
}

void TestWindow::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));
}

} // namespace quarvel::test
