/*
 * Turns a previewed beat and a queue of single notes into timed notes, on a clock that counts
 * samples and not the host's position. The control methods change the state under the lock, and
 * collectNotes reads it once per block under the same lock. There the single notes are drained
 * first, then the running beat is advanced by the length of the block. A stop leaves a flag
 * behind, which the audio side takes to release what still sounds.
 */
#include "engine/beats/NoteRouter.h"

#include "core/settings/Settings.h"
#include "engine/beats/StepGenerator.h"

namespace quarvel
{
namespace
{
constexpr double noteLengthInSteps = 0.25;
constexpr double singleNoteSeconds = 0.0625;
constexpr size_t maxSingleNotes = 16;
constexpr double secondsPerMinute = 60.0;
constexpr double beatsPerWholeNote = 4.0;

/** Presets bring their own tempo, which may be anything. */
constexpr int slowestBpm = 1, fastestBpm = 2000;
} // namespace

// The result of the first table is the index into the second. If the group map sends 36 to 38 and
// the translation map sends 38 to 40, the answer is 40, or 38 with translation off.
int NoteMaps::apply (int note) const
{
    const auto mapped = groupMap[static_cast<size_t> (note)];
    return translationOn ? translationMap[static_cast<size_t> (mapped)] : mapped;
}

NoteRouter::NoteRouter (const juce::CriticalSection& sampleLock, const Settings& projectSettings)
    : lock (sampleLock), settings (projectSettings), singleNotes (maxSingleNotes)
{
}

void NoteRouter::loadBeat (const juce::var& stored)
{
    // Decoded before the lock is taken, so the audio thread never waits for the parsing.
    const auto decoded = BeatData::fromVar (stored);
    const juce::ScopedLock guard (lock);
    beat = decoded;
}

void NoteRouter::setGroup (int newGroup)
{
    const juce::ScopedLock guard (lock);
    group = newGroup;
}

void NoteRouter::setNoteMaps (const NoteMaps& newMaps)
{
    const juce::ScopedLock guard (lock);
    maps = newMaps;
}

void NoteRouter::start (int tempo)
{
    const auto chosen = tempo == projectTempo ? static_cast<int> (settings.get (setting::bpm)) : tempo;

    const juce::ScopedLock guard (lock);
    // The lower limit also keeps collectSteps from dividing by zero.
    bpm = std::clamp (chosen, slowestBpm, fastestBpm);
    position = 0.0;
    playedUpTo = -StepGenerator::maxOffset; // a first hit that is due early plays at once
    // A new seed gives each start its own humanisation.
    ++seed;
    playing = true;
}

void NoteRouter::stop()
{
    const juce::ScopedLock guard (lock);
    // Or-ing keeps a request that is still to be taken: a second stop finds playing false and must
    // not erase it.
    releaseRequested |= std::exchange (playing, false);
}

void NoteRouter::playNote (int noteGroup, int note, int velocity)
{
    const juce::ScopedLock guard (lock);
    singleNotes.add ({ .group = noteGroup, .note = note, .velocity = velocity, .preview = true });
}

void NoteRouter::strikeDrum (int note, int velocity)
{
    const juce::ScopedLock guard (lock);
    singleNotes.add ({ .note = note, .velocity = velocity, .preview = true, .goesOut = false });
}

bool NoteRouter::isPlaying() const
{
    const juce::ScopedLock guard (lock);
    return playing;
}

double NoteRouter::getPosition() const
{
    const juce::ScopedLock guard (lock);
    // The position grows without wrapping, so with 16 steps a position of 37.5 reads as 5.5.
    return playing ? std::fmod (position, beat.steps) : 0.0;
}

bool NoteRouter::takeReleaseRequest()
{
    const juce::ScopedLock guard (lock);
    return std::exchange (releaseRequested, false);
}

void NoteRouter::collectNotes (int numSamples, double sampleRate, BeatNoteList& notes)
{
    const juce::ScopedLock guard (lock);

    for (auto note : singleNotes.inOrder())
    {
        // The length is set only here, where the sample rate is known; at 48000 Hz it comes to
        // 3000 samples.
        note.length = noteLengthInSamples (singleNoteSeconds * sampleRate);
        notes.add (note);
    }

    singleNotes.clear();

    if (playing)
        collectSteps (numSamples, sampleRate, notes);
}

void NoteRouter::collectSteps (int numSamples, double sampleRate, BeatNoteList& notes)
{
    // At 48000 Hz, 120 bpm and a quantization of 16, a step lasts 6000 samples.
    const auto samplesPerStep = sampleRate * secondsPerMinute / bpm * beatsPerWholeNote / beat.quantization;
    // The window ends half a sample before the next block begins, so a hit goes to the block that
    // holds its nearest sample. The maximum keeps the window from running backwards, as an empty
    // block could make it do.
    const auto to = std::max (playedUpTo, position + (numSamples - 0.5) / samplesPerStep);

    StepGenerator (beat, seed)
        .forEachHit (playedUpTo, to, std::numeric_limits<double>::infinity(),
                     [&] (const StepHit& hit)
                     {
                         notes.add ({ .offset = nearestOffset ((hit.time - position) * samplesPerStep, numSamples),
                                      .length = noteLengthInSamples (noteLengthInSteps * samplesPerStep),
                                      .group = group,
                                      .note = maps.apply (hit.note),
                                      .velocity = hit.velocity,
                                      .preview = true });
                     });

    // The next window starts exactly here, so no hit is lost or played twice between blocks.
    playedUpTo = to;
    position += numSamples / samplesPerStep;
}
} // namespace quarvel
