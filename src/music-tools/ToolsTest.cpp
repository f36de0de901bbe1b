#include "music-tools/ToolsTest.h"

#include "music-tools/Tools.h"

namespace quarvel
{
ToolsTest::ToolsTest() : juce::UnitTest ("Modules/Tools testing") {}

void ToolsTest::runTest()
{
    using NamedNote = std::pair<int, juce::String>;

    beginTest ("getNoteName");
    for (const auto& [note, name] : { NamedNote { 0, "C" }, { 10, "A#" }, { 11, "B" }, { 7, "G" } })
        expectEquals (Tools::getNoteName (note), name);

    beginTest ("getScaleNo");
    for (const auto& [note, octave] : { std::pair { 0, -1 }, { 11, -1 }, { 12, 0 }, { 119, 8 }, { 127, 9 } })
        expectEquals (Tools::getScaleNo (note), octave);

    beginTest ("getNoteWithScale");
    for (const auto& [note, name] : { NamedNote { 0, "C-1" }, { 34, "A#1" }, { 83, "B5" }, { 127, "G9" } })
        expectEquals (Tools::getNoteWithScale (note), name);
}
} // namespace quarvel
