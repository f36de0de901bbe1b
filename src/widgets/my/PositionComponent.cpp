/*
 * Shows four number fields and an OK button that hands the numbers to the owner. Each edit is
 * parsed at once into the value of the same index, so the button reads the values and not the
 * text. The values, editors and field descriptions run in parallel, in the order x, y, width,
 * height, and must keep that order together.
 */
#include "widgets/my/PositionComponent.h"

#include "themes/ThemeRegistry.h"

namespace quarvel
{
namespace
{
// Places a label and its editor, which share `y`, and holds the number that a reset puts back.
struct Field
{
    const char* label;
    int labelX, x, y, resetValue;
};

constexpr int homeX = 287, homeY = 480, maxDigits = 4;
constexpr juce::uint32 labelWhite = 0xCCFFFFFF;
constexpr Field fields[] {
    { "x: ", 2, 22, 5, homeX },
    { "y: ", 68, 90, 5, homeY },
    { "w: ", 2, 22, 35, 0 },
    { "h: ", 68, 90, 35, 0 },
};

// White labels read on a dark theme's panel (5.1:1 in Dark) but all but vanish on a light one's (1.3:1 in Light), so
// there they take the theme's text at the same opacity (4.3:1).
juce::Colour labelColour()
{
    const auto text = kx::themeColour (kx::ColourRole::text);
    const juce::Colour white (labelWhite);
    // Bright text is taken as the sign of a dark theme. The alpha byte 0xCC is 204 of 255, an
    // opacity of 80 percent, and both branches use it.
    return text.getPerceivedBrightness() > 0.5f ? white : text.withAlpha (white.getAlpha());
}
} // namespace

// A negative `y` becomes 0. The fields start empty although the values are set, so OK before any
// typing reports 287, 0, 0, 0 for a `y` of -20.
PositionComponent::PositionComponent (int y) : values { homeX, std::max (0, y), 0, 0 }
{
    setBounds (values[0], values[1], 175, 65);

    for (size_t i = 0; i < editors.size(); ++i)
    {
        auto& editor = editors[i];
        editor.setLookAndFeel (&fieldLookAndFeel);
        MyLookAndFeel::applyTextStyle (editor);
        // Four digits at most and no sign keep a typed value between 0 and 9999. An emptied field
        // parses as 0.
        editor.setInputRestrictions (maxDigits, "0123456789");
        editor.setBounds (fields[i].x, fields[i].y, 45, 25);
        editor.onTextChange = [this, i] { values[i] = editors[i].getText().getIntValue(); };
        addAndMakeVisible (editor);
    }

    okButton.setOnMouseUp ([this] { reportBounds(); });
    addAndMakeVisible (okButton);
}

void PositionComponent::resetValues()
{
    for (size_t i = 0; i < editors.size(); ++i)
    {
        values[i] = fields[i].resetValue;
        // Set without a change message, so `onTextChange` does not run; that is why the value is
        // written directly above.
        editors[i].setText (juce::String (values[i]), false);
    }
}

void PositionComponent::reportBounds() const
{
    if (onBoundsChange != nullptr)
        onBoundsChange (values[0], values[1], values[2], values[3]);
}

void PositionComponent::paint (juce::Graphics& g)
{
    if (backgroundColour != juce::Colours::white)
        g.fillAll (backgroundColour);

    g.setColour (labelColour());
    g.setFont (getFont (Face::roboto, 15.0f));

    for (const auto& field : fields)
        g.drawFittedText (field.label, field.labelX, field.y + 3, 15, 15, juce::Justification::centredRight, 1);
}
} // namespace quarvel
