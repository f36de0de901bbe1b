#include "support/MessageLoop.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <dlfcn.h>
#include <exception>
#include <thread>

namespace
{
/** Gives every test an empty home of its own, so none can see another's files or touch the developer's. */
class FreshHomeForEachTest : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { home.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { home.reset(); }

    std::optional<quarvel::test::TemporaryHome> home;
};

/** Makes a fatal failure end the test wherever it happens on the test's thread, in a helper or a lambda too, and not
    only the function that it is written in: a test that goes on past one would reach through what the helper did not
    make. On other threads, and in a message that the loop delivers, the failure is only recorded, as an exception
    there would end the program or leave the loop halfway. */
class FatalFailuresEndTheTest : public testing::EmptyTestEventListener
{
    void OnTestPartResult (const testing::TestPartResult& result) override
    {
        if (result.fatally_failed() && std::this_thread::get_id() == testThread && std::uncaught_exceptions() == 0
            && ! quarvel::test::isDeliveringMessages())
            throw testing::AssertionException (result);
    }

    const std::thread::id testThread = std::this_thread::get_id();
};

/** A bare X server lacks the properties that a window manager defines, and Xlib ends the process when JUCE sets one.
    JUCE ignores such errors only in an application of its own, so the tests do it here. */
void tolerateXErrors()
{
    // Xlib stays loaded to the end: unloading it would make its process-wide tables look like leaks.
    using Handler = int (*) (void*, void*);

    if (auto* xlib = dlopen ("libX11.so.6", RTLD_NOW | RTLD_NODELETE))
        reinterpret_cast<Handler (*) (Handler)> (dlsym (xlib, "XSetErrorHandler")) ([] (void*, void*) { return 0; });
}
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new FreshHomeForEachTest);
    testing::UnitTest::GetInstance()->listeners().Append (new FatalFailuresEndTheTest);

    tolerateXErrors();
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
