/*
 * Edits a tempo as typed digits. Each change is clamped and written at once while the field keeps
 * the typed text, and the stored value replaces that text when the field loses focus.
 */
#include "box-editors/simple/TempoBoxEditor.h"

namespace quarvel
{
namespace
{
constexpr int minBpm = 40, maxBpm = 280, defaultBpm = 120;
constexpr int maxDigits = 3;
} // namespace

TempoBoxEditor::TempoBoxEditor (OrvAudioProcessor& owner)
    : FormEditor (owner, BoxKind::tempo, "Tempo Box ", { 430, 10 })
{
    addTextField (bpmField, 70, 10, 35);
    bpmField.setInputRestrictions (maxDigits, "0123456789");
    bpmField.onTextChange = [this] { storeTypedTempo(); };
    bpmField.onFocusLost = [this]
    {
        storeTypedTempo();
        showStoredTempo();
    };

    initPositionComponent();
}

void TempoBoxEditor::initPositionComponent()
{
    positionPanel.backgroundColour = juce::Colour (0x22FFFFFF);
    positionPanel.resetValues();
    positionPanel.setOnBoundsChange ([this] (int x, int y, int, int) { positionPanel.setTopLeftPosition (x, y); });
    addAndMakeVisible (positionPanel);
}

void TempoBoxEditor::loadBox()
{
    showStoredTempo();
}

void TempoBoxEditor::closeBox (Pending pending)
{
    if (pending == Pending::apply)
        storeTypedTempo();
}

// Typing 90 stores 40 at the "9" and then 90; 500 stores 280, and an empty field reads as 0 and
// stores 40.
void TempoBoxEditor::storeTypedTempo()
{
    // The field reports late, perhaps after it has been filled from another box.
    if (const auto text = bpmField.getText(); std::exchange (knownText, text) != text)
        writeToBox ({ { boxKey::bpm, std::clamp (text.getIntValue(), minBpm, maxBpm) } });
}

void TempoBoxEditor::showStoredTempo()
{
    // Updated along with the field, so a late report of older typing finds no difference and
    // cannot write to the box now loaded.
    knownText = juce::String (getBox().bpm (defaultBpm));
    bpmField.setText (knownText, false);
}

void TempoBoxEditor::paintLabels (juce::Graphics& g) const
{
    drawLabel (g, "Tempo:", 10, 6);
    drawLabel (g, "BPM", 115, 6);
}

} // namespace quarvel
