/*
 * Lays a multi-line editor over a panel that paintContent() draws beneath it, and stores the text
 * only when Save is pressed. Painting also calls followTheme(), so a repaint after a change of
 * theme recolours the editor.
 */
#include "dialogs/texts/ProjectInfoContent.h"

#include "core/settings/Settings.h"

namespace quarvel
{
namespace
{
// 76 of 255, or about 30% opaque, so that selected text stays readable through the highlight.
constexpr juce::uint8 faintAlpha = 0x4C;
}

ProjectInfoContent::ProjectInfoContent (Settings& settings) : DialogContent ("Project Notes", 500, 400)
{
    notesEditor.setMultiLine (true);
    notesEditor.setReturnKeyStartsNewLine (true);
    // Set before the text, because JUCE applies this font only to text that is added later.
    notesEditor.setFont (kx::activeTheme().regularFont.withHeight (14.0f));
    notesEditor.setBounds (getLocalBounds().reduced (16).withTrimmedBottom (40));

    // Our look-and-feel paints no background for an editor, so an opaque one would leave holes.
    notesEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    notesEditor.setText (settings.get (setting::projectNotes), false);
    notesEditor.moveCaretToEnd();
    addAndMakeVisible (notesEditor);
    setWantsKeyboardFocus (false); // So that it goes to the editor.
    followTheme();

    placeButtons ({ &closeBtn, &saveBtn }, {});
    // Holds the settings by reference, so they must outlive the dialog.
    saveBtn.onClick = [this, &settings]
    {
        settings.set (setting::projectNotes, notesEditor.getText());
        close();
    };
}

void ProjectInfoContent::paintContent (juce::Graphics& g)
{
    followTheme();
    g.setColour (kx::themeColour (kx::ColourRole::panel));
    g.fillRect (notesEditor.getBounds());
    g.setColour (kx::themeColour (kx::ColourRole::border));
    g.drawRect (notesEditor.getBounds());
}

void ProjectInfoContent::followTheme()
{
    const auto& theme = kx::activeTheme();

    // Stores the new id and compares the old one in one step. Without this early return, each
    // paint would set the colours again, and setting them asks for another paint.
    if (std::exchange (themeId, theme.id) == theme.id)
        return;

    const auto& style = theme.textFieldStyles[kx::TextFieldVariant::Default][kx::TextFieldState::enabled];
    const auto accent = kx::themeColour (kx::ColourRole::accent);

    notesEditor.applyColourToAllText (style.textColour);
    notesEditor.setColour (juce::TextEditor::highlightColourId, accent.withAlpha (faintAlpha));
    notesEditor.setColour (juce::TextEditor::highlightedTextColourId, style.textColour);
    notesEditor.setColour (juce::CaretComponent::caretColourId, style.caretColour);
}

} // namespace quarvel
