#pragma once

#include "core/events/ProcessEvents.h"
#include "engine/NoteQueue.h"

namespace quarvel
{
class Settings;

/** Collects the notes that any instance addresses to this one's group, while this one works as an instrument panel. */
class InstrumentPanelProcessor
{
public:
    explicit InstrumentPanelProcessor (const Settings&);

    /** Audio thread. Adds the notes collected since the last block. */
    void writeOutput (juce::MidiBuffer& output, int numSamples) { notes.moveTo (output, numSamples); }

private:
    void onNoteEvent (const NoteEvent&);

    const Settings& settings;
    NoteQueue notes;
    Subscription noteSubscription;
};
} // namespace quarvel
