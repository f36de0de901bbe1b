#pragma once

#include "themes/ThemeRegistry.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel::kx
{

/** Where a tooltip of some size goes: beside the pointer, towards the middle of the area, and inside it. */
juce::Rectangle<int> placeTooltip (int width, int height, juce::Point<int> pointer, juce::Rectangle<int> parentArea);

/** Makes JUCE's stock components match the active theme and write in the embedded faces. It follows theme switches
    by itself, a moment later; an owner that repaints at once calls `applyTheme` first. Message thread only. */
class KXLookAndFeel : public juce::LookAndFeel_V4
{
public:
    KXLookAndFeel();

    /** Copies the active theme's colours into JUCE's colour ids. */
    void applyTheme();

    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isVertical,
                        int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    int getScrollbarButtonSize (juce::ScrollBar&) override { return 0; }

    void fillTextEditorBackground (juce::Graphics&, int, int, juce::TextEditor&) override {}
    void drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) override {}

    void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>& area, juce::Colour background,
                                   bool isOpen, bool isMouseOver) override;

    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>&, const juce::String&) override;
    void drawMenuBarBackground (juce::Graphics&, int, int, bool, juce::MenuBarComponent&) override {}
    /** The mark of ticked menu items and toggle buttons. */
    juce::Path getTickShape (float height) override;

    /** The corners of a tooltip are see-through, so its window must not be opaque. */
    juce::Rectangle<int> getTooltipBounds (const juce::String&, juce::Point<int> pointer,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String&, int width, int height) override;

    // JUCE takes its default typeface from the process's look-and-feel, which is not a plug-in's to set.
    juce::Font getPopupMenuFont() override;
    juce::Font getMenuBarFont (juce::MenuBarComponent&, int, const juce::String&) override;
    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isHighlighted, bool isDown) override;

private:
    ThemeListener themeListener { [this] { applyTheme(); } };
};

} // namespace quarvel::kx
