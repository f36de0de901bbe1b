/*
 * Works out how the shown page looks at this moment. The voices are first copied out under the
 * sample lock, and the looks are then built from that copy, the grid model, the loop player and
 * the animation clock after the lock is released. The stop buttons above the grid read the same
 * group states and the same clock, so they flash in step with the pads.
 */
#include "editor/grid/view/PlaybackLook.h"

#include "engine/controller/LaunchpadMidiMapper.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
struct VoiceReading
{
    int outputPair = 0;
    std::optional<float> progress;
};

// Takes the sample lock once for the whole page. A pad without a voice keeps output pair 0 and no
// progress.
std::array<VoiceReading, padsPerPage> readVoices (const SampleBank& samples, int page)
{
    std::array<VoiceReading, padsPerPage> readings;
    const juce::ScopedLock lock (samples.sampleLock);

    for (int pad = 0; auto& reading : readings)
    {
        if (const auto* voice = samples.findBoxVoice (boxIdAt (page, pad++)))
        {
            reading.outputPair = voice->mix.outputPair;

            // The length test prevents a division by zero, and the cap holds progress at 1 when
            // the position is past the end.
            if (voice->playing && voice->sampleLength() > 0)
                reading.progress = std::min (1.0f, (float) voice->playback.position / (float) voice->sampleLength());
        }
    }

    return readings;
}

GroupState stateOfGroup (const PadGridModel& model, int group)
{
    // Groups count from 1 and the array from 0. A number that is no group reads as idle.
    return isGroup (group) ? model.groupStates[static_cast<size_t> (group - 1)].load() : GroupState::idle;
}

bool hasPadLayout (const Settings& settings)
{
    const auto type = settings.get (setting::launchpadType);
    return type == controllerType::inputOnly || type == controllerType::launchpad;
}
} // namespace

float GridAnimation::getPulseLevel() const
{
    // One pulse lasts 15 ticks. Tick 5 gives 0.375, tick 10 the peak of 0.75, and tick 12 gives
    // 0.75 * (1 - 2/5) = 0.45. The counter wraps at 150, a multiple of both the pulse and the
    // 10-tick flash cycle, so neither jumps at the wrap.
    const auto phase = ticks % (riseTicks + fallTicks);

    return peakLevel
           * (phase <= riseTicks ? (float) phase / riseTicks : 1.0f - (float) (phase - riseTicks) / fallTicks);
}

PageLook readPageLook (const OrvAudioProcessor& processor, const GridAnimation& animation)
{
    const auto& model = processor.context.padGridModel;
    const auto voices = readVoices (processor.context.samples, processor.settings.get (setting::pageNo));
    const auto isRunning = processor.loopPlayer.isRunning();
    const auto bpm = processor.loopPlayer.getCurrentBpm();
    PageLook look;

    for (int pad = 0; auto& args : look)
    {
        const auto& voice = voices[static_cast<size_t> (pad)];
        const auto& box = model.getBoxView (pad);

        args = { .box = box, .pad = pad };
        args.flashing = model.isFlashing (pad) && animation.isFlashOn();
        args.pulsing = model.isPulsing (pad);
        // The level moves with the clock, so a box that does not pulse must keep 0, or its look
        // would differ from tick to tick and its cell would repaint for nothing.
        args.pulseLevel = args.pulsing ? animation.getPulseLevel() : 0.0f;
        args.tempoMismatch = box.kind == BoxKind::loop && isRunning && box.bpm != bpm;
        args.showsNoteName = box.kind == BoxKind::empty && hasPadLayout (processor.settings);

        if (box.kind == BoxKind::stop)
            args.groupState = stateOfGroup (model, box.group);

        if (playsAudioFile (box.kind))
        {
            args.progress = voice.progress;
            args.outputAvailable = processor.samplePlayer.isOutputAvailable (voice.outputPair);
        }

        ++pad;
    }

    return look;
}

bool isGroupLit (const PadGridModel& model, int group, const GridAnimation& animation)
{
    const auto state = stateOfGroup (model, group);
    return state == GroupState::playing || (state == GroupState::ending && animation.isFlashOn());
}
} // namespace quarvel
