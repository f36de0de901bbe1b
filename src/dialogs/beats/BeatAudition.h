#pragma once

#include <juce_events/juce_events.h>

namespace quarvel
{
class NoteRouter;
class Settings;

/** Plays the load dialog's beat through the preview player. A change while it plays starts it again after a short
    pause. Message thread. */
class BeatAudition final : private juce::Timer
{
public:
    BeatAudition (NoteRouter&, const Settings&);
    ~BeatAudition() override { stop(); }

    /** A void beat cannot be played. */
    void setBeat (const juce::var&);
    const juce::var& getBeat() const { return beat; }

    /** True for the project's tempo, false for the one that the beat was made for. */
    void setTempoSource (bool followProject);
    bool followsProject() const { return projectTempo; }

    void setSpeed (double factor);
    double getSpeed() const { return speed; }

    /** Before the speed is applied. */
    int getTempo() const;

    void play();
    void stop();

    /** Also true during the pause before a restart. */
    bool isPlaying() const;

private:
    void restartIfPlaying();
    void timerCallback() override { play(); }

    NoteRouter& router;
    const Settings& settings;
    juce::var beat;
    double speed = 1.0;
    bool projectTempo = true;
    bool started = false; ///< The player is shared with the beat editor, whose preview is not ours to stop.
};
} // namespace quarvel
