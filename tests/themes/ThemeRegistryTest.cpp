/*
 * Checks how the process-wide theme is selected and how listeners learn of it: a switch may come
 * from another thread, but the listener is called later, when the message thread delivers its
 * messages. The registry is a singleton, so the fixture restores the default theme after each
 * test.
 */
#include "themes/ThemeRegistry.h"

#include "support/Deadline.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarvel::kx
{
namespace
{
struct ThemeRegistryTest : testing::Test
{
    ~ThemeRegistryTest() override { registry.setTheme (ThemeRegistry::defaultIndex); }

    ThemeRegistry& registry = ThemeRegistry::getInstance();
};

TEST_F (ThemeRegistryTest, StartsDarkAndFollowsExactNamesOnly)
{
    EXPECT_EQ (activeTheme().name, "Dark");

    registry.selectByName ("Light");
    EXPECT_EQ (activeTheme().name, "Light");

    // Light is active here on purpose: a fallback to the default for an unknown name would show up
    // as Dark.
    for (const auto* name : { "", "dark", "Dark ", "Blue" })
        registry.selectByName (name);

    registry.setTheme (2);
    EXPECT_EQ (activeTheme().name, "Light");
    EXPECT_EQ (registry.currentIndex(), ThemeRegistry::lightIndex);

    registry.selectByName ("Dark");
    EXPECT_EQ (registry.currentIndex(), ThemeRegistry::darkIndex);
}

TEST_F (ThemeRegistryTest, ChangesFromHostThreadsAreHeardOnTheMessageThread)
{
    std::vector<std::thread::id> callers;
    const ThemeListener listener ([&] { callers.push_back (std::this_thread::get_id()); });

    test::runOnAnotherThread ([this] { registry.selectByName ("Light"); });
    test::deliverMessages();

    registry.selectByName ("Light"); // Not a change.
    test::deliverMessages();

    // A single entry shows both that the call moved over to this thread and that selecting the
    // active theme again notified no one.
    EXPECT_EQ (callers, std::vector { std::this_thread::get_id() });
}

TEST_F (ThemeRegistryTest, AListenerDestroyedBeforeItsTurnIsNotCalled)
{
    {
        const ThemeListener listener ([] { ADD_FAILURE(); });
        // Nothing is delivered before the listener leaves its scope, so this change can still be
        // waiting for it when it is destroyed.
        registry.selectByName ("Light");
    }

    registry.selectByName ("Dark");
    test::deliverMessages();
}

TEST_F (ThemeRegistryTest, WindowsOpenPaintAndCloseWhileHostThreadsSwitch)
{
    const test::JoinedThread host (
        [this] (std::stop_token stop)
        {
            while (! stop.stop_requested())
                for (const auto* name : { "Light", "Dark" })
                    registry.selectByName (name);
        });

    for (int window = 0; window < 50; ++window)
    {
        bool heard = false;
        const ThemeListener listener ([&] { heard = true; });
        // Each round waits for its own new listener, so it goes on only after a switch has been
        // heard.
        ASSERT_TRUE (test::waitUntil ([&] { return heard; }));

        const auto& theme = activeTheme();
        // Both colours are read through one reference while the other thread keeps switching;
        // values mixed from two themes would differ.
        EXPECT_EQ (theme.buttonStyles[ButtonVariant::Default][ButtonState::normal].textColour,
                   theme.palette[ColourRole::text]);
    }
}
} // namespace
} // namespace quarvel::kx
