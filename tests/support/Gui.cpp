/*
 * Drives JUCE components as a user would, by handing simulated mouse and key events to the window
 * that holds them. Each mouse gesture first aims the shared pointer at a spot of a component and
 * then sends events from there, so a release or a repeated click needs no component. JUCE tells
 * moves, presses, drags and releases apart by the buttons held from one event to the next, which
 * is why the modifiers are kept up to date throughout. Other helpers find visible components by
 * text or tooltip, and render them to images. Components must be on the desktop before they can
 * take events, which showOnDesktop sees to.
 */
#include "support/Gui.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
constexpr auto mouse = juce::MouseInputSource::InputSourceType::mouse;
constexpr int dragSteps = 4;

/** Where the simulated pointer is. A press may delete its target, so only the window is remembered. */
struct Pointer
{
    juce::ComponentPeer* window = nullptr;
    juce::Point<float> position;
    // Only ever moves forward, by 1 ms with each event and further with each new gesture.
    juce::int64 time = juce::Time::currentTimeMillis();
} pointer;

// Without a window it fails the test and returns false, and callers then send nothing.
bool aimAt (juce::Component& component, Spot spot)
{
    pointer.window = component.getPeer();
    if (pointer.window == nullptr)
    {
        ADD_FAILURE() << "The component is not on the desktop";
        return false;
    }

    auto& top = pointer.window->getComponent();
    const auto local = spot.value_or (component.getLocalBounds().getCentre()).toFloat();
    // From the component's coordinates to the window's: with a component at (10, 20), a spot of
    // (5, 5), no transform and a desktop scale of 2, the result is (30, 50).
    pointer.position =
        top.getLocalPoint (&component, local).transformedBy (top.getTransform()) * top.getDesktopScaleFactor();
    return true;
}

void send (juce::ModifierKeys modifiers)
{
    // Set before the event goes out, since handlers may ask for the current modifiers instead of
    // the event's. The window is checked because an earlier event may have closed it.
    juce::ModifierKeys::currentModifiers = modifiers;
    if (juce::ComponentPeer::isValidPeer (pointer.window))
        pointer.window->handleMouseEvent (mouse, pointer.position, modifiers, juce::MouseInputSource::defaultPressure,
                                          juce::MouseInputSource::defaultOrientation, ++pointer.time);
}

/** Moves the events' clock on, so that the next press does not count as the second of a double click. */
void startGesture()
{
    // Nothing waits here. With the clock at 1000, real time at 900 and a timeout of 400, the next
    // event comes just after 1800.
    pointer.time =
        std::max (pointer.time, juce::Time::currentTimeMillis()) + 2 * juce::MouseEvent::getDoubleClickTimeout();
}

void clickLast (const std::vector<juce::Component*>& candidates, const juce::String& wanted)
{
    // The assertion returns from this function, so an empty list is never reached into.
    ASSERT_FALSE (candidates.empty()) << "Nothing visible shows \"" << wanted << "\"";
    // findWhere lists parents before their children and siblings from back to front, so the last
    // match is the innermost of the frontmost.
    click (*candidates.back());
}
} // namespace

void moveMouse (juce::Component& component, Spot spot)
{
    if (aimAt (component, spot))
        send ({});
}

