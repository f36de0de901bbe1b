/*
 * Derives the state of the groups and pads from the beat and loop players, stores it in the shared
 * pad grid model, and sends it to the controller as a picture of lights. followHost watches the
 * host for stops and jumps and schedules a repaint, while writeOutput counts blocks and does the
 * work at each refresh or on request. Within a refresh the order matters: group states come first,
 * then the flashing and pulsing flags that depend on them, then the picture that reads both. The
 * model is kept up to date even when the controller has no lights.
 */
#include "engine/controller/ControllerLeds.h"

#include "core/Context.h"
#include "core/Palette.h"
#include "engine/HostTransport.h"
#include "engine/beats/BeatPlayerProcessor.h"
#include "engine/controller/LaunchpadMidiMapper.h"
#include "engine/controller/StopBox.h"
#include "engine/loops/LoopPlayerProcessor.h"

namespace quarvel
{
namespace
{
using Phase = BeatPlayerProcessor::Phase;

constexpr double refreshSeconds = 0.05;

// A host may fade a track in when it starts, and drop or dim the notes that carry the colours meanwhile: one fades in
// over 70 ms, from nothing. The controller would then stay dark until something changed, so every reinitialisation is
// sent once more when such a fade is over.
constexpr double repeatAfterSeconds = 0.25;
// The added half rounds to the nearest whole number, 5, even if the division lands just below it.
constexpr auto repeatAfterRefreshes = static_cast<int> (repeatAfterSeconds / refreshSeconds + 0.5);

// The host's own messages after a stop come in the same block as the stop, or in one of the next few.
constexpr int repaintAfterRefreshes = 2;

// A stopped host that reports another position has been moved by its user.
constexpr double sameBeat = 1.0e-6;

// The tests run from strongest to weakest, and the first match wins. A group in which a beat
// merely waits, with no loop active or ending, matches none of them and keeps its previous state,
// so a queued beat does not light up an idle group early.
GroupState nextGroupState (GroupState previous, Phase firstTrack, Phase secondTrack, const LoopGroup& loops)
{
    const auto eitherTrackIs = [&] (Phase phase) { return firstTrack == phase || secondTrack == phase; };
    // One beat stops at the bar line where the other takes over, so the group as a whole does not
    // end.
    const auto beatIsHandingOver = eitherTrackIs (Phase::waiting) && eitherTrackIs (Phase::stopping);

    if (firstTrack == Phase::idle && secondTrack == Phase::idle && ! loops.current.isActive())
        return GroupState::idle;

    if (eitherTrackIs (Phase::playing) || beatIsHandingOver || (loops.current.isActive() && ! loops.next.isEnding()))
        return GroupState::playing;

    if (eitherTrackIs (Phase::stopping) || loops.next.isEnding())
        return GroupState::ending;

    return previous;
}

/** A stop box for all groups plays while any of them does, and ends while the last of them ends. */
GroupState stateOfStopBox (const PadGridModel& model, const PadInfo& box)
{
    auto state = GroupState::idle;

    // Playing ends the search, while ending lets it go on: groups that are idle, ending and
    // playing in turn give playing. The state is copied once, so the test and the result use the
    // same value.
    for (int group = 1; group <= numGroups && state != GroupState::playing; ++group)
        if (const GroupState own = model.groupStates[static_cast<size_t> (group - 1)];
            stopsGroup (box, group) && own != GroupState::idle)
            state = own;

    return state;
}

Led ledOf (int paletteIndex, Led::Mode mode = Led::Mode::steady)
{
    const auto ledIndex = paletteColour (paletteIndex).ledIndex;
    // An LED index of 0 stands for no light, and the requested mode is then dropped too.
    return ledIndex != 0 ? Led { mode, ledIndex } : Led {};
}

Led topButtonLed (GroupState state)
{
    if (state == GroupState::idle)
        return {};

    return ledOf (palette::darkRed, state == GroupState::ending ? Led::Mode::flashing : Led::Mode::steady);
}
} // namespace

ControllerLeds::ControllerLeds (Context& owner, const BeatPlayerProcessor& beats, const LoopPlayerProcessor& loops)
    : context (owner), beatPlayer (beats), loopPlayer (loops)
{
}

void ControllerLeds::prepareToPlay (double newSampleRate, int blockSize)
{
    sampleRate = newSampleRate;
    // At 48000 Hz with blocks of 512, 2400 samples make 4.69 blocks, rounded to 5. The inner limit
    // guards against a block size of 0, the outer one against a period of 0, which writeOutput
    // uses as a divisor.
    ledRefreshPeriod = std::max (1, juce::roundToInt (refreshSeconds * sampleRate / std::max (1, blockSize)));
}

void ControllerLeds::readControllerType()
{
    hasLights = context.settings.get (setting::launchpadType) == controllerType::launchpad;
}

void ControllerLeds::requestReinitialise()
{
    // The type is read before the flag goes up, so that the call that takes the flag finds the new
    // type.
    readControllerType();
    reinitialiseRequested = true;
}

void ControllerLeds::followHost (const HostPlayState& host, int numSamples)
{
    // A block without samples is left out entirely, so the remembered play state and expected beat
    // carry over to the next real one.
    if (numSamples > 0 && hostStoppedOrJumped (host, numSamples))
        repaint.start (repaintAfterRefreshes);
}

bool ControllerLeds::hostStoppedOrJumped (const HostPlayState& host, int numSamples)
{
    const auto wasPlaying = std::exchange (hostWasPlaying, host.isPlaying);
    const auto stopped = wasPlaying && ! host.isPlaying;
    // The expectation is cleared before the early return. After a block that cannot be followed,
    // the next one has nothing to compare with and so cannot count as a jump.
    const auto expected = std::exchange (expectedHostBeat, std::nullopt);

    // A playing host that names no tempo cannot be followed from block to block.
    if (! host.beat || (host.isPlaying && ! host.bpm))
        return stopped;

    const auto beat = *host.beat;
    // 512 samples at 120 bpm and 48000 Hz make about 0.0213 beats.
    const auto beatsInBlock = host.isPlaying ? numSamples * *host.bpm / (60.0 * sampleRate) : 0.0;
    expectedHostBeat = beat + beatsInBlock;

    // A host may start a little off where it stood, and sends nothing of its own then.
    const auto starts = host.isPlaying && ! wasPlaying;
    // While the host plays, half a block of drift is tolerated, about 0.0107 beats in that
    // example; while it stands still, only a rounding error is. A missing expectation falls back
    // to the beat itself, a difference of 0.
    const auto jumped = ! starts && std::abs (beat - expected.value_or (beat)) > std::max (sameBeat, beatsInBlock / 2);
    return stopped || jumped;
}

void ControllerLeds::writeOutput (juce::MidiBuffer& output)
{
    const auto refresh = refreshRequested.exchange (false);
    const auto isRefreshDue = ++ledBlockCounter % ledRefreshPeriod == 0;
    auto reinitialise = reinitialiseRequested.exchange (false);
    // The countdown ticks only on blocks where a refresh is due, so it counts refreshes and not
    // blocks.
    const auto isRepaintDue = isRefreshDue && repaint.tick();

    // Only a request starts the countdown. The repeat sets the local variable alone, so it does
    // not schedule another repeat.
    if (reinitialise)
        repeatOfReinitialisation.start (repeatAfterRefreshes);
    else if (isRefreshDue)
        reinitialise = repeatOfReinitialisation.tick();

    if (! isRefreshDue && ! refresh && ! reinitialise)
        return;

    const auto page = context.settings.get (setting::pageNo);
    const auto pads = context.boxes.pads();
    updateGroupStates();
    refreshAnimatedLeds (page, *pads);

    if (! hasLights)
        return;

    // Reinitialising takes precedence when a repaint falls due on the same block.
    if (reinitialise)
        launchpadOut.reinitialise (output);
    else if (isRepaintDue)
        launchpadOut.forget();

    launchpadOut.show (makePicture (page, *pads), output);
}

void ControllerLeds::updateGroupStates()
{
    // Loop groups are numbered from 1 and tracks from 0, two to a group: index 2 reads tracks 4
    // and 5 and loop group 3.
    for (int index = 0; index < numGroups; ++index)
    {
        auto& state = context.padGridModel.groupStates[static_cast<size_t> (index)];
        state = nextGroupState (state, beatPlayer.getTrackStatus (2 * index).phase,
                                beatPlayer.getTrackStatus (2 * index + 1).phase, loopPlayer.getGroup (index + 1));
    }
}

void ControllerLeds::refreshAnimatedLeds (int page, const PadSnapshot& pads)
{
    // Both sets are gathered in locals and stored whole at the end, so the model never holds a
    // partly gathered one.
    std::uint64_t flashing = 0, pulsing = 0;

    const auto mark = [page] (std::uint64_t& flags, int boxId)
    {
        // Pad 3 sets the flag with value 8. The one is 64 bits wide because a shift of a plain int
        // could not reach the higher pads.
        if (isBoxId (boxId) && pageOfBox (boxId) == page)
            flags |= std::uint64_t { 1 } << padOfBox (boxId);
    };

    // A beat that is stopping still sounds, so it pulses like one that plays; only a waiting beat
    // flashes.
    for (int index = 0; index < BeatPlayerProcessor::numTracks; ++index)
        if (const auto track = beatPlayer.getTrackStatus (index); track.phase != Phase::idle)
            mark (track.phase == Phase::waiting ? flashing : pulsing, boxIdAt (track.page, track.pad));

    for (int group = 1; group <= numGroups; ++group)
    {
        const auto [current, next] = loopPlayer.getGroup (group);

        if (current.isActive())
            mark (pulsing, boxOfVoice (current.loop.voiceId));

        if (next.isActive())
            mark (flashing, boxOfVoice (next.loop.voiceId));
    }

    // This reads the group states, which must already have been updated for this refresh.
    for (int pad = 0; pad < padsPerPage; ++pad)
        if (const auto& box = pads.at (page, pad); stateOfStopBox (context.padGridModel, box) == GroupState::ending)
            mark (flashing, box.id);

    context.padGridModel.flashFlags = flashing;
    context.padGridModel.pulseFlags = pulsing;
}

LedPicture ControllerLeds::makePicture (int page, const PadSnapshot& pads) const
{
    LedPicture picture;

    for (int pad = 0; pad < padsPerPage; ++pad)
        picture.pads[static_cast<size_t> (pad)] = padLed (pad, pads.at (page, pad));

    for (size_t group = 0; group < picture.topButtons.size(); ++group)
        picture.topButtons[group] = topButtonLed (context.padGridModel.groupStates[group]);

    // Only the button of the page on show is given a colour; the others keep the default Led.
    picture.pageButtons[static_cast<size_t> (page)] = ledOf (context.settings.get (setting::ctrlColor));
    return picture;
}

Led ControllerLeds::padLed (int pad, const PadInfo& box) const
{
    const auto& model = context.padGridModel;
    // A pad can carry both flags, for instance when its loop is both current and next. Pulsing is
    // tested first and wins.
    const auto mode = model.isPulsing (pad)    ? Led::Mode::pulsing
                      : model.isFlashing (pad) ? Led::Mode::flashing
                                               : Led::Mode::steady;

    switch (box.kind)
    {
        case BoxKind::unknown:
        case BoxKind::empty:
        case BoxKind::program: return {};
        case BoxKind::tempo: return ledOf (palette::lightGray, mode);
        case BoxKind::stop:
            // The box brightens as soon as a group it stops is no longer idle, and its mode makes
            // it flash while the last of them ends.
            return ledOf (stateOfStopBox (model, box) == GroupState::idle ? palette::darkRed : palette::coralRed, mode);
        case BoxKind::note:
        case BoxKind::beat:
        case BoxKind::sample:
        // These kinds leave the switch and are lit in the box's own colour below.
        case BoxKind::loop: break;
    }

    return ledOf (box.color, mode);
}
} // namespace quarvel
