#pragma once

#include "support/Gui.h"
#include "support/Rig.h"
#include "widgets/my/combos/MyCombos.h"

#include <gtest/gtest.h>

// For the tests of the beat editor and of the beat library's dialogs.
namespace quarvel::test
{
/** Scrolls to the row with that text and clicks it. */
inline void clickRow (MyScrollableList& rows, const juce::String& text)
{
    const auto& items = rows.list.getItems();
    const auto item = std::ranges::find (items, text, &MyCellGrid::Item::text);
    ASSERT_NE (item, items.end()) << "No row shows \"" << text << "\"";

    const auto centre = rows.list.getCellBounds (static_cast<int> (item - items.begin())).getCentre();

    for (int turns = 0;
         turns < 1000 && ! rows.getLocalBounds().reduced (4).contains (rows.getLocalPoint (&rows.list, centre));
         ++turns)
        turnWheel (rows, rows.getLocalPoint (&rows.list, centre).y < rows.getHeight() / 2 ? 0.2f : -0.2f);

    click (rows.list, centre);
}

inline void choose (MyScrollableCombo& combo, const juce::String& text)
{
    click (combo);
    clickRow (combo.popup, text);
}

/** The notes that were struck on a MIDI channel, in order. */
inline std::vector<int> notesOn (const Output& output, int channel)
{
    std::vector<int> notes;

    for (const auto event : output.midi)
        if (const auto message = event.getMessage(); message.isNoteOn() && message.isForChannel (channel))
            notes.push_back (message.getNoteNumber());

    return notes;
}

inline std::vector<int> trackNotes (const juce::var& beat)
{
    std::vector<int> notes;
    const auto decoded = BeatData::fromVar (beat);
    std::ranges::transform (decoded.tracks(), std::back_inserter (notes), &BeatTrackData::note);
    return notes;
}
} // namespace quarvel::test
