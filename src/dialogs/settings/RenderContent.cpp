/*
 * Asks for the format of a render and, for MP3, its bit rate. The constructor fills both
 * drop-downs from the stored settings, and showChoices() then hides or shows the bit rate to suit
 * the chosen format. Neither setting is written until the Render button runs render(), which
 * stores both, closes the dialog and then tells the caller.
 */
#include "dialogs/settings/RenderContent.h"

#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
/** The values of "renderFormat". */
enum Format
{
    // These numbers are stored in the settings, so renumbering them would turn a remembered choice
    // into another format.
    wav = 1,
    aif,
    mp3
};

constexpr int labelX = 15, labelWidth = 100, valueX = 120, valueWidth = 120;
constexpr int sampleRateY = 15, formatY = 50, bitrateY = 85;
} // namespace

// The sample rate is read once, here, and shown in kHz with one decimal: 44100 becomes "44.1 kHz".
RenderContent::RenderContent (OrvAudioProcessor& processor, OnRender callback)
    : DialogContent ("Render Audio", 265, 165, "Cancel"),
      settings (processor.settings),
      onRender (std::move (callback)),
      sampleRateText (juce::String (processor.samplePlayer.getSampleRate() / 1000.0, 1) + " kHz"),
      bitrate (settings.get (setting::renderBitrate))
{
    formatCombo.addItem ("WAV", wav);
    formatCombo.addItem ("AIF", aif);
    formatCombo.addItem ("MP3", mp3);
    formatCombo.setSelectedId (settings.get (setting::renderFormat));
    formatCombo.onChange = [this] (int, const auto&) { showChoices(); };
    place (formatCombo, { valueX, formatY }, valueWidth);

    for (const auto rate : { 128, 192, 256, 320 })
        bitrateCombo.addItem (juce::String (rate) + " kbps", rate);

    // The member holds the rate to be stored, so a remembered rate that is not among these four
    // stays until the user picks another.
    bitrateCombo.setSelectedId (bitrate);
    bitrateCombo.onChange = [this] (int rate, const auto&) { bitrate = rate; };
    place (bitrateCombo, { valueX, bitrateY }, valueWidth);

    renderBtn.onClick = [this] { render(); };
    placeButtons ({ &closeBtn, &renderBtn }, { .bottom = 8 });
    showChoices();
}

void RenderContent::paintContent (juce::Graphics& g)
{
    drawLabel (g, "Sample Rate:", { labelX, sampleRateY }, labelWidth);
    drawLabel (g, sampleRateText, { valueX, sampleRateY }, valueWidth);
    drawLabel (g, "Format:", { labelX, formatY }, labelWidth);

    if (bitrateCombo.isVisible())
        drawLabel (g, "Bitrate:", { labelX, bitrateY }, labelWidth);
}

void RenderContent::showChoices()
{
    bitrateCombo.setVisible (formatCombo.getSelectedId() == mp3);
    repaint();
}

void RenderContent::render()
{
    settings.set (setting::renderFormat, formatCombo.getSelectedId());
    settings.set (setting::renderBitrate, bitrate);

    // Copies what the callback needs, so that nothing is read from this dialog once close() has
    // run.
    const auto report = [callback = onRender, format = formatCombo.getText(), rate = bitrate]
    { kx::notify (callback, format, rate); };

    close();
    report();
}

} // namespace quarvel
