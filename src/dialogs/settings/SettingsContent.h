#pragma once

#include "dialogs/DialogContent.h"
#include "widgets/kx/pickers/Select.h"

namespace quarvel
{
class OrvAudioProcessor;

/** The project's and the window's settings, none of which changes before Save, and the buttons that clear the sample
    cache and the media database. Message thread. */
class SettingsContent final : public DialogContent
{
public:
    explicit SettingsContent (OrvAudioProcessor&);

    const juce::String& getCacheSizeText() const { return cacheSizeText; }
    const juce::String& getMediaDbSizeText() const { return mediaDbSizeText; }

private:
    void initCombos();
    void initCheckboxes();
    void initButtons();
    void paintContent (juce::Graphics&) override;

    void save();
    void confirm (const juce::String& title, const juce::String& question, void (SettingsContent::*action)());
    void clearCache();
    void clearMediaDb();
    void updateSizes();

    OrvAudioProcessor& processor;

    // Kept apart from the drop-downs, so that a stored value which they do not offer survives Save.
    int selectedLaunchpadType, selectedScale;
    juce::String cacheSizeText, mediaDbSizeText;

    kx::Select launchpadTypeCombo, rescaleCombo, themeCombo;
    kx::Checkbox latencyCheckbox { "Latency Compensation" };
    kx::Checkbox relativePathsCheckbox { "Use Relative Paths" };
    kx::Checkbox autoConvertTempoCheckbox { "Auto-Convert Tempo" };
    kx::Button clearCacheBtn { kx::ButtonVariant::SquareCompact, "Clear Cache" };
    kx::Button clearMediaDbBtn { kx::ButtonVariant::SquareCompact, "Clear Media DB" };
    kx::Button saveBtn { kx::ButtonVariant::Primary, "Save" };
};

} // namespace quarvel
