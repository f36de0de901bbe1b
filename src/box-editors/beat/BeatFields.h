#pragma once

#include "widgets/my/combos/MyCombos.h"

namespace quarvel
{
/** One row of a table of number fields: which value of a beat, or of a track, it edits and where it stands. */
template <typename Record>
struct NumberFieldRow
{
    const juce::Identifier& key;
    int Record::*value;
    juce::Range<int> limits; ///< both ends included
    int x;
    const char* tooltip;
    const char* caption;
};

/** A small field that always holds a whole number within its limits, and reports it with every keystroke.
    Message thread. */
class BeatNumberField final : public juce::TextEditor
{
public:
    static constexpr int width = 35, height = 25;

    BeatNumberField (juce::Range<int> limits, const juce::String& tooltip, std::function<void (int)> onValueChange);

    /** Does not report. */
    void setValue (int);

private:
    void textChanged();

    const juce::Range<int> limits;
    const std::function<void (int)> onValueChange;
    int value = 0;
};

/** The small print over a control. */
void drawCaption (juce::Graphics&, const juce::String& caption, const juce::Component& control);
} // namespace quarvel
