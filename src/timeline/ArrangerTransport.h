#pragma once

namespace quarvel
{
class LoopPlayerProcessor;
class Settings;

/** Playback as the arranger sees and steers it, in bars. It keeps no state of its own. Message thread. */
class ArrangerTransport
{
public:
    /** How often the views look at it. */
    static constexpr int pollMilliseconds = 100;

    ArrangerTransport (Settings&, LoopPlayerProcessor&);

    bool isHostPlaying() const;
    bool isOwnTransportPlaying() const;
    bool isPlaying() const { return isHostPlaying() || isOwnTransportPlaying(); }

    /** Where playback is or, while nothing plays, where it would start. */
    double cursorBar() const;
    int beatsPerBar() const;

    void start();
    void pause();
    void stop();

    /** Plays from a bar, now or at the next start. Only the host can move its own transport. */
    void jumpTo (int bar);

    /** Makes a change of solo or mute heard at once. */
    void rejoin();

private:
    void resumeNextFrom (double bar);

    Settings& settings;
    LoopPlayerProcessor& loopPlayer;
};
} // namespace quarvel
