#pragma once

#include "dialogs/DialogContent.h"
#include "widgets/kx/pickers/Select.h"

namespace quarvel
{
class OrvAudioProcessor;
class Settings;

/** Asks for the format of a render, and remembers the answer for the next one. Message thread. */
class RenderContent final : public DialogContent
{
public:
    /** Called after the dialog has closed, and not at all when it is cancelled. The bit rate is in kbit/s. */
    using OnRender = std::function<void (juce::String format, int bitrate)>;

    RenderContent (OrvAudioProcessor&, OnRender);

private:
    void paintContent (juce::Graphics&) override;
    void showChoices();
    void render();

    Settings& settings;
    OnRender onRender;
    const juce::String sampleRateText;
    int bitrate;

    kx::Select formatCombo, bitrateCombo;
    kx::Button renderBtn { kx::ButtonVariant::Primary, "Render" };
};

} // namespace quarvel
