#include "plugin/TempoFollower.h"

#include "core/Context.h"
#include "core/model/LoopTempo.h"
#include "engine/HostTransport.h"
#include "music-tools/Tools.h"
#include "samples/SampleLoader.h"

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

TempoFollower::TempoFollower (Context& c, SampleLoader& l, HostTransport& h, std::atomic<bool>& conversionPending)
    : context (c), loader (l), host (h), pending (conversionPending)
{
    startTimer (periodMs);
}

void TempoFollower::timerCallback()
{
    update (juce::Time::getMillisecondCounterHiRes());
}

void TempoFollower::update (double nowMs)
{
    if (host.hostInfoChanged.exchange (false))
        takeHostInfo (nowMs);

    const bool playing = host.hostIsPlaying;

    // The output is silent while a conversion is pending, so a request must never outlive its reason.
    if (! convertsAutomatically())
        pending = false;

    if (isConversionDue (nowMs, playing))
        convertTempoAllAsync();

    hostWasPlaying = playing;
}

void TempoFollower::takeHostInfo (double nowMs)
{
    auto& settings = context.settings;

    if (follow (settings, setting::bpm, host.hostBpm.load(), appliedBpm) && convertsAutomatically() && ! converting)
    {
        pending = Tools::isAcceptedBpm (std::trunc (appliedBpm));
        requestTimeMs = nowMs;
    }

    follow (settings, setting::timeSigNumerator, host.hostTimeSigNumerator.load(), appliedNumerator);
    follow (settings, setting::timeSigDenominator, host.hostTimeSigDenominator.load(), appliedDenominator);
}

bool TempoFollower::convertsAutomatically() const
{
    return ! context.settings.get (setting::standalone) && context.config.values().autoConvertTempo;
}

bool TempoFollower::isConversionDue (double nowMs, bool playing)
{
    // Remembered, so that a conversion which had to wait for the loader does not then wait for the next stop.
    startedWhilePending = pending && playing && (startedWhilePending || ! hostWasPlaying);

    if (hostWasPlaying && ! playing)
        requestTimeMs = nowMs;

    const auto stoodStill = ! playing && nowMs - requestTimeMs >= context.config.values().autoConvertDelay * 1000.0;
    return pending && (startedWhilePending || stoodStill);
}

void TempoFollower::convertTempoAllAsync()
{
    const auto bpm = (int) context.settings.get (setting::bpm);
    const auto ids = Tools::isAcceptedBpm (bpm) ? findLoopsAtOtherTempo (context.boxes, bpm) : std::vector<int>();

    if (ids.empty())
    {
        pending = false;
        return;
    }

    // While a render or another job runs the request stays pending, for a later tick.
    if (context.engineBusy || ! loader.requestUpdateBpm (ids, bpm, [this] (bool) { conversionEnded(); }))
        return;

    converting = true;
    context.engineBusy = true;
    pending = false;
    publishPlayerEvent ({ .type = PlayerEvent::Stop });
}

void TempoFollower::conversionEnded()
{
    converting = false;
    context.engineBusy = false;
    context.modalEvents.publish (ModalTypes::RefreshViews);
}
} // namespace quarvel
