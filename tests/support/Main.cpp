#include "support/TemporaryHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <dlfcn.h>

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

    tolerateXErrors();
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
