/*
 * Starts, stops and times the playback of one box through the shared sample player and, for loops,
 * the loop player. BoxPreview addresses the sample player directly. LoopPreview first asks whether
 * the transport runs: if not, it plays the loop by itself, otherwise the loop goes through its
 * group. A start requested while the transport runs waits in the queue, which update() must poll
 * on each editor tick until it is handed to the engine, started at once or dropped.
 */
#include "box-editors/audio/BoxPreview.h"

#include "box-editors/audio/AudioBoxRecords.h"
#include "plugin/OrvAudioProcessor.h"
#include "samples/boxes/SampleDescription.h"

namespace quarvel
{
namespace
{
constexpr int ticksPerBlink = 2;

// A timer cannot hit a bar line, so the engine gets a queued start this long before it. Not sooner, because from then
// on the group's present loop is bound to end, even if the user changes their mind.
constexpr double handOverSeconds = 0.25;

// Length of one bar in seconds: 4 beats at 120 BPM give 4 * 60 / 120 = 2.
double barSeconds (const Context& context, double bpm)
{
    return ProjectTempo::of (context).beatsPerBar * 60.0 / bpm;
}
} // namespace

void BoxPreview::close()
{
    processor.samplePlayer.stopBox (boxId);
}

void BoxPreview::play()
{
    if (! isPlaying())
        startAt (0.0);
}

void BoxPreview::stop()
{
    processor.samplePlayer.stop (boxId);
}

void BoxPreview::startAt (double fraction)
{
    processor.samplePlayer.play (boxId, maxVelocity, toSamples (fraction * getLength()));
}

bool BoxPreview::isPlaying() const
{
    return processor.samplePlayer.isBoxPlaying (boxId);
}

double BoxPreview::getPosition() const
{
    const auto& player = processor.samplePlayer;
    return isPlaying() ? player.getBoxPosition (boxId) / player.getSampleRate() : 0.0;
}

double BoxPreview::getLength() const
{
    return processor.samplePlayer.getBoxDuration (boxId);
}

int BoxPreview::toSamples (double seconds) const
{
    const auto& player = processor.samplePlayer;
    // The cap at the box's own sample count keeps a fraction of 1, or a bar length longer than the
    // audio, from pointing past the end.
    return juce::roundToInt (std::min<double> (seconds * player.getSampleRate(), player.getBoxSampleLength (boxId)));
}

//======================================================================================================================
void LoopPreview::close()
{
    // Withdrawn even while the transport runs, or the engine would still start a loop whose editor
    // has closed.
    cancelQueue();

    if (! processor.loopPlayer.isRunning())
        BoxPreview::close();
}

void LoopPreview::play()
{
    if (queue.isWaiting)
        cancelQueue();
    else if (processor.loopPlayer.isRunning())
        queue = { .isWaiting = true, .bar = std::floor (getBarPosition()) };
    else
        startAt (0.0);
}

void LoopPreview::stop()
{
    if (queue.isWaiting)
        return cancelQueue();

    if (processor.loopPlayer.isRunning())
        processor.loopPlayer.stopGroup (processor.context.boxes.box (boxId).group());

    BoxPreview::stop();
}

void LoopPreview::startAt (double fraction)
{
    const auto& context = processor.context;
    const auto box = context.boxes.box (boxId);

    if (processor.loopPlayer.isRunning())
        return processor.loopPlayer.playInGroup (boxId, box.lengthBars(), box.group(), box.loops());

    const auto audioLength = BoxPreview::getLength();
    // Audio that passes as a whole number of bars plays to its own end. Otherwise the end is that
    // of the bars, which toSamples() still caps at the audio: 4 bars of 4 beats at 120 BPM end at
    // 8 seconds, or sooner if the audio is shorter.
    const auto fitsItsBars =
        isWholeBarLength (ProjectTempo::of (context), playedBpm (box), audioLength, std::max (box.lengthBars(), 1));

    processor.samplePlayer.play (boxId, maxVelocity, toSamples (fraction * getLength()),
                                 toSamples (fitsItsBars ? audioLength : getLength()), box.loops());
}

bool LoopPreview::canSeek() const
{
    return ! processor.loopPlayer.isRunning();
}

void LoopPreview::update()
{
    if (! queue.isWaiting)
        return;

    const auto& loopPlayer = processor.loopPlayer;
    // Queued in bar 7, position 7.4 leaves 0.6 of a bar. Zero or less means the bar line has
    // passed, and more than 1 that the transport has jumped back before bar 7; both start the loop
    // at once.
    const auto barsLeft = queue.bar + 1.0 - getBarPosition();
    ++queue.ticks;

    if (queue.isWithEngine && loopPlayer.isRunning())
    {
        // Once the engine holds the start, the queue remains just for the blinking, and ends when
        // this box is no longer next in its group.
        if (! isQueuedInEngine())
            queue = {};
    }
    else if (! loopPlayer.isRunning() || barsLeft <= 0.0 || barsLeft > 1.0)
    {
        queue = {};
        startAt (0.0);
    }
    else if (barsLeft * barSeconds (processor.context, loopPlayer.getCurrentBpm()) < handOverSeconds)
    {
        handQueueToEngine();
    }
}

bool LoopPreview::isBlinkedOut() const
{
    // With 2 ticks per phase, ticks 0 and 1 are lit, 2 and 3 are out, and 4 is lit again. A
    // cleared queue has 0 ticks and so is lit.
    return queue.ticks / ticksPerBlink % 2 == 1;
}

double LoopPreview::getLength() const
{
    const auto box = processor.context.boxes.box (boxId);
    return BoxPreview::getLength() > 0.0 ? box.lengthBars() * barSeconds (processor.context, playedBpm (box)) : 0.0;
}

double LoopPreview::getBarPosition() const
{
    return processor.loopPlayer.getPosition() / ProjectTempo::of (processor.context).beatsPerBar;
}

void LoopPreview::handQueueToEngine()
{
    auto pad = processor.context.boxes.pads()->box (boxId);
    pad.bpm = 0; // Unlike a press on its pad, listening to a loop leaves the transport's tempo alone.
    processor.loopPlayer.queueLoop (pad);
    queue.isWithEngine = true;
}

bool LoopPreview::isQueuedInEngine() const
{
    const auto next = processor.loopPlayer.getGroup (processor.context.boxes.box (boxId).group()).next;
    return next.isActive() && next.loop.voiceId == boxId;
}

void LoopPreview::cancelQueue()
{
    // The queue is emptied in any case, but the engine is told only if it still has this box as
    // next. Otherwise stopBox() could hit a loop that has already begun.
    if (std::exchange (queue, {}).isWithEngine && isQueuedInEngine())
        processor.loopPlayer.stopBox (boxId);
}

} // namespace quarvel
