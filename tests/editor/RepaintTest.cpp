/*
 * Measures which parts of the window are repainted while nothing plays and while a loop runs. A
 * log stands in as the window's cached image, so repaint requests pass through it while the
 * fixture renders audio blocks. Once the parts that are expected to move are subtracted, no area
 * may remain.
 */
#include "support/EngineRig.h"
#include "support/WindowRig.h"

#include <gtest/gtest.h>

namespace quarvel::test
{

/** Collects what a window asks to have repainted. */
struct RepaintLog : juce::CachedComponentImage
{
    explicit RepaintLog (juce::Component& windowToWatch) : window (windowToWatch) {}

    void paint (juce::Graphics& g) override { window.paintEntireComponent (g, false); }
    bool invalidateAll() override { return invalidate (window.getLocalBounds()); }
    void releaseResources() override {}

    // Returning true lets JUCE pass the request on to the native window; false would end it here.
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return true;
    }

    juce::Component& window;
    juce::RectangleList<int> areas;
};

struct Repaints : testing::Test, WindowRig
{
    /** Plays until every timer of the window has had a few turns, and returns what was repainted meanwhile. */
    juce::RectangleList<int> watch()
    {
        // The window owns the log, and a later call of this method replaces and deletes it.
        auto* log = new RepaintLog (window());
        window().setCachedComponentImage (log);
        // Installing the image repaints the whole window, which must not count.
        log->areas.clear();

        auto over = false;
        juce::Timer::callAfterDelay (700, [&] { over = true; });
        EXPECT_TRUE (waitUntil ([&] { return run (256), over; }));
        return log->areas;
    }
};

TEST_F (Repaints, NothingWhileIdleAndOnlyWhatMovesWhilePlaying)
{
    playHead.bpm = 100.0;
    context.samples.setBoxVoice (1, slotOf (constant (0.5f, 2.4)));
    setBox (1, R"({"type": 6, "filePath": "/a.wav", "group": 1, "length": 1, "bpm": 100, "vol": 100})");
    // This round absorbs repaints left over from the setup.
    watch();
    EXPECT_EQ (watch().getBounds().toString(), "0 0 0 0");

    context.launchpadEvents.publish ({ LaunchpadEvent::padDown, 0, maxVelocity });
    watch();

    auto repainted = watch();
    EXPECT_FALSE (repainted.isEmpty());

    const juce::Rectangle ring (220, 25, 32, 29), meters (560, 25, 33, 29), firstCell (18, 134, 60, 60);
    for (const auto moving : { ring, meters, firstCell })
        repainted.subtract (moving);

    EXPECT_EQ (repainted.getBounds().toString(), "0 0 0 0");
}

} // namespace quarvel::test
