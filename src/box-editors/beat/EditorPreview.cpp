/*
 * Drives the shared player and polls it every 50 ms for the cursor; the running timer is also the
 * mark that this editor started the playback, which stop(), update() and the destructor go by.
 */
#include "box-editors/beat/EditorPreview.h"

#include "box-editors/NoteChoices.h"
#include "engine/beats/NoteRouter.h"

namespace quarvel
{
namespace
{
constexpr int cursorPeriodMs = 50;
} // namespace

EditorPreview::EditorPreview (NoteRouter& previewPlayer, std::function<void (std::optional<double>)> callback)
    : router (previewPlayer), onPosition (std::move (callback))
{
}

EditorPreview::~EditorPreview()
{
    // Unlike stop(), reports no position, as the owner is being destroyed too.
    if (isPlaying())
        router.stop();
}

void EditorPreview::start (const juce::var& beat, int group)
{
    // The timer comes first: update() does nothing while it is not running, and the player would
    // start without this beat.
    startTimer (cursorPeriodMs);
    update (beat, group);
    router.start();
    onPosition (0.0);
}

void EditorPreview::stop()
{
    if (! isPlaying())
        return;

    stopTimer();
    router.stop();
    onPosition ({});
}

void EditorPreview::update (const juce::var& beat, int group)
{
    if (! isPlaying())
        return;

    router.setGroup (group);
    router.loadBeat (beat);
}

void EditorPreview::playNote (int note, int group)
{
    router.playNote (group, note, randomPreviewVelocity());
}

void EditorPreview::timerCallback()
{
    // The engine can stop the player too.
    if (router.isPlaying())
        onPosition (router.getPosition());
    else
        stop();
}
} // namespace quarvel
