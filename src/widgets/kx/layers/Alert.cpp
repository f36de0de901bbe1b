/*
 * Lays out and paints a message box, and hosts it on a dimming layer that sizes it to its message.
 * AlertOverlay hosts the alert, fills in the texts and then lays it out again, because the height
 * depends on the text. A button press goes through finish, which closes the overlay by way of
 * onClose and only then reports the result. Colours and fonts follow the active theme, which is
 * checked at each paint.
 */
#include "widgets/kx/layers/Alert.h"

#include "widgets/kx/layers/Dialog.h"

namespace quarvel::kx
{
namespace
{
constexpr int buttonSpacing = 10;
constexpr float titleLineSpacing = 1.5f;
constexpr float shadowCorner = 6.0f;
constexpr juce::uint32 shadowColour = 0x4C000000;
} // namespace

Alert::Alert()
{
    messageView.setMultiLine (true);
    messageView.setReadOnly (true);
    messageView.setJustification (juce::Justification::centred);
    for (const auto colourId : { juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId })
        messageView.setColour (colourId, juce::Colours::transparentBlack);
    updateStyle();

    cancelButton.onClick = [this] { finish (false); };
    confirmButton.onClick = [this] { finish (true); };

    addAndMakeVisible (messageView);
    addAndMakeVisible (cancelButton);
    addChildComponent (confirmButton);
}

void Alert::setInfo (const juce::String& title, const juce::String& text)
{
    // A confirmation that was closed without a button press leaves its callback behind; an info
    // alert must not report to it.
    onConfirm = nullptr;
    setContent (title, text, false);
}

void Alert::setConfirm (const juce::String& title, const juce::String& text, OnResult onResult,
                        const juce::String& confirmCaption)
{
    onConfirm = std::move (onResult);
    confirmButton.setText (confirmCaption);
    setContent (title, text, true);
}

int Alert::getMissingHeight() const
{
    // The text height depends on the view's current width, so the alert has to be laid out before
    // this is asked.
    const auto needed = messageView.getTextHeight() + messageView.getBorder().getTopAndBottom();
    return std::max (needed - messageView.getHeight(), 0);
}

void Alert::paint (juce::Graphics& g)
{
    updateStyle();
    Dialog::drawBody (g, getLocalBounds());

    const auto& theme = activeTheme();
    const auto padding = Dialog::getStyle().alertPadding;
    const auto row = getLocalBounds().toFloat().reduced (padding, titleLineSpacing * padding);

    g.setColour (themeColour (ColourRole::text));
    g.setFont (theme.boldFont.withHeight (theme.titleSize));
    g.drawText (getTitle(), row.withHeight (theme.titleSize), juce::Justification::centred);
}

void Alert::resized()
{
    const auto& style = Dialog::getStyle();
    const auto buttonWidth = static_cast<int> (style.alertButtonWidth);
    auto area = getLocalBounds().reduced (static_cast<int> (style.alertPadding));

    // A long caption widens only the confirm button. With a button width of 80 and a caption that
    // needs 96.2, it gets 97 and the row is 97 + 10 + 80 = 187 wide.
    const auto confirmWidth = std::max (buttonWidth, static_cast<int> (std::ceil (confirmButton.getContentWidth())));
    const auto rowWidth = confirmButton.isVisible() ? confirmWidth + buttonSpacing + buttonWidth : buttonWidth;
    const auto rowHeight = cancelButton.getPreferredHeight();
    auto buttons = area.removeFromBottom (rowHeight).withSizeKeepingCentre (rowWidth, rowHeight);

    cancelButton.setBounds (buttons.removeFromRight (buttonWidth));
    // Without a confirm button the cancel button has used up the row, which leaves a width of zero
    // here.
    confirmButton.setBounds (buttons.removeFromLeft (confirmWidth));
    // The top is measured from the alert's own edge, not from the padded area: a title size of 16
    // puts it at 24.
    messageView.setBounds (area.withTop (static_cast<int> (titleLineSpacing * activeTheme().titleSize)));
}

void Alert::setContent (const juce::String& title, const juce::String& text, bool isConfirm)
{
    setTitle (title);
    messageView.setText (text, false);
    // A long message starts at its first line, wherever the previous one was scrolled to.
    messageView.moveCaretToTop (false);
    cancelButton.setText (isConfirm ? "Cancel" : "Close");
    // Must come before resized, which reads the visibility to choose between one and two buttons.
    confirmButton.setVisible (isConfirm);
    resized();
    repaint();
}

void Alert::finish (bool confirmed)
{
    // Taken out first, because the callback may set up the next alert.
    auto onResult = std::exchange (onConfirm, nullptr);
    notify (onClose);
    notify (std::move (onResult), confirmed);
}

void Alert::updateStyle()
{
    const auto& theme = activeTheme();
    if (std::exchange (themeId, theme.id) == theme.id)
        return;

    // Both calls also set the editor's current colour and font, so messages set later take them
    // on.
    messageView.applyColourToAllText (theme.palette[ColourRole::text]);
    messageView.applyFontToAllText (theme.regularFont.withHeight (theme.textSize));
}

AlertOverlay::AlertOverlay() : Overlay (id)
{
    alert.onClose = [this] { close(); };
}

void AlertOverlay::showInfo (const juce::String& title, const juce::String& text)
{
    host (alert);
    alert.setInfo (title, text);
    // Hosting has already laid the alert out, but around the previous message; this measures the
    // new one.
    resized();
    toFront (false);
}

void AlertOverlay::showConfirm (const juce::String& title, const juce::String& text, Alert::OnResult onResult,
                                const juce::String& confirmCaption)
{
    host (alert);
    alert.setConfirm (title, text, std::move (onResult), confirmCaption);
    resized();
    toFront (false);
}

void AlertOverlay::paint (juce::Graphics& g)
{
    g.fillAll (Dialog::getStyle().overlayColour);
    drawShadow (g, alert.getBounds(), shadowCorner, juce::Colour (shadowColour));
}

void AlertOverlay::resized()
{
    const auto& style = Dialog::getStyle();
    // Starting from the themed size each time lets the box shrink again after a long message.
    alert.setBounds (getLocalBounds().withSizeKeepingCentre (static_cast<int> (style.alertWidth),
                                                             static_cast<int> (style.alertHeight)));

    // A long message makes the box up to twice as tall before it has to scroll.
    const auto growth = std::min (alert.getMissingHeight(), alert.getHeight());
    // Half is added above and half below, rounded up: 35 missing pixels add 18 on each side. With
    // a height of 150 and 400 missing, the growth stops at 150 and the box becomes 300 high.
    alert.setBounds (alert.getBounds().expanded (0, (growth + 1) / 2));
    repaint();
}

} // namespace quarvel::kx
