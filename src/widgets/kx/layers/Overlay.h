#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel::kx
{

/** A layer as large as its parent that hosts one component at a time, which it does not own, and shades its edge.
    It is hidden while it hosts nothing, so add it with `addChildComponent`. Message thread only. */
class Overlay : public juce::Component
{
public:
    /** Called by the next `close`, once. */
    std::function<void()> onClose;

    /** Shows a popup in place of whatever was shown; a click beside it closes it. */
    void showComponent (juce::Component& popup, juce::Rectangle<int> bounds);
    void close();

    /** Null while nothing is shown. */
    juce::Component* getContent() const { return content; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void parentSizeChanged() override;
    void childrenChanged() override;

protected:
    explicit Overlay (const juce::String& nameAndId);

    /** Shows a component that stays until it is closed; `resized` is where to place it. */
    void host (juce::Component&);
    static void drawShadow (juce::Graphics&, juce::Rectangle<int>, float cornerSize, juce::Colour);
    static void drawShadow (juce::Graphics&, juce::Rectangle<int>);

private:
    void removeContent();

    juce::Component* content = nullptr;
    bool closeOnClick = false;
};

/** The layer on which drop-downs open their popups. */
class WidgetOverlay final : public Overlay
{
public:
    static constexpr const char* id = "WidgetOverlay";

    WidgetOverlay() : Overlay (id) {}

    /** The overlay of the window that a component is in, or null. */
    static WidgetOverlay* findFor (const juce::Component&);
};

} // namespace quarvel::kx
