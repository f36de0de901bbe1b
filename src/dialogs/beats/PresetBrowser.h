#pragma once

#include "widgets/my/combos/MyCombos.h"

namespace quarvel
{
class BeatLibrary;
class Settings;

/** The load dialog's way through the library: a collection, a preset in it, and one of its variants. The settings
    remember all three. Message thread. */
class PresetBrowser final : public juce::Component
{
public:
    PresetBrowser (BeatLibrary&, Settings&);

    /** Reads the library anew and returns to the last choices. */
    void refill();

    /** Called with the variant's preset id, which is `BeatLibrary::noPreset` when the variant list is empty. */
    std::function<void (int variantId)> onVariantChosen;

    void paint (juce::Graphics&) override;

private:
    /** Returns the preset that was chosen last, if this collection has it. */
    int fillPresetList();
    void fillVariantList (int presetId);
    void selectCollection (int index);
    void selectPreset (int presetId);
    void selectVariant (int variantId);

    BeatLibrary& library;
    Settings& settings;
    MyScrollableCombo collectionSelector { WidgetTheme::scrollableCombo };
    MyScrollableList presetList { WidgetTheme::scrollableList }, variantList { WidgetTheme::scrollableList };
    juce::String presetLabel;
};
} // namespace quarvel