void pressMouse (juce::Component& component, Spot spot, juce::ModifierKeys modifiers)
{
    if (! aimAt (component, spot))
        return;

    startGesture();
    // Brings the pointer to the spot with no button down, so that the next event is a press there
    // and not a drag from elsewhere. Modifiers that name no button get the left one: shift alone
    // becomes shift and left.
    send (modifiers.withoutMouseButtons());
    send (modifiers.isAnyMouseButtonDown() ? modifiers : modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
}

void dragMouseTo (juce::Component& component, juce::Point<int> point)
{
    // Passes on whatever is held, so after a press this is a drag, and otherwise a plain move.
    if (aimAt (component, point))
        send (juce::ModifierKeys::currentModifiers);
}

void releaseMouse()
{
    // Keys such as shift stay down for the release itself and are cleared only afterwards, so that
    // they do not carry over into the next gesture.
    send (juce::ModifierKeys::currentModifiers.withoutMouseButtons());
    juce::ModifierKeys::currentModifiers = {};
}

void click (juce::Component& component, Spot spot, juce::ModifierKeys modifiers)
{
    pressMouse (component, spot, modifiers);
    releaseMouse();
}

void rightClick (juce::Component& component, Spot spot)
{
    click (component, spot, juce::ModifierKeys::rightButtonModifier);
}

void doubleClick (juce::Component& component, Spot spot)
{
    clickQuickly (component, 2, spot);
}

void clickQuickly (juce::Component& component, int numClicks, Spot spot)
{
    click (component, spot);

    for (int i = 1; i < numClicks; ++i)
    {
        // Skips pressMouse, whose startGesture would part the clicks. These events follow at 1 ms
        // each, at the same position, and so count as a multiple click.
        send (juce::ModifierKeys::leftButtonModifier);
        releaseMouse();
    }
}

void drag (juce::Component& component, juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys modifiers)
{
    // The path is fixed before the press, because a dragged component may move along with the pointer.
    auto& top = *component.getTopLevelComponent();
    const auto start = top.getLocalPoint (&component, from);
    const auto end = top.getLocalPoint (&component, to);

    // Presses through the top-level component, at the same place in the window, so JUCE still
    // finds the component that lies there.
    pressMouse (top, start, modifiers);
    // Multiplies before dividing: a distance of 10 gives 2, 5, 7 and 10, so the last step lands
    // exactly on the end.
    for (int step = 1; step <= dragSteps; ++step)
        dragMouseTo (top, start + (end - start) * step / dragSteps);
    releaseMouse();
}

void turnWheel (juce::Component& component, float deltaY, Spot spot, juce::ModifierKeys modifiers)
{
    if (! aimAt (component, spot))
        return;

    // A move without buttons comes first, so that the pointer is already over the spot when the
    // wheel turns.
    send (modifiers);
    pointer.window->handleMouseWheel (mouse, pointer.position, ++pointer.time, { 0.0f, deltaY, false, false, false });
    juce::ModifierKeys::currentModifiers = {};
}

// The component only serves to find the window; JUCE gives the key to whatever has the keyboard
// focus. Returns whether something used it.
bool pressKey (juce::Component& component, const juce::KeyPress& key)
{
    auto* window = component.getPeer();
    EXPECT_NE (window, nullptr) << "The component is not on the desktop";

    // Puts the earlier modifiers back on return.
    const juce::ScopedValueSetter held (juce::ModifierKeys::currentModifiers, key.getModifiers());
    return window != nullptr && window->handleKeyPress (key);
}

void typeText (juce::Component& component, const juce::String& text)
{
    for (const auto character : text)
        pressKey (component, { static_cast<int> (character), {}, character });
}

void replaceText (juce::Component& field, const juce::String& text)
{
    click (field);
    // Selects all the text, so that the first character typed replaces it. An empty text types
    // nothing, hence the backspace.
    pressKey (field, { 'a', juce::ModifierKeys::commandModifier, 0 });

    if (text.isEmpty())
        pressKey (field, juce::KeyPress (juce::KeyPress::backspaceKey));
    typeText (field, text);
}

std::vector<juce::Component*> findWhere (juce::Component& root, const std::function<bool (juce::Component&)>& matches)
{
    std::vector<juce::Component*> found;
    for (auto* child : root.getChildren())
    {
        // Skips everything below a hidden component too, even children whose own flag says
        // visible.
        if (! child->isVisible())
            continue;
        if (matches (*child))
            found.push_back (child);

        const auto below = findWhere (*child, matches);
        found.insert (found.end(), below.begin(), below.end());
    }
    return found;
}

juce::String textOf (juce::Component& component)
{
    if (auto* label = dynamic_cast<juce::Label*> (&component))
        return label->getText();
    if (auto* editor = dynamic_cast<juce::TextEditor*> (&component))
        return editor->getText();
    if (auto* button = dynamic_cast<juce::Button*> (&component))
        return button->getButtonText();
    return component.getTitle();
}

juce::String tooltipOf (juce::Component& component)
{
    auto* client = dynamic_cast<juce::TooltipClient*> (&component);
    // A component that offers no tooltips gives an empty text, just like one whose tooltip is
    // empty.
    return client != nullptr ? client->getTooltip() : juce::String();
}

void clickText (juce::Component& root, const juce::String& text)
{
    clickLast (findWhere (root, [&] (auto& component) { return textOf (component) == text; }), text);
}

void clickTooltip (juce::Component& root, const juce::String& tooltip)
{
    clickLast (findWhere (root, [&] (auto& component) { return tooltipOf (component) == tooltip; }), tooltip);
}

juce::Image render (juce::Component& component, float scale)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

// Renders the whole component on each call; to compare many pixels, call render once.
juce::Colour colourAt (juce::Component& component, juce::Point<int> point)
{
    return render (component).getPixelAt (point.x, point.y);
}

void saveSnapshot (juce::Component& component, const juce::String& name, float scale)
{
    // Comes before the folder is looked up, so the component is painted even when no snapshot is
    // kept.
    const auto image = render (component, scale);
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QUARVEL_SNAPSHOTS", {});
    if (folder.isEmpty())
        return;

    juce::MemoryOutputStream png;
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (folder).getChildFile (name + ".png");
    // Encodes in memory first, so a failed encoding leaves the file untouched. create() also makes
    // missing folders.
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, png) && file.create().wasOk()
                 && file.replaceWithData (png.getData(), png.getDataSize()))
        << "Could not write " << file.getFullPathName();
}

void showOnDesktop (juce::Component& component)
{
    // A window under the real pointer would get enter and exit events of its own between the simulated ones.
    juce::Desktop::setMousePosition ({ 0, 0 });
    component.setTopLeftPosition (10, 10);
    component.addToDesktop (0);
    component.setVisible (true);
    // Has to follow addToDesktop, which makes the window, and setVisible, as a hidden component
    // cannot take the focus that key presses need.
    found (component.getPeer(), "the component is not on the desktop")->grabFocus();

    // JUCE replays the last pointer position when components move, and that is still the previous test's.
    moveMouse (component, juce::Point (-5, -5));
}

} // namespace quarvel::test
