/*
 * Lays out and paints the shared frame of the dialogs: a fixed-size box in the middle, a title
 * band above it and a footer with one or two buttons below. The constructor fixes the box's size,
 * resized() only moves it and hangs the buttons under it, and paint() derives the frame from its
 * bounds. Derived dialogs put their controls in the box and override paintBox(), okClicked(),
 * show() or hide().
 */
#include "dialogs/beats/MyModal.h"

#include "widgets/Shapes.h"

namespace quarvel
{
namespace
{
const juce::Colour backdropColour { 0x7F000000 };
const juce::Colour frameFill { 0xFF5C666B }, frameBorder { 0xFF000000 };
const juce::Colour boxFill { 0xFF202528 }, boxBorder { 0xFF908D8D };
const juce::Colour titleColour { 0xFF1C2326 }, titleHighlight { 0x33FFFFFF };

constexpr int frameBorderWidth = 2, boxBorderWidth = 1;
constexpr float frameCornerRadius = 5.0f, boxCornerRadius = 3.0f;
constexpr float titleFontHeight = 16.0f;
constexpr int titleBandHeight = 26, frameMargin = 6, footerHeight = 32;
constexpr int buttonWidth = 110, buttonGap = 5, buttonMargin = 3;
} // namespace

MyModal::MyModal (const juce::String& title, int boxWidth, int boxHeight, const juce::String& okText)
    : okButton (WidgetTheme::button8, okText, 0, 0, buttonWidth),
      closeButton (WidgetTheme::button8, "Close", 0, 0, buttonWidth)
{
    setTitle (title);
    setWantsKeyboardFocus (true);

    box.setSize (boxWidth, boxHeight);
    addAndMakeVisible (box);

    okButton.setOnMouseUp ([this] { okClicked(); });
    okButton.setVisible (okText.isNotEmpty());
    // addAndMakeVisible() would undo the visibility set just above, which resized() reads to
    // choose the layout.
    addChildComponent (okButton);

    closeButton.setOnMouseUp ([this] { closeClicked(); });
    addAndMakeVisible (closeButton);
}

void MyModal::show()
{
    setVisible (true);
    toFront (false);
}

void MyModal::resized()
{
    box.setTopLeftPosition ((getWidth() - box.getWidth()) / 2, (getHeight() - box.getHeight()) / 2);

    const auto centre = box.getBounds().getCentreX();
    const auto y = box.getBottom() + buttonMargin;
    okButton.setTopLeftPosition (centre - buttonGap - buttonWidth, y);
    // With both buttons, OK runs from centre - 115 to centre - 5 and Close from centre + 5 to
    // centre + 115. Alone, Close starts at centre - 55, which centres its width of 110.
    closeButton.setTopLeftPosition (okButton.isVisible() ? centre + buttonGap : centre - buttonWidth / 2, y);
}

void MyModal::paint (juce::Graphics& g)
{
    // A box of 1000 by 550 gets a frame of 1012 by 608: 6 on either side, 26 above and 32 below.
    const auto frame =
        juce::BorderSize (titleBandHeight, frameMargin, footerHeight, frameMargin).addedTo (box.getBounds());

    g.fillAll (backdropColour);
    Shapes::drawRoundedRect (g, frameFill, frameBorder, frame.toFloat(), frameBorderWidth, frameCornerRadius);
    Shapes::drawRoundedRect (g, boxFill, boxBorder, box.getBounds().toFloat(), boxBorderWidth, boxCornerRadius);

    const auto titleArea =
        box.getBounds().withY (frame.getY() + frameBorderWidth).withHeight (titleBandHeight - boxBorderWidth);
    g.setFont (getFont (Face::latoBold, titleFontHeight));
    g.setColour (titleHighlight);
    g.drawText (getTitle(), titleArea.translated (1, 1), juce::Justification::centred);
    g.setColour (titleColour);
    g.drawText (getTitle(), titleArea, juce::Justification::centred);

    const juce::Graphics::ScopedSaveState saved (g);
    g.setOrigin (box.getPosition());
    paintBox (g);
}
} // namespace quarvel
