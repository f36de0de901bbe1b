/*
 * Plays a span's notes on the drum synth and as MIDI, rendering audio piece by piece up to each
 * event so that both change at the same sample. `rendered` is how far the current span has got,
 * and events take effect there. Notes that go out are held with the offset of their note-off,
 * counted from the start of the span, and carried over from one span to the next.
 */
#include "engine/beats/BeatOutput.h"

#include "engine/controller/GroupChannel.h"

namespace quarvel
{
namespace
{
constexpr int scratchSamples = 512;

/** Every note on every channel; a note that is struck again is released first. */
constexpr size_t maxHeldNotes = 16 * 128;
} // namespace

BeatOutput::BeatOutput (const Context& owner) : context (owner), scratch (1, scratchSamples)
{
    held.reserve (maxHeldNotes);
}

void BeatOutput::prepare (double sampleRate)
{
    synth.setCurrentPlaybackSampleRate (sampleRate);
}

void BeatOutput::releasePreviewNotes()
{
    // Makes them due on the first sample of the next play(), which sends their note-offs.
    for (auto& note : held)
        if (note.preview)
            note.offset = 0;
}

void BeatOutput::silence (juce::MidiBuffer& midi, int sample)
{
    for (const auto& note : held)
        midi.addEvent (juce::MidiMessage::noteOff (note.channel, note.note), sample);

    held.clear();
    // Channel 0 means all channels, and without a tail the drums stop at once.
    synth.allNotesOff (0, false);
}

void BeatOutput::play (std::span<const BeatNote> notes, const Target& target)
{
    rendered = 0;

    for (const auto& note : notes)
    {
        // The + 1 includes notes due on this very sample: one that ends at 100 is released before
        // another starts at 100.
        releaseDueBefore (note.offset + 1, target);
        renderUpTo (note.offset, target);
        noteOn (note, target);
    }

    releaseDueBefore (target.numSamples, target);
    renderUpTo (target.numSamples, target);

    // Moves the offsets to the next span's start. A note at 100 with a length of 1000 is due at
    // 1100; after a span of 512 samples that becomes 588. One due exactly at the end becomes 0.
    for (auto& note : held)
        note.offset -= target.numSamples;
}

void BeatOutput::noteOn (const BeatNote& note, const Target& target)
{
    const auto channel = getGroupChannel (context, note.group);
    const auto message = juce::MidiMessage::noteOn (channel, note.note, static_cast<juce::uint8> (note.velocity));

    // A drum dies away by itself, so only a note that goes out needs a note-off.
    if (! note.goesOut)
        return synth.noteOn (channel, note.note, message.getFloatVelocity());

    const auto isSame = [&] (const HeldNote& other) { return other.channel == channel && other.note == note.note; };

    // Keeps one entry at most for each channel and note, so the earlier note's end cannot cut the
    // new one short.
    if (const auto earlier = std::ranges::find_if (held, isSame); earlier != held.end())
        noteOff (earlier, target);

    target.midi.addEvent (message, target.startSample + rendered);
    synth.noteOn (channel, note.note, message.getFloatVelocity());
    held.push_back ({ channel, note.note, note.offset + note.length, note.preview });
}

void BeatOutput::noteOff (HeldNotes::iterator note, const Target& target)
{
    target.midi.addEvent (juce::MidiMessage::noteOff (note->channel, note->note), target.startSample + rendered);
    synth.noteOff (note->channel, note->note, 0.0f, true);
    held.erase (note);
}

// Releases in order of time, rendering up to each note-off first. The search starts afresh each
// time because noteOff erases the entry.
void BeatOutput::releaseDueBefore (int offset, const Target& target)
{
    while (! held.empty())
    {
        const auto next = std::ranges::min_element (held, {}, &HeldNote::offset);

        if (next->offset >= offset)
            return;

        renderUpTo (next->offset, target);
        noteOff (next, target);
    }
}

void BeatOutput::renderUpTo (int offset, const Target& target)
{
    while (rendered < offset)
    {
        // A span of 1200 samples is rendered as 512, 512 and 176. If the offset is already
        // reached, nothing is rendered.
        const auto count = std::min (offset - rendered, scratchSamples);
        scratch.clear();
        synth.renderNextBlock (scratch, noMidi, 0, count);

        // Does nothing while no drum sounds, because the scratch buffer then stays marked as clear.
        for (int channel = 0; channel < target.audio.getNumChannels(); ++channel)
            target.audio.addFrom (channel, target.startSample + rendered, scratch, 0, 0, count, target.gain);

        rendered += count;
    }
}
} // namespace quarvel
