/*
 * Covers the tempo from the plain logic up to the widget. The first tests feed intervals and
 * transport states straight into the tap averaging and the display state, with no window involved.
 * The fixture then drives the real panel by keys and clicks and compares the text field with the
 * stored setting. Changes reach the two through the message queue, so the tests deliver messages
 * or wait before they look.
 */
#include "editor/header/TempoEditor.h"
#include "support/WindowRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
using Notice = TempoDisplay::Notice;

// The intervals are in milliseconds, and just the answer to the last tap is compared. In "four
// taps", 1500 ms over three intervals average 500 ms, or 120 BPM. A gap of 2000 ms still belongs
// to the series while 2001 ms starts a new one, and results are held between 40 and 200. The
// bounce case counts four taps but two intervals: 1200 / 2 = 600 ms gives 100 BPM, where dividing
// by three would give 150.
TEST (TapTempo, AveragesTheLatestTapsOfASeries)
{
    const struct
    {
        const char* name;
        std::vector<double> intervals;
        std::optional<int> bpm;
    } cases[] {
        { "three taps are too few", { 500, 500 }, {} },
        { "four taps", { 490, 500, 510 }, 120 },
        { "a pause starts a new series", { 500, 500, 500, 2001, 400, 400 }, {} },
        { "only eight taps count", { 1900, 400, 400, 400, 400, 400, 400, 400 }, 150 },
        { "too fast", { 200, 200, 200 }, 200 },
        { "too slow", { 2000, 2000, 2000 }, 40 },
        { "a bounce is no interval", { 600, 0, 600 }, 100 },
        { "nothing but bounces", { 0, 0, 0 }, {} },
    };

    for (const auto& [name, intervals, expected] : cases)
    {
        auto now = 0.0;
        TapTempo tapTempo;

        auto bpm = tapTempo.tap (now);
        for (const auto interval : intervals)
        {
            now += interval;
            bpm = tapTempo.tap (now);
        }

        EXPECT_EQ (bpm, expected) << name;
    }
}

TEST (TempoDisplay, BlinksForAWhileOnlyWhenThePlayedTempoChanges)
{
    TempoDisplay display { .bpm = 100 };
    // A change while stopped, and a start at the tempo already shown, must raise no notice.
    display.tick ({ .bpm = 110 });
    display.tick ({ .running = true, .bpm = 110 });
    EXPECT_EQ (display.notice, Notice::none);

    std::string blinks;
    for (int i = 0; i < 28; ++i)
    {
        display.tick ({ .running = true, .bpm = 90 });
        blinks += display.blinkOn ? '*' : '.';
    }

    // One character per tick, starting with the tick that brings the change: the light is on for
    // two ticks and off for two, and stays off after the 25th.
    EXPECT_EQ (blinks, "*..**..**..**..**..**..**...");
    EXPECT_EQ (display.notice, Notice::none);
    EXPECT_EQ (display.bpm, 90);
}

TEST (TempoDisplay, MismatchEndsWhenTheTemposAgreeOrTheHostStops)
{
    // The first state still runs but agrees with the host; the second still reports the mismatch
    // but has stopped. Either one alone must end the notice.
    for (const auto next : { TempoDisplay::Transport { true, 100, false }, { false, 100, true } })
    {
        TempoDisplay display { .bpm = 100 };
        display.tick ({ .running = true, .bpm = 100, .hostMismatch = true });
        EXPECT_EQ (display.notice, Notice::hostMismatch);

        display.tick (next);
        EXPECT_EQ (display.notice, Notice::none);
        EXPECT_FALSE (display.blinkOn);
    }
}

struct TempoPanel : testing::Test, WindowRig
{
    double bpm() { return settings.get (setting::bpm); }
    bool offersApply() { return findByText (panel, "Apply") != nullptr; }

    void enter (const juce::String& text)
    {
        replaceText (field, text);
        pressKey (field, juce::KeyPress (juce::KeyPress::returnKey));
        deliverMessages();
    }

    // Declared before the field, because the field is looked up inside it.
    TempoEditor& panel = *find<TempoEditor>();
    kx::TextField& field = *findFirst<kx::TextField> (panel);
};

