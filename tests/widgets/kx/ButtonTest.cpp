/*
 * Drives a button with simulated mouse input and checks its state, the moment it reports a click
 * and how it copes with repeats, deletion and a new size. The fixture counts clicks in onClick, so
 * a test that replaces the callback has to count for itself. Repeats come from timers, which need
 * the message loop to run.
 */
#include "widgets/kx/buttons/Button.h"

#include "support/MessageLoop.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace quarvel::kx
{
namespace
{
using namespace test;

// Points in the button's own coordinates; it is 100 by 26, so the second lies beyond both sides.
constexpr juce::Point<int> inside { 10, 10 }, outside { 150, 60 };

struct ButtonTest : testing::Test
{
    ButtonTest()
    {
        window.add (button, { 10, 10, 100, 26 });
        button.onClick = [this] { ++clicks; };
    }

    TestWindow window { 200, 100 };
    // Declared after the window, so it is destroyed while the window still exists.
    Button button { ButtonVariant::Default, "OK" };
    int clicks = 0;
};

TEST_F (ButtonTest, ClicksOnlyWhenReleasedInside)
{
    moveMouse (button);
    EXPECT_EQ (button.getState(), ButtonState::hover);
    pressMouse (button);
    EXPECT_EQ (button.getState(), ButtonState::pressed);
    dragMouseTo (button, outside);
    EXPECT_EQ (button.getState(), ButtonState::normal);
    releaseMouse();
    EXPECT_EQ (clicks, 0);

    clickText (window, "OK");
    EXPECT_EQ (clicks, 1);

    // Moves the counter over and leaves onClick empty, so a count of 2 shows that onMouseUp ran
    // alone.
    button.onMouseUp = std::exchange (button.onClick, nullptr);
    click (button);
    EXPECT_EQ (clicks, 2);
}

TEST_F (ButtonTest, CanTriggerOnThePressInstead)
{
    button.triggerOnMouseDown = true;
    pressMouse (button);
    EXPECT_EQ (clicks, 1);
    releaseMouse();
    EXPECT_EQ (clicks, 1);
}

TEST_F (ButtonTest, IgnoresTheMouseWhileDisabledAndKeepsItsSelection)
{
    button.setSelected (true);
    // Disabled hides the selected state but does not clear it.
    button.setDisabled (true);
    click (button);
    EXPECT_EQ (clicks, 0);
    EXPECT_EQ (button.getState(), ButtonState::disabled);

    button.setDisabled (false);
    EXPECT_EQ (button.getState(), ButtonState::selected);
}

TEST_F (ButtonTest, RepeatsWhileHeldUntilItDisablesItself)
{
    button.autoRepeat = button.triggerOnMouseDown = true;
    button.repeatDelay = button.repeatInterval = 1;
    // Passes false for the first three clicks and true for the fourth, which stops the repeats.
    button.onClick = [this] { button.setDisabled (++clicks == 4); };

    // Timers fire in order, so a later one shows that the button has had its chance to repeat.
    const auto letTimersRun = []
    {
        bool done = false;
        juce::Timer::callAfterDelay (20, [&] { done = true; });
        ASSERT_TRUE (waitUntil ([&] { return done; }));
    };

    pressMouse (button);
    dragMouseTo (button, outside);
    // Only the press itself has counted so far, as the button does not repeat while the pointer is
    // outside.
    letTimersRun();
    EXPECT_EQ (clicks, 1);

    dragMouseTo (button, inside);
    ASSERT_TRUE (waitUntil ([this] { return button.isDisabled(); }));
    // Enabled again with the mouse still down, the button must not start to repeat anew.
    button.setDisabled (false);
    letTimersRun();
    releaseMouse();
    EXPECT_EQ (clicks, 4);
}

TEST_F (ButtonTest, MayBeDeletedByItsOwnCallback)
{
    auto doomed = std::make_unique<Button>();
    window.add (*doomed, button.getBounds());
    doomed->triggerOnMouseDown = true;
    // Destroys the button and this very callback during the press. That press would go on to call
    // onClick, which must not happen any more.
    doomed->onMouseDown = [&] { doomed.reset(); };
    doomed->onClick = [] { ADD_FAILURE(); };

    click (*doomed);
    EXPECT_EQ (doomed, nullptr);
}

TEST_F (ButtonTest, LooksTheSameResizedAsBuiltAtThatSize)
{
    // Draws once at the old width, so that anything the button keeps from it would show up after
    // the resize.
    render (button);
    button.setSize (180, 26);

    Button fresh (ButtonVariant::Default, "OK");
    fresh.setSize (180, 26);

    const auto resized = render (button), built = render (fresh);
    for (int x = 0; x < 180; ++x)
        for (const int y : { 13, 24 }) // through the caption and through the shadow
            ASSERT_EQ (resized.getPixelAt (x, y), built.getPixelAt (x, y)) << x << ", " << y;
}

TEST_F (ButtonTest, CheckboxIsTickedBeforeItReports)
{
    Checkbox box ("Loop");
    window.add (box, { 10, 50, 100, 26 });

    std::vector<int> icons;
    // Reads the icon inside the callback, as a look after the click would not show which came
    // first.
    box.onClick = [&] { icons.push_back (box.getShownIcon()); };
    click (box);
    click (box);
    EXPECT_EQ (icons, (std::vector { icon::checkboxOn, icon::checkboxOff }));
}
} // namespace
} // namespace quarvel::kx
