/*
 * Chains three choices: a collection fills the preset list, a preset fills the variant list, and a
 * variant goes to onVariantChosen. refill() runs the whole chain from the remembered choices,
 * while picking another collection stops at the preset list. fillVariantList() calls
 * onVariantChosen on every path, so the callback has to be set before refill() runs or a preset is
 * picked; an empty std::function would throw.
 */
#include "dialogs/beats/PresetBrowser.h"

#include "core/settings/Settings.h"
#include "engine/beats/BeatLibrary.h"

namespace quarvel
{
namespace
{
bool hasPreset (const std::vector<juce::var>& presets, int presetId)
{
    return std::ranges::find (presets, presetId, BeatLibrary::idOf) != presets.end();
}
} // namespace

PresetBrowser::PresetBrowser (BeatLibrary& beatLibrary, Settings& instanceSettings)
    : library (beatLibrary), settings (instanceSettings)
{
    setSize (410, 395);
    collectionSelector.setComboBounds (5, 5, 200, 200);
    presetList.setListBounds (5, 35, 200, getHeight() - 35);
    variantList.setListBounds (210, 70, 200, getHeight() - 70);

    collectionSelector.setOnChange ([this] (int index) { selectCollection (index); });
    presetList.list.setOnChange ([this] (int id) { selectPreset (id); });
    variantList.list.setOnChange ([this] (int id) { selectVariant (id); });

    addAndMakeVisible (collectionSelector);
    addAndMakeVisible (presetList);
    addAndMakeVisible (variantList);
}

void PresetBrowser::refill()
{
    collectionSelector.clear();
    collectionSelector.addItem ("All", BeatLibrary::allCollections);

    // Item ids are positions in the library's list of names, the form in which selectCollection()
    // hands them back to it.
    for (int index = 0; const auto& name : library.getCollectionNames())
        collectionSelector.addItem (name, index++);

    collectionSelector.setSelectedId (library.getLastCollectionIndex(), false);
    fillVariantList (fillPresetList());
}

int PresetBrowser::fillPresetList()
{
    const auto presets = library.getCollectionPresets (collectionSelector.getSelectedId());
    const auto lastId = settings.get (setting::lastBeatPresetId);
    std::map<juce::String, int> rowIds;

    presetList.clear();

    // Presets that share a name get a single row, since emplace() succeeds only for the first of
    // them. If presets 4 and 9 are both called Funk, the row carries id 4; had 9 been chosen last,
    // that row is scrolled to but 9 is returned.
    for (const auto& preset : presets)
        if (rowIds.emplace (BeatLibrary::nameOf (preset), BeatLibrary::idOf (preset)).second)
            presetList.addItem (BeatLibrary::nameOf (preset), BeatLibrary::idOf (preset));

    if (! hasPreset (presets, lastId))
        return BeatLibrary::noPreset;

    // A name's row carries its first preset in this collection, which need not be the one that was chosen.
    presetList.scrollToId (rowIds[BeatLibrary::nameOf (library.getPreset (lastId))]);
    return lastId;
}

void PresetBrowser::fillVariantList (int presetId)
{
    variantList.clear();
    presetLabel = presetId == BeatLibrary::noPreset ? "Not Selected" : library.getPresetLabel (presetId);
    repaint();

    // Bypasses selectVariant(), so the remembered variant is not overwritten with noPreset.
    if (presetId == BeatLibrary::noPreset)
        return onVariantChosen (presetId);

    const auto variants = library.getVariants (BeatLibrary::nameOf (library.getPreset (presetId)));

    for (const auto& variant : variants)
        variantList.addItem (BeatLibrary::variantOf (variant), BeatLibrary::idOf (variant));

    const auto lastId = settings.get (setting::lastBeatVariantId);
    // The remembered variant may belong to another preset; then the main variant of this one is
    // taken instead.
    const auto variantId = hasPreset (variants, lastId) ? lastId : library.getMainVariantId (presetId);
    variantList.scrollToId (variantId);
    selectVariant (variantId);
}

void PresetBrowser::selectCollection (int index)
{
    // The variants stay, so that what is being auditioned plays on while the user looks around.
    library.setLastCollectionId (index);
    fillPresetList();
}

void PresetBrowser::selectPreset (int presetId)
{
    settings.set (setting::lastBeatPresetId, presetId);
    fillVariantList (presetId);
}

void PresetBrowser::selectVariant (int variantId)
{
    settings.set (setting::lastBeatVariantId, variantId);
    onVariantChosen (variantId);
}

void PresetBrowser::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x99FFFFFF));
    g.setFont (getFont (Face::latoBold, 16.0f));
    g.drawText (presetLabel, 210, 5, 200, 30, juce::Justification::centred);
}
} // namespace quarvel
