#pragma once

#include "support/Found.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>
#include <vector>

/*  Drives components the way a user does. Events enter through the window's peer, so hit-testing, hover, focus and
    double-click detection are real: a component that is hidden, covered or out of bounds does not get them.
    The component must be on the desktop (see TestWindow). Points are in the component's own coordinates. */
namespace quarvel::test
{

/** A point in a component; its centre when left out. */
using Spot = std::optional<juce::Point<int>>;

void moveMouse (juce::Component&, Spot = {});

/** Presses the left button, or the one named in the modifiers, and keeps it down. */
void pressMouse (juce::Component&, Spot = {}, juce::ModifierKeys = {});
/** Moves the held pointer, which may leave the component. */
void dragMouseTo (juce::Component&, juce::Point<int>);
/** Lets go wherever the pointer is. */
void releaseMouse();

void click (juce::Component&, Spot = {}, juce::ModifierKeys = {});
void rightClick (juce::Component&, Spot = {});
void doubleClick (juce::Component&, Spot = {});
void clickQuickly (juce::Component&, int numClicks, Spot = {});
void drag (juce::Component&, juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys = {});

/** Turns the wheel; a negative amount scrolls down. */
void turnWheel (juce::Component&, float deltaY, Spot = {}, juce::ModifierKeys = {});

/** Sends a key to whatever has the focus in the component's window, and says whether it was used. */
bool pressKey (juce::Component&, const juce::KeyPress&);
/** Types into whatever has the focus. A text editor reports the change later, from the message loop. */
void typeText (juce::Component&, const juce::String&);
/** Clicks a text field, selects all of it and types over it. */
void replaceText (juce::Component&, const juce::String&);

/** The visible descendants that pass a test, parents first and siblings from back to front. */
std::vector<juce::Component*> findWhere (juce::Component& root, const std::function<bool (juce::Component&)>&);

template <typename Type>
std::vector<Type*> findAll (juce::Component& root)
{
    std::vector<Type*> found;
    for (auto* component : findWhere (root, [] (auto&) { return true; }))
        if (auto* typed = dynamic_cast<Type*> (component))
            found.push_back (typed);
    return found;
}

/** The first visible descendant of a type, or null. A test that reaches through a null one fails there. */
template <typename Type>
Found<Type*> findFirst (juce::Component& root, const std::function<bool (juce::Component&)>& matches = {},
                        std::string what = "nothing of that type is shown",
                        std::source_location where = std::source_location::current())
{
    for (auto* candidate : findAll<Type> (root))
        if (matches == nullptr || matches (*candidate))
            return { candidate, std::move (what), where };
    return { nullptr, std::move (what), where };
}

/** What a label, text editor or stock button shows; for anything else its accessible title, which the toolkit's
    widgets keep equal to their caption. */
juce::String textOf (juce::Component&);
juce::String tooltipOf (juce::Component&);

template <typename Type = juce::Component>
Found<Type*> findByText (juce::Component& root, const juce::String& text,
                         std::source_location where = std::source_location::current())
{
    return findFirst<Type> (
        root, [&] (auto& component) { return textOf (component) == text; },
        "nothing shows \"" + text.toStdString() + "\"", where);
}

template <typename Type = juce::Component>
Found<Type*> findByTooltip (juce::Component& root, const juce::String& tooltip,
                            std::source_location where = std::source_location::current())
{
    return findFirst<Type> (
        root, [&] (auto& component) { return tooltipOf (component) == tooltip; },
        "nothing has the tooltip \"" + tooltip.toStdString() + "\"", where);
}

/** Click the front-most visible descendant with that caption or tooltip; the test fails when there is none. */
void clickText (juce::Component& root, const juce::String& text);
void clickTooltip (juce::Component& root, const juce::String& tooltip);

juce::Image render (juce::Component&, float scale = 1.0f);
juce::Colour colourAt (juce::Component&, juce::Point<int>);

/** Paints the component, and writes it to NAME.png when QUARVEL_SNAPSHOTS names a folder. */
void saveSnapshot (juce::Component&, const juce::String& name, float scale = 2.0f);

/** Puts a top-level component on the desktop, clear of the machine's own pointer, and gives it the focus. */
void showOnDesktop (juce::Component&);

} // namespace quarvel::test
