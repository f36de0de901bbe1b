/*
 * Gives JUCE's text editors a flat background: one look-and-feel paints the themed field, with its
 * own colours for focus, and the other a plain fill. Both make an exception for an editor in an
 * alert window.
 */
#include "widgets/my/MyLookAndFeel.h"

#include "widgets/Shapes.h"
#include "widgets/my/WidgetTheme.h"

namespace quarvel
{
namespace
{
constexpr auto& textField = WidgetTheme::textField;

bool isInAlertWindow (const juce::TextEditor& editor)
{
    // Only the direct parent counts, so an editor nested deeper in an alert window is treated as
    // an ordinary one.
    return dynamic_cast<juce::AlertWindow*> (editor.getParentComponent()) != nullptr;
}
} // namespace

juce::Font FlatFieldLookAndFeel::getPopupMenuFont()
{
    // Keeps the height of JUCE's menu font and changes the typeface. The base is named because an
    // unqualified call would recurse.
    return getFont (Face::roboto, LookAndFeel_V4::getPopupMenuFont().getHeight());
}

void MyLookAndFeel::applyTextStyle (juce::TextEditor& editor)
{
    editor.applyFontToAllText (getFont (textField.font, textField.fontHeight));
    editor.applyColourToAllText (textField.textColour);
}

void MyLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    if (isInAlertWindow (editor))
    {
        LookAndFeel_V4::fillTextEditorBackground (g, width, height, editor);
        return;
    }

    // A disabled or read-only editor keeps the unfocused look even while it has the keyboard
    // focus.
    const bool isFocused = editor.isEnabled() && editor.hasKeyboardFocus (true) && ! editor.isReadOnly();
    Shapes::drawRoundedRect (g, isFocused ? textField.focusedFill : textField.fill,
                             isFocused ? textField.focusedStroke : textField.stroke,
                             juce::Rectangle (width, height).toFloat(), textField.strokeWidth, textField.cornerRadius);
}

void PathLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    g.fillAll (backgroundColour);

    if (isInAlertWindow (editor))
    {
        // The outline callback is empty here, so this line on the bottom pixel row is what marks
        // the field.
        g.setColour (editor.findColour (juce::TextEditor::outlineColourId));
        g.drawHorizontalLine (height - 1, 0.0f, (float) width);
    }
}
} // namespace quarvel
