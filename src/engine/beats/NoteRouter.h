#pragma once

#include "core/beat/BeatData.h"
#include "engine/beats/BeatNote.h"
#include "engine/keymaps/KeyMap.h"

namespace quarvel
{
class Settings;

/** How the load dialog re-voices a preset for a group's instrument. */
struct NoteMaps
{
    /** The note is a MIDI note number, as is every entry of the tables. */
    int apply (int note) const;

    NoteTable groupMap = identityNoteTable();       ///< Applied first.
    NoteTable translationMap = identityNoteTable(); ///< From the key map the beat was written for to the group's.
    bool translationOn = false;
};

/** Auditions a beat, or a single note, on a clock of its own and whatever the transport does.

    Driven from the message thread and played by the audio thread; the sample lock guards the state.
*/
class NoteRouter
{
public:
    static constexpr int projectTempo = -1;

    NoteRouter (const juce::CriticalSection& sampleLock, const Settings&);

    /** A running preview carries on with the new beat from the step it has reached. */
    void loadBeat (const juce::var& beat);

    void setGroup (int);
    void setNoteMaps (const NoteMaps&);

    /** Plays the loaded beat round and round, from its first step. */
    void start (int bpm = projectTempo);
    void stop();

    /** Sounds one short note, without starting or stopping the preview. */
    void playNote (int group, int note, int velocity);

    /** Strikes a drum of the built-in pack and sends nothing out, for a caller that sends the note itself. */
    void strikeDrum (int note, int velocity);

    bool isPlaying() const;

    /** Steps since the start of the pattern's current pass; 0 while stopped. */
    double getPosition() const;

    /** Audio thread: true once after each stop, when the notes that still sound are to be released. */
    bool takeReleaseRequest();

    /** Audio thread. */
    void collectNotes (int numSamples, double sampleRate, BeatNoteList&);

private:
    void collectSteps (int numSamples, double sampleRate, BeatNoteList&);

    const juce::CriticalSection& lock;
    const Settings& settings;

    BeatData beat;
    NoteMaps maps;
    BeatNoteList singleNotes;
    int group = 1;
    int bpm = 0;
    bool playing = false;
    bool releaseRequested = false;
    double position = 0.0;   ///< In steps, of the next sample.
    double playedUpTo = 0.0; ///< In steps.
    std::uint64_t seed = 0;
};
} // namespace quarvel
