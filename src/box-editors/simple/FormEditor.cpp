/*
 * Gives simple form editors their common look: a plain background, a centred title, an export
 * button and text fields of one style. paint draws the shared parts and then calls the subclass's
 * paintLabels, which can use drawLabel. Subclasses add their fields through addTextField.
 */
#include "box-editors/simple/FormEditor.h"

#include "box-editors/EditorLook.h"
#include "themes/ThemeRegistry.h"

namespace quarvel
{
namespace
{
constexpr int rowHeight = 25;
constexpr float labelFontHeight = 14.0f, labelOpacity = 0.85f;
} // namespace

FormEditor::FormEditor (OrvAudioProcessor& owner, BoxKind kindToEdit, const juce::String& title,
                        juce::Point<int> exportButtonPosition)
    : KindEditor (owner, kindToEdit),
      exportButton (WidgetTheme::iconButton1, Glyph::importExport, {}, exportButtonPosition.x, exportButtonPosition.y,
                    rowHeight)
{
    // paint reads the title back from the component, so it is stored nowhere else.
    setTitle (title);
    exportButton.setTooltip ("Import/export loop");
    exportButton.setOnMouseUp ([this] { exportRecord(); });
    addAndMakeVisible (exportButton);
}

void FormEditor::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));

    setEditorText (g, labelFontHeight, labelOpacity);
    // A title that is too wide is squeezed onto its single line instead of wrapping.
    g.drawFittedText (getTitle(), getLocalBounds(), juce::Justification::centred, 1);
    paintLabels (g);
}

void FormEditor::drawLabel (juce::Graphics& g, const juce::String& text, int x, int y, int width, int height)
{
    g.drawText (text, x, y, width, height, juce::Justification::centredLeft);
}

void FormEditor::addTextField (juce::TextEditor& field, int x, int y, int width)
{
    field.setLookAndFeel (&fieldLook);
    MyLookAndFeel::applyTextStyle (field);
    // The height is fixed at rowHeight, which is also the export button's size.
    field.setBounds (x, y, width, rowHeight);
    addAndMakeVisible (field);
}

} // namespace quarvel
