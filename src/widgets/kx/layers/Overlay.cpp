/*
 * Hosts one borrowed component at a time on a layer that fills its parent. Both showComponent and
 * host first detach the old content, then add the new one, size the layer and make it visible.
 * Closing hides the layer and detaches the content before onClose runs, so that callback may show
 * something else. Content that disappears by itself is noticed in childrenChanged, which drops
 * onClose without calling it.
 */
#include "widgets/kx/layers/Overlay.h"

#include "widgets/kx/Widget.h"

namespace quarvel::kx
{
namespace
{
constexpr int shadowRadius = 8;
constexpr juce::Point<int> shadowOffset { 2, 2 };
constexpr float popupShadowCorner = 4.0f;
constexpr juce::uint32 popupShadowColour = 0x66000000;
} // namespace

Overlay::Overlay (const juce::String& nameAndId) : Component (nameAndId)
{
    setComponentID (nameAndId);
}

void Overlay::showComponent (juce::Component& popup, juce::Rectangle<int> bounds)
{
    popup.setBounds (bounds);
    host (popup);
    // Set after host, which resets it to false for content that must stay.
    closeOnClick = true;
    toFront (false);
}

void Overlay::close()
{
    setVisible (false);
    removeContent();
    notify (std::exchange (onClose, nullptr));
}

void Overlay::paint (juce::Graphics& g)
{
    if (content != nullptr)
        drawShadow (g, content->getBounds());
}

void Overlay::mouseDown (const juce::MouseEvent&)
{
    if (closeOnClick)
        close();
}

void Overlay::parentSizeChanged()
{
    setBounds (0, 0, getParentWidth(), getParentHeight());
}

void Overlay::childrenChanged()
{
    // Content that is deleted or taken away must not leave an empty layer that swallows the window's clicks.
    if (content != nullptr && ! getChildren().contains (content))
    {
        content = nullptr;
        onClose = nullptr;
        setVisible (false);
    }
}

void Overlay::host (juce::Component& newContent)
{
    removeContent();
    addAndMakeVisible (newContent);
    content = &newContent;
    closeOnClick = false;

    parentSizeChanged();
    // Called explicitly because setBounds triggers no layout when the layer's size is unchanged.
    resized();
    setVisible (true);
    repaint();
}

void Overlay::drawShadow (juce::Graphics& g, juce::Rectangle<int> area, float cornerSize, juce::Colour colour)
{
    juce::Path outline;
    outline.addRoundedRectangle (area, cornerSize);
    juce::DropShadow (colour, shadowRadius, shadowOffset).drawForPath (g, outline);
}

void Overlay::drawShadow (juce::Graphics& g, juce::Rectangle<int> area)
{
    drawShadow (g, area, popupShadowCorner, juce::Colour (popupShadowColour));
}

void Overlay::removeContent()
{
    // The pointer is cleared before the child is removed, because the removal calls
    // childrenChanged. With the pointer still set, that would hide the layer and discard the
    // onClose that close is about to call.
    if (auto* previous = std::exchange (content, nullptr))
        removeChildComponent (previous);
}

WidgetOverlay* WidgetOverlay::findFor (const juce::Component& component)
{
    // Only direct children of each ancestor are searched, from the nearest outwards, so the
    // innermost overlay wins.
    for (auto* parent = component.getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
        if (auto* overlay = dynamic_cast<WidgetOverlay*> (parent->findChildWithID (id)))
            return overlay;

    return nullptr;
}

} // namespace quarvel::kx
