/*
 * Builds a MIDI file in memory, finishing the track before the header because the track's length
 * must precede its bytes. Note starts lie exactly one slot apart, which lets the renderer cut the
 * audio into equal pieces without searching for strokes.
 */
#include "Kit.h"

namespace drumkit
{
namespace
{
constexpr int ticksPerQuarter = 1000;
constexpr int microsecondsPerQuarter = 500000;
// 1000 * 1000000 / 500000 = 2000 ticks a second; the product still fits a 32-bit int.
constexpr int ticksPerSecond = ticksPerQuarter * 1000000 / microsecondsPerQuarter;

// The low four bits, 9, select channel 10, which General MIDI reserves for percussion.
constexpr unsigned char percussionNoteOn = 0x99, percussionNoteOff = 0x89;
constexpr unsigned char fullVelocity = 127;

void appendNumber (std::vector<unsigned char>& bytes, unsigned value, int numBytes)
{
    for (int shift = 8 * (numBytes - 1); shift >= 0; shift -= 8)
        bytes.push_back (static_cast<unsigned char> (value >> shift));
}

/** A delta time: seven bits a byte, most significant first, every byte but the last with its top bit set. */
void appendDelta (std::vector<unsigned char>& bytes, unsigned ticks)
{
    // Groups are stacked with the first byte to write lowest: 20000 ticks become 0x209c81, written
    // as 81 9c 20. Four groups fill the buffer, so ticks must stay below 2^28.
    auto buffer = ticks & 0x7fu;

    while ((ticks >>= 7) != 0)
        buffer = (buffer << 8) | 0x80u | (ticks & 0x7fu);

    for (;; buffer >>= 8)
    {
        bytes.push_back (static_cast<unsigned char> (buffer));

        if ((buffer & 0x80u) == 0)
            return;
    }
}
} // namespace

std::vector<unsigned char> makeScore()
{
    std::vector<unsigned char> track;
    appendDelta (track, 0);
    track.insert (track.end(), { 0xff, 0x51, 0x03 });
    appendNumber (track, microsecondsPerQuarter, 3);

    for (int note = firstNote; note <= lastNote; ++note)
    {
        // A wait of 2000 ticks and a hold of 20000 add up to the 11-second slot.
        appendDelta (track, note == firstNote ? 0 : (slotSeconds - holdSeconds) * ticksPerSecond);
        track.insert (track.end(), { percussionNoteOn, static_cast<unsigned char> (note), fullVelocity });
        appendDelta (track, holdSeconds * ticksPerSecond);
        track.insert (track.end(), { percussionNoteOff, static_cast<unsigned char> (note), 0 });
    }

    // The last note gets its full slot too.
    appendDelta (track, (slotSeconds - holdSeconds) * ticksPerSecond);
    track.insert (track.end(), { 0xff, 0x2f, 0x00 });

    std::vector<unsigned char> file { 'M', 'T', 'h', 'd' };
    appendNumber (file, 6, 4);
    appendNumber (file, 0, 2); // format 0: all in a single track
    appendNumber (file, 1, 2); // number of tracks
    appendNumber (file, ticksPerQuarter, 2);
    file.insert (file.end(), { 'M', 'T', 'r', 'k' });
    appendNumber (file, static_cast<unsigned> (track.size()), 4);
    file.insert (file.end(), track.begin(), track.end());
    return file;
}
} // namespace drumkit
