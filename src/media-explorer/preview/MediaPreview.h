#pragma once

#include "media-explorer/MediaFile.h"
#include "media-explorer/preview/StretchLoader.h"

#include <optional>

namespace quarvel
{
class OrvAudioProcessor;

/** Plays one file at a time through the preview voice. Message thread only.

    While the project plays, a loop is first stretched to its tempo and then joins it on the next beat. The preview
    knows its file by path, so it does not mind what the list shows.
*/
class MediaPreview : private juce::Timer
{
public:
    enum class State
    {
        idle,
        stretching,
        waitingForBeat,
        playing
    };

    explicit MediaPreview (OrvAudioProcessor&);
    ~MediaPreview() override;

    /** The file, the state or the phase of the blink has changed. */
    std::function<void()> onChange = [] {};
    /** The playhead has moved. */
    std::function<void()> onProgress = [] {};

    /** Previews a file in place of any other, or stops it if it is the one under way. Unusable files do nothing. */
    void toggle (const MediaFile&);
    /** The same for the file that was previewed last. */
    void toggleCurrent();

    /** A preview that lasts until endHover(), unless the user takes over with a click. */
    void startHover (const MediaFile&);
    void endHover();

    /** Keeps the file, so that it can be played again. */
    void stop();
    /** Stops, and forgets the file. */
    void unload();

    /** Goes on from a fraction of the length. Not while the project plays, which would put a loop out of time. */
    void seek (float fraction);
    void setVolume (int percent);

    /** Takes the current file's record from the list, if it is there. */
    void updateRecord (const MediaFiles&);

    State getState() const { return state; }
    bool isPlaying() const { return state == State::playing; }
    const std::optional<MediaFile>& getCurrent() const { return current; }
    bool holds (const juce::File& file) const { return current && current->file == file; }

    /** How far the sound has got, from 0 to 1. */
    float getProgress() const;

    /** The opacity of the play buttons, which blink while the preview is about to start. */
    std::optional<float> getBlinkAlpha() const;

private:
    void start (MediaFile);
    std::optional<double> tempoRatioFor (const MediaExplorerFileData&) const;
    void voiceLoaded();
    void pollBeat();
    void play (int startPosition);
    void setState (State);
    void timerCallback() override;

    OrvAudioProcessor& processor;
    std::optional<MediaFile> current;
    State state = State::idle;
    bool repeats = false;
    bool startedByHover = false;
    double lastBeat = 0.0;
    int volume = 100;
    int ticks = 0;
    StretchLoader stretchLoader;
};
} // namespace quarvel
