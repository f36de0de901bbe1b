#pragma once

#include "engine/MusicalSpan.h"
#include "engine/loops/LoopClock.h"
#include "engine/loops/LoopGroups.h"
#include "engine/loops/PlayerEventOutbox.h"
#include "engine/loops/TimelineFollower.h"

namespace quarvel
{
class Context;
struct HostPlayState;
struct PadInfo;

/** The transport of an instance: it follows the host or runs by itself, and plays loops and the arrangement in time.

    Any thread may call it, except where noted. Each function takes the sample lock itself and may publish
    PlayerEvents afterwards, so callers hold no lock. Groups count from 1.
*/
class LoopPlayerProcessor
{
public:
    LoopPlayerProcessor (Context&, SamplePlayerProcessor&);

    void prepareToPlay (double sampleRate, int blockSize);

    //== Transport =====================================================================================================
    /** Starts afresh: at the host's position while it plays, else at the arrangement's start or at the first bar. */
    void start();

    /** Stops our own transport and fades out everything but the preview. */
    void stop();

    /** Also lets go of the host. If that is still playing, the next block joins it again. */
    void stopAll();

    /** Puts the position of a stopped transport back to the beginning. */
    void rewind();

    /** Drops what sounds and picks the arrangement up again where it is, so that a solo or mute is heard at once. */
    void rejoinTimeline();

    /** What a tempo box does: starts a stopped transport at this tempo, or changes to it on the next bar line, where
        the loops of another tempo end. Nothing while the host plays.
    */
    void changeTempo (int bpm);

    /** While loops are converted to a new tempo: those made for another are silent from now on, and everything else
        plays on. Their groups keep time, so that releaseLoops() brings them back where they would be. */
    void holdLoopsNotAt (int bpm);

    /** The converted loops come back on the next bar line, at this tempo, or with `atOnce` as the next block begins,
        from where the transport has reached. That is for an offline render, whose block has waited for them. */
    void releaseLoops (int bpm, bool atOnce = false);

    bool isHostPlaying() const noexcept { return hostPlaying; }

    /** Our own transport. It starts with the host's, but ends with the arrangement even if the host goes on. */
    bool isPlaying() const noexcept { return playing; }
    bool isRunning() const noexcept { return hostPlaying || playing; }

    /** The host's tempo, as a whole number, is not the one that loops are played at. */
    bool hasHostTempoMismatch() const noexcept { return hostTempoMismatch; }

    /** In beats. */
    double getPosition() const;
    int getCurrentBpm() const;

    /** The tempo that playback would start with: the project's, or while the arranger is shown, that of the first loop
        from where the arrangement starts, if it has one. */
    int getBpm() const;

    //== Groups ========================================================================================================
    /** What a loop pad does: the loop takes over its group on the next bar line. Starts a stopped transport. */
    void queueLoop (const PadInfo& box);

    /** Starts a loop box in the middle of the bar, as if it had begun on the last bar line. */
    void playInGroup (int boxId, int lengthBars, int group, bool loops);

    /** Ends the group's loop on the next bar line, and forgets one that is queued. */
    void stopGroup (int group);

    /** Makes groups idle now, fading out their loops. */
    void resetGroup (int group);
    void resetGroups();

    /** Cuts off a box's voice, and makes the group that plays it idle. For a box that is moved, changed or deleted. */
    void stopBox (int boxId);

    LoopGroup getGroup (int group) const;

    //== Audio thread ==================================================================================================
    /** Once before the spans of each block. */
    void followHost (const HostPlayState&, int numSamples);

    /** Does what is due now, and moves on to the next thing that is due or by `maxSamples`, whichever comes first.
        Render the span that it returns before calling again.
    */
    MusicalSpan scheduleBlock (int startSample, int maxSamples);

    //== Rendering =====================================================================================================
    /** Plays the arrangement from a bar for whoever calls scheduleBlock(), whether or not it is switched on, past its
        markers, and without a word to any listener; its loops fall silent by the bar where the render ends. The audio
        callback must keep away until the render has ended.
    */
    void beginOfflineRender (int fromBar, int toBar = maxTimelineBars);
    void endOfflineRender();

private:
    template <typename Change>
    void changeAndAnnounce (Change&&);

    void onPlayerEvent (const PlayerEvent&);

    // These need the sample lock.
    void announce (const PlayerEvent&);
    void begin (double beat);
    void beginByItself (int bpm = 0); // A positive tempo becomes the project's.
    void halt();
    void leaveHost();
    void followPlayingHost (const HostPlayState&, int numSamples);
    double takeStartBeat();
    int getEndBar (const ResolvedTimeline&) const; // where the arrangement stops, or the render ends
    std::optional<int> getCycleStartBar() const;   // where the arrangement starts again after its end, if it does
    bool isPastEnd (const ResolvedTimeline&) const;
    std::optional<double> followTimeline();
    bool endsOnBarLine (int numSamples) const;

    Context& context;
    const juce::CriticalSection& lock;
    SamplePlayerProcessor& samplePlayer;

    LoopClock clock;
    LoopGroups groups { clock, samplePlayer };
    TimelineFollower follower { clock, groups, samplePlayer };
    PlayerEventOutbox outbox;

    std::atomic<bool> hostPlaying { false };
    std::atomic<bool> playing { false };
    std::atomic<bool> hostTempoMismatch { false };
    bool timelineActive = false; // As it was when playback began.
    bool isOffline = false;
    bool isAnswering = false; // Obeying an event, which everybody else has heard as well.
    bool jumped = false;
    bool rejoinsAtOnce = false;    // The loops just released are heard from the next block that follows the host.
    bool startedOnPreRoll = false; // A block of pre-roll that ends on a bar line, which the next block places.
    int startBar = 0;
    int renderEndBar = 0;
    int preparedBlockSize = 64;
    int lastBlockSize = 0;

    Subscription playerEvents;
};

template <typename Change>
void LoopPlayerProcessor::changeAndAnnounce (Change&& change)
{
    {
        const juce::ScopedLock scopedLock (lock);
        change();
    }

    outbox.flush();
}
} // namespace quarvel
