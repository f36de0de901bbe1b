#include "plugin/TempoFollower.h"

#include "core/Context.h"
#include "core/model/LoopTempo.h"
#include "engine/HostTransport.h"
#include "engine/loops/LoopPlayerProcessor.h"
#include "music-tools/Tools.h"
#include "plugin/MessageLoopStandIn.h"
#include "plugin/ModuleStartup.h"
#include "samples/SampleLoader.h"
#include "samples/boxes/SampleDescription.h"

namespace quarvel
{
namespace
{
constexpr int periodMs = 30;

// An offline block looks again this often, and stops waiting for a message thread that has not ticked for this long.
constexpr int offlinePollMs = 20;
constexpr double stalledMessageThreadMs = 2000.0;

// While an offline render waits for its ticks, they come this often, for about a second after its last wait. A ramp
// makes each block wait for one.
constexpr int offlinePeriodMs = 1;
constexpr int fastTicks = 1000;

template <typename Value>
bool follow (Settings& settings, Setting<Value> key, Value reported, Value& applied)
{
    if (! (reported > 0) || reported == applied)
        return false;

    applied = reported;
    settings.set (key, reported);
    return true;
}

template <typename Value>
bool isTaken (Value reported, Value taken)
{
    return ! (reported > 0) || reported == taken;
}
} // namespace

TempoFollower::TempoFollower (Context& c, SampleLoader& l, LoopPlayerProcessor& player, HostTransport& h,
                              const ModuleStartup& s, std::atomic<bool>& conversionPending)
    : context (c), loader (l), loopPlayer (player), host (h), startup (s), pending (conversionPending)
{
    startTimer (periodMs);
}

void TempoFollower::timerCallback()
{
    followOfflineRender();
    update (juce::Time::getMillisecondCounterHiRes());
}

void TempoFollower::followOfflineRender()
{
    if (offlineBlockWaited.exchange (false))
        fastTicksLeft = fastTicks;
    else if (fastTicksLeft > 0)
        --fastTicksLeft;

    if (const auto period = fastTicksLeft > 0 ? offlinePeriodMs : periodMs; getTimerInterval() != period)
        startTimer (period);
}

void TempoFollower::update (double nowMs)
{
    const auto tempoChanged = host.hostInfoChanged.exchange (false) && takeHostInfo();
    const bool playing = host.hostIsPlaying;

    // A tempo that keeps changing, as in a ramp, is converted to once it holds.
    if (tempoChanged)
        requestTimeMs = nowMs;

    // A request must never outlive its reason. Which loops need one is not known until a running conversion has ended.
    pending = (pending || tempoChanged) && convertsAutomatically() && (converting || ! findLoopsToConvert().empty());

    if (isConversionDue (nowMs, playing, tempoChanged))
        convertTempoAllAsync();

    holdOrReleaseLoops();
    hostWasPlaying = playing;

    ++published.ticks;
    published.tickThread = juce::Thread::getCurrentThreadId();
    published.onPluginsOwnLoop = juce::Thread::getCurrentThread() != nullptr;
    publishState();
    callWhenConverted();
}

void TempoFollower::whenConverted (std::function<void()> call)
{
    whenConvertedCalls.push_back (std::move (call));
    callWhenConverted();
}

void TempoFollower::callWhenConverted()
{
    if (whenConvertedCalls.empty() || pending || converting || loader.isBusy())
        return;

    for (const auto& call : std::exchange (whenConvertedCalls, {}))
        call();
}

void TempoFollower::followHostAgain()
{
    appliedBpm = 0.0;
    appliedNumerator = appliedDenominator = 0;

    // Without waiting for a block, which a stopped host may not send.
    if (host.hostBpm > 0.0 || host.hostTimeSigNumerator > 0)
        host.hostInfoChanged = true;

    publishState();
    newProjectExpected = false;
}

/** True when the tempo has changed. */
bool TempoFollower::takeHostInfo()
{
    auto& settings = context.settings;
    follow (settings, setting::timeSigNumerator, host.hostTimeSigNumerator.load(), appliedNumerator);
    follow (settings, setting::timeSigDenominator, host.hostTimeSigDenominator.load(), appliedDenominator);
    return follow (settings, setting::bpm, host.hostBpm.load(), appliedBpm);
}

std::vector<int> TempoFollower::findLoopsToConvert() const
{
    const auto bpm = ProjectTempo::of (context).bpm;
    return Tools::isAcceptedBpm (bpm) ? findLoopsAtOtherTempo (context.boxes, bpm) : std::vector<int>();
}

bool TempoFollower::convertsAutomatically() const
{
    return ! context.settings.get (setting::standalone) && context.config.values().autoConvertTempo;
}

bool TempoFollower::isConversionDue (double nowMs, bool playing, bool tempoChanged)
{
    // A transport that starts while loops wait is the moment to convert them, and that is remembered should the loader
    // be busy. A change made while it plays waits for the delay, so that a ramp is converted once, where it ends.
    hostIsWaiting = pending && playing && (! hostWasPlaying || (hostIsWaiting && ! tempoChanged));

    if (hostWasPlaying && ! playing)
        requestTimeMs = nowMs;

    const auto heldLongEnough = nowMs - requestTimeMs >= context.config.values().autoConvertDelay * 1000.0;
    const auto isAwaited = offlineWaiting || ! whenConvertedCalls.empty();
    return pending && ! converting && (hostIsWaiting || heldLongEnough || isAwaited);
}

void TempoFollower::convertTempoAllAsync()
{
    const auto bpm = ProjectTempo::of (context).bpm;

    // While a render or another job runs the request stays pending, for a later tick. A project's samples are loaded
    // first, or their load would replace the converted voices of loops that had already begun to play.
    if (context.engineBusy || startup.isProjectLoading()
        || ! loader.requestUpdateBpm (findLoopsToConvert(), bpm,
                                      [this] (bool completed) { conversionEnded (completed); }))
        return;

    converting = true;
    pending = false;
}

void TempoFollower::conversionEnded (bool completed)
{
    // Switching to the instrument panel, among others, stops the loader's job. The loops that it left at their old
    // tempo are still due, and the next tick finds whether any are.
    converting = false;
    pending = pending || ! completed;
    holdOrReleaseLoops();
    publishState();
    context.modalEvents.publish (ModalTypes::RefreshViews);
}

/** Loops that wait for a conversion are silent until it has made them: a loop at the old tempo would not fit. */
void TempoFollower::holdOrReleaseLoops()
{
    const auto bpm = ProjectTempo::of (context).bpm;

    if (pending || converting)
    {
        loopPlayer.holdLoopsNotAt (bpm);
        published.busy = true;
    }
    else if (published.busy)
    {
        // An offline block that waits for them goes on with them. It waits until they have been released.
        loopPlayer.releaseLoops (bpm, offlineWaiting);
        published.busy = false;
    }
}

void TempoFollower::publishState()
{
    // Last, so that an offline block never sees the new tempo taken before the conversion that it brings.
    published.bpm = appliedBpm;
    published.numerator = appliedNumerator;
    published.denominator = appliedDenominator;
    stateChanged.signal();
}

/** In a ramp, a tempo that is the same as a whole number changes nothing for the loops, and is taken on the next tick
    without holding up the block. */
bool TempoFollower::hasTakenHostInfo (bool inRamp) const
{
    const auto bpm = host.hostBpm.load(), takenBpm = published.bpm.load();
    const auto bpmTaken = inRamp ? isTaken (std::trunc (bpm), std::trunc (takenBpm)) : isTaken (bpm, takenBpm);

    return ! newProjectExpected && ! startup.isProjectLoading() && bpmTaken
           && isTaken (host.hostTimeSigNumerator.load(), published.numerator.load())
           && isTaken (host.hostTimeSigDenominator.load(), published.denominator.load());
}

bool TempoFollower::isInStep() const
{
    return hasTakenHostInfo (false) && ! pending && ! published.busy && ! loader.isBusy();
}

void TempoFollower::waitUntilInStep (double blockSeconds)
{
    // The tick that takes a tempo also holds the loops that do not fit it.
    const auto ramping = offlineRamp.follow (host.hostBpm, blockSeconds);
    const auto isReady = [this, ramping] { return ramping ? hasTakenHostInfo (true) : isInStep(); };

    // A host that renders on its message thread could never be answered.
    if (isReady() || juce::MessageManager::getInstanceWithoutCreating() == nullptr
        || juce::MessageManager::getInstance()->isThisTheMessageThread())
        return;

    // A message thread that has stalled is not waited for again until it ticks.
    auto lastTick = published.ticks.load();

    if (lastTick == stalledAtTick)
        return;

    offlineWaiting = ! ramping;
    offlineBlockWaited = true;
    auto lastTickSeenMs = juce::Time::getMillisecondCounterHiRes();

    while (! isReady())
    {
        stateChanged.wait (offlinePollMs);
        const auto now = juce::Time::getMillisecondCounterHiRes();

        if (const auto tick = published.ticks.load(); tick != lastTick)
        {
            lastTick = tick;
            lastTickSeenMs = now;
        }
        else if (now - lastTickSeenMs > stalledMessageThreadMs)
        {
            stalledAtTick = tick;

            // A loop of the plug-in's own that has stopped is busy, but a host's may never run again: the stand-in
            // runs it from now on.
            const auto ownLoopIsBusy =
                published.onPluginsOwnLoop
                && published.tickThread == juce::MessageManager::getInstance()->getCurrentMessageThread();

            if (ownLoopIsBusy || ! MessageLoopStandIn::serve())
                break;

            lastTickSeenMs = now;
        }
    }

    offlineWaiting = false;
}
} // namespace quarvel
