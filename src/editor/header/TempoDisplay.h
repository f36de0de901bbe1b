#pragma once

namespace quarvel
{

/** What the tempo panel shows, worked out tick by tick from the project and the transport. A plain value. */
struct TempoDisplay
{
    enum class Notice
    {
        none,
        tempoChanged, ///< blinks over the field for some seconds, after a tempo box or the arrangement changed it
        hostMismatch  ///< stands in for the controls while the host plays at another tempo
    };

    struct Transport
    {
        bool running = false;
        int bpm = 0; ///< the one that is played, or the project's while stopped
        bool hostMismatch = false;
    };

    void tick (const Transport&);

    int bpm = 0;
    bool running = false;
    Notice notice = Notice::none;
    bool blinkOn = false;
    int blinkCounter = 0;
};

} // namespace quarvel
