#include "widgets/my/MyPanel.h"

#include "assets/Fonts.h"
#include "assets/JuceCompat.h"
#include "widgets/Shapes.h"

namespace quarvel
{
void MyPanel::paint (juce::Graphics& g)
{
    const auto body = getLocalBounds().toFloat().withTrimmedTop (hasTitle ? titleHeight / 2.0f : 0.0f);
    Shapes::drawRoundedRect (g, fillColour, strokeColour, body, strokeWidth, cornerRadius);

    if (! hasTitle)
        return;

    // Measured at the default height, which leaves the smaller title some air inside its notch.
    const juce::Rectangle notch (titleX, 0, (int) textWidth (getFont (Face::roboto), title), (int) titleHeight);
    g.setColour (fillColour);
    g.fillRect (notch);

    g.setColour (titleColour);
    g.setFont (getFont (Face::roboto, titleHeight));
    g.drawFittedText (title, notch, juce::Justification::centred, 1);
}
} // namespace quarvel
