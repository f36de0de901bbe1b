/*
 * Keeps a beat, a tempo source and a speed, and starts or stops the shared player with them. The
 * setters end in restartIfPlaying(), which stops the player and lets a timer call play() again.
 */
#include "dialogs/beats/BeatAudition.h"

#include "core/Values.h"
#include "core/beat/BeatKeys.h"
#include "core/model/Box.h"
#include "core/settings/Settings.h"
#include "engine/beats/NoteRouter.h"

namespace quarvel
{
namespace
{
constexpr int restartPauseMs = 200;
}

BeatAudition::BeatAudition (NoteRouter& previewPlayer, const Settings& instanceSettings)
    : router (previewPlayer), settings (instanceSettings)
{
}

void BeatAudition::setBeat (const juce::var& newBeat)
{
    beat = newBeat;
    restartIfPlaying();
}

void BeatAudition::setTempoSource (bool followProject)
{
    projectTempo = followProject;
    restartIfPlaying();
}

void BeatAudition::setSpeed (double factor)
{
    speed = factor;
    restartIfPlaying();
}

int BeatAudition::getTempo() const
{
    const auto project = static_cast<int> (settings.get (setting::bpm));
    return projectTempo ? project : readInt (beat[beatKeys::tempo], project, 1, Box::maxBpm);
}

void BeatAudition::play()
{
    stopTimer();

    if (beat.isVoid())
        return;

    router.loadBeat (beat);
    // The cast drops the fraction: 125 BPM at half speed starts at 62.
    router.start (static_cast<int> (getTempo() * speed));
    started = true;
}

void BeatAudition::stop()
{
    stopTimer();

    if (std::exchange (started, false))
        router.stop();
}

bool BeatAudition::isPlaying() const
{
    return isTimerRunning() || (started && router.isPlaying());
}

void BeatAudition::restartIfPlaying()
{
    if (! isPlaying())
        return;

    // stop() ends the timer and clears `started`, and the timer started after it keeps isPlaying()
    // true. A further change within the pause begins the pause anew, so a quick series of changes
    // leads to one start.
    stop();
    startTimer (restartPauseMs);
}
} // namespace quarvel
