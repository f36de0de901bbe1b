#pragma once

#include "widgets/my/MyButtons.h"
#include "widgets/my/MyLookAndFeel.h"

#include <array>

namespace quarvel
{
/** A developer's panel that hands four typed-in numbers to its owner as bounds. Message thread only. */
class PositionComponent : public juce::Component
{
public:
    using BoundsCallback = std::function<void (int x, int y, int w, int h)>;

    explicit PositionComponent (int y);

    void resetValues();
    void setOnBoundsChange (BoundsCallback callback) { onBoundsChange = std::move (callback); }

    void paint (juce::Graphics&) override;

    /** Opaque white stands for no background. */
    juce::Colour backgroundColour { 0xFF000000 };

private:
    void reportBounds() const;

    std::array<int, 4> values;
    MyLookAndFeel fieldLookAndFeel; ///< outlives the editors
    std::array<juce::TextEditor, 4> editors;
    MyButton okButton { WidgetTheme::button1, "OK", 140, 20, 30 };
    BoundsCallback onBoundsChange;
};
} // namespace quarvel
