#include "plugin/TempoFollower.h"

#include "core/Context.h"
#include "core/model/LoopTempo.h"
#include "engine/HostTransport.h"
#include "engine/loops/LoopPlayerProcessor.h"
#include "music-tools/Tools.h"
#include "samples/SampleLoader.h"
#include "samples/boxes/SampleDescription.h"

namespace quarvel
{
namespace
{
constexpr int periodMs = 30;

template <typename Value>
bool follow (Settings& settings, Setting<Value> key, Value reported, Value& applied)
{
    if (! (reported > 0) || reported == applied)
        return false;

    applied = reported;
    settings.set (key, reported);
    return true;
}
} // namespace

TempoFollower::TempoFollower (Context& c, SampleLoader& l, LoopPlayerProcessor& player, HostTransport& h,
                              std::atomic<bool>& conversionPending)
    : context (c), loader (l), loopPlayer (player), host (h), pending (conversionPending)
{
    startTimer (periodMs);
}

void TempoFollower::timerCallback()
{
    update (juce::Time::getMillisecondCounterHiRes());
}

void TempoFollower::update (double nowMs)
{
    const auto tempoChanged = host.hostInfoChanged.exchange (false) && takeHostInfo();
    const bool playing = host.hostIsPlaying;

    if (tempoChanged)
        requestTimeMs = nowMs;

    // The output is silent while a conversion is pending, so a request must never outlive its reason. Which loops
    // need one is not known until a running conversion has ended.
    pending = (pending || tempoChanged) && convertsAutomatically() && (converting || ! findLoopsToConvert().empty());

    if (isConversionDue (nowMs, playing))
        convertTempoAllAsync();

    hostWasPlaying = playing;
}

void TempoFollower::followHostAgain()
{
    appliedBpm = 0.0;
    appliedNumerator = appliedDenominator = 0;

    // Without waiting for a block, which a stopped host may not send.
    if (host.hostBpm > 0.0 || host.hostTimeSigNumerator > 0)
        host.hostInfoChanged = true;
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

bool TempoFollower::isConversionDue (double nowMs, bool playing)
{
    // Remembered, so that a conversion which had to wait for the loader does not then wait for the next stop.
    hostIsWaiting = pending && playing && (hostIsWaiting || ! hostWasPlaying || converting);

    if (hostWasPlaying && ! playing)
        requestTimeMs = nowMs;

    const auto stoodStill = ! playing && nowMs - requestTimeMs >= context.config.values().autoConvertDelay * 1000.0;
    return pending && ! converting && (hostIsWaiting || stoodStill);
}

void TempoFollower::convertTempoAllAsync()
{
    const auto bpm = ProjectTempo::of (context).bpm;

    // While a render or another job runs the request stays pending, for a later tick.
    if (context.engineBusy
        || ! loader.requestUpdateBpm (findLoopsToConvert(), bpm, [this] (bool) { conversionEnded(); }))
        return;

    converting = true;
    context.engineBusy = true;
    pending = false;
    publishPlayerEvent ({ .type = PlayerEvent::Stop });

    // A playing host is joined afresh afterwards, at the new tempo and without the remains of what sounded before.
    loopPlayer.stopAll();
    context.samples.silenceAll();
}

void TempoFollower::conversionEnded()
{
    converting = false;
    context.engineBusy = false;
    context.modalEvents.publish (ModalTypes::RefreshViews);
}
} // namespace quarvel
