/*
 * Builds the dialogs that show a text and a Close button. Two of them paint their lines themselves
 * through drawCentredLines(), while GenericTextContent uses a read-only field, which
 * CheckForUpdatesContent inherits and extends with a second button.
 */
#include "dialogs/texts/TextContents.h"

#include "core/BuildTime.h"
#include "core/Version.h"

namespace quarvel
{
namespace
{
void drawCentredLines (juce::Graphics& g, const juce::String& text, int firstBaseline, int componentWidth)
{
    constexpr int margin = 10;
    // The margin is taken off both sides: a width of 270 leaves 250 for the text.
    g.drawMultiLineText (text, margin, firstBaseline, componentWidth - 2 * margin, juce::Justification::centred);
}
} // namespace

ExampleDialogContent::ExampleDialogContent() : DialogContent ("Example Dialog Content", 350, 170)
{
    placeButtons ({ &closeBtn }, { .right = 10, .bottom = 3 });
}

void ExampleDialogContent::paintContent (juce::Graphics& g)
{
    g.setFont (kx::activeTheme().regularFont);
    drawCentredLines (g, "Hello, this is some example dialog", 30, getWidth());
}

//==============================================================================
AboutContent::AboutContent() : DialogContent ("About", 270, 160)
{
    setDescription (juce::String ("Quarvel ver ") + versionText + "\nMade by Draxelo\nBuilt: " + buildTime);
    // Centres the button by splitting the remaining width: a button 80 wide in a dialog 270 wide
    // would have 95 on either side.
    placeButtons ({ &closeBtn }, { .right = (getWidth() - ButtonRow().width) / 2 });
}

void AboutContent::paintContent (juce::Graphics& g)
{
    g.setFont (12.0f);
    drawCentredLines (g, getDescription(), 20, getWidth());
}

//==============================================================================
GenericTextContent::GenericTextContent (const juce::String& title, const juce::String& text, int width, int height)
    : DialogContent (title, width, height)
{
    messageField.editor.setMultiLine (true);
    messageField.editor.setReadOnly (true);
    // The field ends 30 above the bottom, which leaves room for the button row: at a height of 120
    // it covers 5 to 90.
    messageField.setBounds (5, 5, width - 5, height - 35);
    messageField.setText (text);
    messageField.editor.moveCaretToTop (false);
    addAndMakeVisible (messageField);

    placeButtons ({ &closeBtn }, { .right = 5, .bottom = 0 });
}

//==============================================================================
CheckForUpdatesContent::CheckForUpdatesContent (const juce::String& title, const juce::String& message,
                                                const juce::String& link)
    : GenericTextContent (title, message, 300, 120)
{
    // The base constructor has already placed Close alone, so this call places it again, now
    // beside Download.
    placeButtons ({ &downloadBtn, &closeBtn }, { .width = 90, .gap = 5, .right = 5, .bottom = 0 });
    downloadBtn.setVisible (link.isNotEmpty());
    // Copies the link, since the parameter is gone by the time of a click.
    downloadBtn.onClick = [link] { juce::URL (link).launchInDefaultBrowser(); };
}

} // namespace quarvel
