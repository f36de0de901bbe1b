#include "support/TemporaryHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** Gives every test an empty home of its own, so none can see another's files or touch the developer's. */
class FreshHomeForEachTest : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { home.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { home.reset(); }

    std::optional<quarvel::test::TemporaryHome> home;
};

/** A bare X server lacks the properties that a window manager defines, and Xlib ends the process when JUCE sets one.
    JUCE ignores such errors only in an application of its own, so the tests do it here. */
struct ToleranceOfXErrors
{
    ToleranceOfXErrors()
    {
        using Handler = int (*) (void*, void*);
        if (auto* setHandler = xlib.getFunction ("XSetErrorHandler"))
            reinterpret_cast<Handler (*) (Handler)> (setHandler) ([] (void*, void*) { return 0; });
    }

    juce::DynamicLibrary xlib { "libX11.so.6" };
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new FreshHomeForEachTest);

    static const ToleranceOfXErrors tolerance; // static, so a test that calls exit() releases it too
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
