#pragma once

#include <juce_events/juce_events.h>

#include <optional>

namespace quarvel
{
class NoteRouter;

/** The beat editor's use of the preview player. The load dialog shares that player, so this follows and stops only
    what it started itself. Message thread. */
class EditorPreview final : private juce::Timer
{
public:
    /** The callback gets the position in steps while the preview plays, and nothing once it has stopped. */
    EditorPreview (NoteRouter&, std::function<void (std::optional<double>)> onPosition);
    ~EditorPreview() override;

    void start (const juce::var& beat, int group);
    void stop();
    bool isPlaying() const { return isTimerRunning(); }

    /** Lets a running preview play an edit. */
    void update (const juce::var& beat, int group);

    /** Strikes one drum, not quite the same each time. */
    void playNote (int note, int group);

private:
    void timerCallback() override;

    NoteRouter& router;
    const std::function<void (std::optional<double>)> onPosition;
};
} // namespace quarvel
