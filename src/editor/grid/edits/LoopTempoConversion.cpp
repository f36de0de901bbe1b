/*
 * Stretches loops to a tempo while a timer keeps the spinner moving. The two public methods only
 * choose the tempo and a filter; `convert` stops playback, gathers the loops at another tempo and
 * hands them to the sample tools. The end comes through their callback or, if the loader falls
 * idle without one, through the timer, and both ways run `afterTempoConversion`.
 */
#include "editor/grid/edits/LoopTempoConversion.h"

#include "core/events/ProcessEvents.h"
#include "core/model/LoopTempo.h"
#include "music-tools/Tools.h"
#include "plugin/OrvAudioProcessor.h"
#include "samples/conversion/SampleSlots.h"

namespace quarvel
{
namespace
{
constexpr int progressIntervalMs = 50;
} // namespace

LoopTempoConversion::LoopTempoConversion (OrvAudioProcessor& owner)
    : processor (owner), sampleTools (owner.sampleLoader)
{
}

LoopTempoConversion::~LoopTempoConversion() = default;

void LoopTempoConversion::convertSelectedTempo()
{
    const auto selected = processor.context.selectedBoxIds();

    if (! selected.empty())
        convert (readInt (processor.settings.get (setting::tmp), 0),
                 [&] (int id) { return std::ranges::count (selected, id) > 0; });
}

void LoopTempoConversion::convertTempoAll()
{
    convert (static_cast<int> (processor.settings.get (setting::bpm)), [] (int) { return true; });
}

void LoopTempoConversion::convert (int bpm, const std::function<bool (int)>& isWanted)
{
    const auto& context = processor.context;
    // Goes out before the checks, so playback is stopped even if the tempo is refused or no loop
    // needs converting.
    publishPlayerEvent ({ PlayerEvent::Stop });

    if (! Tools::isAcceptedBpm (bpm))
        return;

    // A loop whose file has gone keeps the audio and the tempo that it has.
    const auto isReadable = [&] (int id)
    { return readSampleInfo (context.fileOf (context.boxes.box (id))).length > 0; };

    auto boxIds = findLoopsAtOtherTempo (context.boxes, bpm);
    // `isWanted` is asked first, so the files of loops outside the selection are not looked at.
    std::erase_if (boxIds, [&] (int id) { return ! isWanted (id) || ! isReadable (id); });

    if (boxIds.empty())
        return;

    processor.showSpinner ("Converting sample BPM");
    // Started before the request, so that even a callback that came at once would find the timer
    // to stop.
    startTimer (progressIntervalMs);
    sampleTools.updateBpm (std::move (boxIds), bpm, [this] { afterTempoConversion(); });
}

void LoopTempoConversion::afterTempoConversion()
{
    // Without this the next tick would find the loader idle and finish a second time.
    stopTimer();
    processor.context.modalEvents.publish (ModalTypes::RefreshViews);
    processor.context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
    processor.hideSpinnerOnly();
}

void LoopTempoConversion::timerCallback()
{
    // An idle loader that has not called back has dropped the request, because the project was replaced.
    if (processor.sampleLoader.isBusy())
        processor.updateProgressSpinner();
    else
        afterTempoConversion();
}
} // namespace quarvel
