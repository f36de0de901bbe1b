#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <map>
#include <vector>

namespace quarvel
{
/** For each MIDI note, the note to play in its place. */
using NoteTable = std::array<int, 128>;

NoteTable identityNoteTable();

/** What one MIDI note plays on a drum instrument. */
struct KeyMapNote
{
    int no = 0;
    juce::String name;
    juce::String abbr;
    int type = 0; ///< The id of an instrument type; 0 for none.
};

/** Which note plays which sound on one drum instrument. */
struct KeyMap
{
    static KeyMap fromVar (const juce::var& stored);

    /** A note that the map does not list is called by its pitch, and has no type. */
    KeyMapNote getNote (int note) const;

    juce::String id = "1";
    juce::String name = "Undefined";
    std::map<int, KeyMapNote> notes;

    /** By the id of another map: how to translate a beat that was written for it. */
    std::map<juce::String, NoteTable> midiMappings;
};
} // namespace quarvel
