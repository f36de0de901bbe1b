/*
 * Plays the grid with the mouse and a controller and checks what is heard, what the pads show and
 * which events the launchpad sends. The pads follow the audio with a delay, so a test runs some
 * audio first and then waits until they show the expected state. EventLog records events from the
 * moment it is made, which lets a test leave out its earlier clicks.
 */
#include "GridFixture.h"
#include "support/Deadline.h"

namespace quarvel::test
{
namespace
{
using GridPlay = GridFixture;
using Event = LaunchpadEvent;
using testing::ElementsAre;

struct EventLog
{
    explicit EventLog (Context& context)
        : subscription (context.launchpadEvents.subscribe (
            [this] (const Event& event) { events.emplace_back (event.type, event.index, event.velocity); }))
    {
    }

    using Entry = std::tuple<Event::Type, int, int>;

    std::vector<Entry> events;
    // Declared after events, so that the list exists before the first callback and outlives the
    // subscription. The callback holds this, so a log must stay where it was made.
    Subscription subscription;
};
} // namespace

TEST (GridGeometry, GapsBelongToNoPad)
{
    // Pad 0 covers x from 8 to 68, 69 and 70 are gap, and pad 1 starts at 71: cells of 61 pixels
    // at a pitch of 63. Pad 63 therefore runs from (449, 515) to (509, 575).
    const std::pair<juce::Point<int>, std::optional<int>> cases[] {
        { { 8, 74 }, 0 },   { { 68, 134 }, 0 }, { { 69, 74 }, {} },   { { 70, 74 }, {} },   { { 71, 74 }, 1 },
        { { 7, 100 }, {} }, { { 30, 73 }, {} }, { { 509, 575 }, 63 }, { { 512, 575 }, {} }, { { 509, 578 }, {} },
    };

    for (const auto& [point, pad] : cases)
        EXPECT_EQ (grid::padUnder (point), pad) << point.toString();

    // Unlike a click, a selection has no gaps and is held to the grid: (70, 200) counts as column
    // 0, row 2, and (900, -40) as column 7, row 0. The corners may come in any order.
    EXPECT_EQ (grid::padsBetween ({ 70, 200 }, { 900, -40 }), (GridSelection { 0, 0, 7, 2 }));
}

TEST_F (GridPlay, AClickOnASampleIsHeardAndItsCornerStopsIt)
{
    addSample (9, 0.5f);
    const auto corner = grid::padBounds (9).getPosition().translated (5, 5);

    // While the sample is silent, its corner starts it like the rest of the pad.
    click (launchpad, corner);
    EXPECT_GE (run (samplesPerBeat).firstSound(), 0);
    ASSERT_TRUE (waitUntil ([&] { return shown (9)->progress > 0.4f; }));

    // Made after the first click, so an entry could only come from the click that stops the
    // sample.
    const EventLog log (context);
    click (launchpad, corner);
    EXPECT_TRUE (log.events.empty());
    EXPECT_EQ (run (512).firstSound(), -1);
    EXPECT_FALSE (shown (9)->progress);
}

TEST_F (GridPlay, ALoopShowsItsProgressAndItsGroupUntilItsCornerStopsIt)
{
    addLoop (0, 120);
    addLoop (1, 100, R"(, "group": 99)");
    const auto& stopButton = findFirst<LaunchpadTopButton> (launchpad)->getState();

    click (launchpad, centre (0));
    run (samplesPerBeat);
    ASSERT_TRUE (waitUntil ([&] { return shown (0)->pulsing && stopButton.lit; }));
    // One beat into a loop of one bar is a quarter of the way.
    EXPECT_NEAR (shown (0)->progress.value_or (0.0f), 0.25f, 0.01f);
    EXPECT_FALSE (shown (0)->tempoMismatch);
    EXPECT_TRUE (shown (1)->tempoMismatch);

    // Box 2 is pad 1. It is started through the player and not by a click, and its corner has to
    // stop it all the same.
    processor.samplePlayer.play (2, maxVelocity);

    for (const auto pad : { 0, 1 })
        click (launchpad, grid::padBounds (pad).getPosition().translated (3, 11));

    EXPECT_EQ (run (samplesPerBar).firstSound(), -1);
    EXPECT_TRUE (waitUntil ([&] { return ! shown (0)->pulsing && ! stopButton.lit; }));
}

TEST_F (GridPlay, ButtonsActLikeTheControllersAndAClosingWindowLetsGo)
{
    const EventLog log (context);

    click (launchpad, grid::topButtonBounds (3).getCentre());
    click (launchpad, grid::pageButtonBounds (2).getCentre());
    EXPECT_TRUE (findAll<LaunchpadPageBox> (launchpad).at (2)->getState().isCurrentPage);

    // This point is in a gap and adds no event. The press after it is not released by the mouse,
    // so closing the window has to send the padUp.
    click (launchpad, juce::Point (69, 100));
    pressMouse (launchpad, centre (5));
    closeWindow();

    using Entry = EventLog::Entry;
    EXPECT_THAT (log.events, ElementsAre (Entry (Event::topButtonDown, 3, 127), Entry (Event::topButtonUp, 3, 0),
                                          Entry (Event::sideButtonDown, 2, 127), Entry (Event::sideButtonUp, 2, 0),
                                          Entry (Event::padDown, 5, 127), Entry (Event::padUp, 5, 0)));
}

TEST_F (GridPlay, AControllerNoteOutlinesItsCell)
{
    settings.set (setting::launchpadType, controllerType::launchpad);
    const auto outline = [&] { return colourAt (launchpad, grid::padBounds (12).getPosition().translated (30, 1)); };

    // The note comes in on another thread, as from a host's audio callback, so the outline has to
    // find its way to the message thread.
    runOnAnotherThread ([&] { run (512, midi ({ press (12) })); });
    EXPECT_TRUE (waitUntil ([&] { return outline() == juce::Colours::white; }));
    EXPECT_FALSE (shown (12)->selected);

    run (512, midi ({ press (12, 0, 0) }));
    EXPECT_TRUE (waitUntil ([&] { return outline() != juce::Colours::white; }));
}

TEST_F (GridPlay, TheBoxEditorsPadStaysSelectedUntilItCloses)
{
    send (ModalTypes::OpenBoxEditor);
    click (launchpad, centre (3));
    click (launchpad, centre (12));
    EXPECT_FALSE (shown (3)->selected);
    EXPECT_TRUE (shown (12)->selected);

    send (ModalTypes::CloseBoxEditor);
    EXPECT_TRUE (waitUntil ([&] { return ! shown (12)->selected; }));
}

TEST_F (GridPlay, ABoxIsCarriedToTheArrangerWithoutAPadEvent)
{
    addLoop (9, 120);
    settings.set (setting::timelineActive, true);
    settings.set (setting::timelineEdited, true);
    deliverMessages();

    std::vector<std::string> calls;
    context.timelineDrag = { [&] (const juce::var& box) { calls.push_back (box["id"].toString().toStdString()); },
                             [&] (int x, int y) {
                                 // Turns screen coordinates back into the launchpad's, so that the
                                 // expected 700, 200 does not depend on where the window stands.
                                 calls.push_back (
                                     launchpad.getLocalPoint (nullptr, juce::Point (x, y)).toString().toStdString());
                             },
                             [&] { calls.push_back ("drop"); } };
    const EventLog log (context);

    // While the arrangement is being edited, a plain click sends no pad event either.
    click (launchpad, centre (0));
    pressMouse (launchpad, centre (9));
    dragMouseTo (launchpad, { 700, 200 });
    // The pad shows no box while it is being carried, and has it back after the drop.
    EXPECT_FALSE (shown (9));
    releaseMouse();

    EXPECT_THAT (calls, ElementsAre ("10", "700, 200", "drop"));
    EXPECT_TRUE (log.events.empty());
    EXPECT_TRUE (shown (9));
}
} // namespace quarvel::test
