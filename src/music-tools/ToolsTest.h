#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** The built-in self-test of the note names. It runs only when someone starts a juce::UnitTestRunner. */
class ToolsTest : public juce::UnitTest
{
public:
    ToolsTest();
    void runTest() override;
};
} // namespace quarvel
