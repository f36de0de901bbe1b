#pragma once

namespace quarvel
{
/** A stretch of an audio block, and where it lies in the music. Beats are quarter notes.

    The engine cuts every block at bar lines, arrangement events and controller input, so that all of these fall on
    the first sample of a span. A block therefore has one span or several, and none when it has no samples.
*/
struct MusicalSpan
{
    int startSample = 0; ///< Within the block.
    int numSamples = 0;

    bool running = false; ///< The host's transport or our own plays. Otherwise the position stands still.

    /** This span does not continue the one before: the transport has started, or the host has moved. Even without
        a jump the host's clock can leave a small gap or overlap between spans, so keep a cursor of what was played.
    */
    bool jumped = false;

    double startBeat = 0.0; ///< Negative during a host's count-in.
    double beatsPerSample = 0.0;
    int beatsPerBar = 4;

    /** The first bar line still to come, which is where anything pressed after this span begins. */
    double nextBarBeat = 0.0;

    double endBeat() const noexcept { return startBeat + beatsPerSample * numSamples; }
};
} // namespace quarvel
