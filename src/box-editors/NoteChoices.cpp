/*
 * Steps through the notes of a key map and fills the group and note combos. Item ids are the group
 * or note numbers themselves, so a selected id needs no translation.
 */
#include "box-editors/NoteChoices.h"

#include "engine/keymaps/KeyMapStore.h"
#include "widgets/my/combos/MyCombos.h"

namespace quarvel
{

int neighbourNote (int note, int direction)
{
    // Adding numNotes keeps the dividend from going negative: one down from 0 is (0 - 1 + 128) %
    // 128 = 127.
    return (note + direction + numNotes) % numNotes;
}

int neighbourOfSameType (const KeyMap& keyMap, int note, int direction)
{
    const auto type = keyMap.getNote (note).type;

    if (type == 0)
        return note;

    // Ends at the starting note at the latest, since that has the type itself; a note alone in its
    // type is therefore returned unchanged.
    do
        note = neighbourNote (note, direction);
    while (keyMap.getNote (note).type != type);

    return note;
}

int randomPreviewVelocity()
{
    // The end of a juce::Range is exclusive, so the velocities run from 80 to 109.
    constexpr juce::Range<int> velocities { 80, 110 };
    return juce::Random::getSystemRandom().nextInt (velocities);
}

void listGroups (MyScrollableCombo& combo, const KeyMapStore& keyMaps)
{
    combo.clear();

    for (int group = 1; group <= numGroups; ++group)
        combo.addItem (juce::String (group) + " - " + keyMaps.getGroupKeyMapName (group), group);
}

void listNotes (MyScrollableCombo& combo, const KeyMap* keyMap)
{
    combo.clear();

    for (int note = 0; note < numNotes; ++note)
        combo.addItem (juce::String (note) + " - " + (keyMap != nullptr ? keyMap->getNote (note).name : "Group 0!!!"),
                       note);
}

void showChoice (MyScrollableCombo& combo, int id)
{
    combo.setSelectedId (id, false);

    if (combo.getSelectedId() != id)
        combo.setTitle (juce::String (id));
}

} // namespace quarvel
