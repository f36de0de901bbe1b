#pragma once

#include "widgets/kx/Widget.h"
#include "widgets/kx/layers/Overlay.h"

namespace quarvel::kx
{

/** The frame of a dialog: its body and, when the component has a title, a title bar. Message thread only. */
class Dialog final : public juce::Component
{
public:
    static const DialogStyle& getStyle() { return activeTheme().dialogStyles[DialogVariant::Default]; }

    /** The outlined body, which alerts share. */
    static void drawBody (juce::Graphics&, juce::Rectangle<int>);

    /** Sets the frame's bounds so that it surrounds a sibling's. */
    void placeAround (juce::Rectangle<int> content);

    void paint (juce::Graphics&) override;

private:
    bool hasTitleBar() const { return getStyle().showTitleBar && getTitle().isNotEmpty(); }
    void drawTitleBar (juce::Graphics&) const;
};

/** The layer that dims the window and shows one dialog in its middle. A click beside the dialog does nothing. */
class DialogOverlay final : public Overlay
{
public:
    static constexpr const char* id = "DialogOverlay";

    DialogOverlay();

    /** Frames the content, in place of any dialog that is open. */
    void showDialog (juce::Component& newContent, const juce::String& title, int width, int height);

    juce::String getDialogTitle() const { return dialog.getTitle(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    Dialog dialog;
};

} // namespace quarvel::kx
