#pragma once

namespace quarvel
{
/** What the loop player needs to know of a loop box. */
struct Loop
{
    int voiceId = 0; ///< The box's own voice or a mirror of it.
    int lengthBars = 1;
    bool loops = true; ///< Starts again at its end.
    int bpm = 0;       ///< 0 for a loop that fits any tempo.
};

/** What a group plays now, or what it is to do on the next bar line. */
struct LoopGroupState
{
    enum class State
    {
        idle = 1,
        active = 2, ///< Playing, or queued.
        ending = 3  ///< Only ever what comes next.
    };

    State state = State::idle;
    Loop loop;
    double startBeat = 0.0; ///< Of the pass that plays.

    /** The pass keeps time without its audio, because its loop waits to be converted to the tempo. */
    bool muted = false;

    /** Its voice could not sound when the pass began, as when a host reaches the bar line before the sample has been
        loaded. The loop comes in where it would be once a voice has changed. */
    bool awaitsAudio = false;

    /** The host went back to before the pass began: it is silent until the bar line at startBeat, and begins there. */
    bool waitsForBarLine = false;

    /** Nothing follows the pass on the next bar line, as where its clip ends, unless a loop is queued there. */
    bool isLastPass = false;

    bool isActive() const noexcept { return state == State::active; }
    bool isEnding() const noexcept { return state == State::ending; }
};

struct LoopGroup
{
    LoopGroupState current;
    LoopGroupState next;
};
} // namespace quarvel