TEST_F (TempoPanel, TakesTypedAndSteppedTemposWithinTheRange)
{
    // 35 is below the range, so the field returns to the tempo it had.
    enter ("35");
    EXPECT_EQ (field.getText(), "100");

    // The first step reaches 200 and the second must stay there.
    enter ("199");
    for (int i = 0; i < 2; ++i)
        clickTooltip (panel, "Increase BPM");
    EXPECT_EQ (bpm(), 200);

    clickTooltip (panel, "Decrease BPM");
    EXPECT_EQ (bpm(), 199);

    // The letter is dropped, and a click on the panel commits the text just as Return does.
    replaceText (field, "9x0");
    click (panel, juce::Point (110, 14));
    deliverMessages();
    EXPECT_EQ (bpm(), 90);
}

// The rig's clicks arrive all at once, as after a stall, but carry times that lie well apart.
TEST_F (TempoPanel, TapsCountWhenTheyWereMadeNotWhenTheyArrive)
{
    std::vector<juce::Time> presses;
    for (int i = 0; i < 4; ++i)
    {
        clickTooltip (panel, "Tap to set tempo");
        presses.push_back (juce::Desktop::getInstance().getMainMouseSource().getLastMouseDownTime());
    }

    // Four presses span three intervals, so three divided by the minutes between first and last is
    // the tempo. The tolerance allows for rounding to a whole BPM, which can be off by half.
    EXPECT_NEAR (bpm(), 3 / (presses.back() - presses.front()).inMinutes(), 0.51);
    EXPECT_EQ (field.getText().getIntValue(), bpm());
}

TEST_F (TempoPanel, PassingThroughTheFieldKeepsAFractionalTempo)
{
    // The field shows 120 for 120.5. Leaving it untouched must not write the shortened number
    // back.
    settings.set (setting::bpm, 120.5);
    ASSERT_TRUE (waitUntil ([&] { return field.getText() == "120"; }));

    click (field);
    click (panel, juce::Point (110, 14));
    deliverMessages();
    EXPECT_EQ (bpm(), 120.5);
}

TEST_F (TempoPanel, OffersToConvertTheLoopsThatHaveAnotherTempo)
{
    // Boxes 1 to 5 each miss one condition: another tempo, a known tempo, no error, a file, and
    // the loop type. Box 6 is the first to meet them all.
    enter ("120");
    setBox (1, R"({"type": 6, "filePath": "/a.wav", "bpm": 120})");
    setBox (2, R"({"type": 6, "filePath": "/a.wav", "bpm": 0})");
    setBox (3, R"({"type": 6, "filePath": "/a.wav", "bpm": 100, "error": true})");
    setBox (4, R"({"type": 6, "bpm": 100})");
    setBox (5, R"({"type": 5, "filePath": "/a.wav", "bpm": 100})");
    EXPECT_FALSE (offersApply());

    int numRequests = 0;
    // Counts the messages that ask for the conversion, so that Cancel can be told from Apply.
    const auto listener = context.modalEvents.subscribe ([&] (auto type, const auto&)
                                                         { numRequests += type == ModalTypes::LaunchpadMessage; });

    setBox (6, R"({"type": 6, "filePath": "/a.wav", "bpm": 100})");
    saveSnapshots ("tempo-apply");
    clickText (panel, "Apply");
    EXPECT_THAT (alertMessage().toStdString(), testing::HasSubstr ("of 1 loop in"));
    clickText (window(), "Cancel");
    EXPECT_EQ (numRequests, 0);

    setBox (512, R"({"type": 6, "filePath": "/a.wav", "bpm": 100})");
    clickText (panel, "Apply");
    EXPECT_THAT (alertMessage().toStdString(), testing::HasSubstr ("of 2 loops in"));
    clickText (window(), "Apply");
    EXPECT_EQ (numRequests, 1);
}

TEST_F (TempoPanel, GivesWayToAWarningWhileTheHostPlaysAtAnotherTempo)
{
    settings.set (setting::autoConvertTempo, false);
    playHead.bpm = 100.0;
    playHead.playing = true;
    run (1024);

    // The host now departs from the tempo at which it began to play, and with automatic conversion
    // off the panel has to warn instead.
    playHead.bpm = 133.0;
    run (1024);
    ASSERT_TRUE (waitUntil ([&] { return ! field.isVisible(); }));
    saveSnapshots ("tempo-mismatch");

    playHead.playing = false;
    run (1024);
    EXPECT_TRUE (waitUntil ([&] { return field.isVisible(); }));
}

} // namespace quarvel::test
