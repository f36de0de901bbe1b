#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
/** What the look-and-feels of flat text fields share. Detach one from its editors before it is destroyed. */
class FlatFieldLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) override {}
    juce::Font getPopupMenuFont() override;
};

/** Makes JUCE's text editors match the My* widgets. Message thread only. */
class MyLookAndFeel : public FlatFieldLookAndFeel
{
public:
    /** Gives an editor the font and the text colour of `WidgetTheme::textField`. */
    static void applyTextStyle (juce::TextEditor&);

    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
};

/** Fills text editors with one plain colour. Message thread only. */
class PathLookAndFeel : public FlatFieldLookAndFeel
{
public:
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    juce::Colour backgroundColour { 0xFF353A3D };
};
} // namespace quarvel
