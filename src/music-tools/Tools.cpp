#include "music-tools/Tools.h"

#include "music-tools/ToolsTest.h"

namespace quarvel
{
namespace
{
constexpr const char* noteNames[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
constexpr int notesPerOctave = 12;

// Registered here, because the linker drops an object file that nothing refers to.
ToolsTest toolsTest;
} // namespace

juce::String Tools::getNoteName (int note)
{
    return note >= 0 ? noteNames[note % notesPerOctave] : "";
}

int Tools::getScaleNo (int note)
{
    return note / notesPerOctave - 1;
}

juce::String Tools::getNoteWithScale (int note)
{
    return getNoteName (note) + juce::String (getScaleNo (note));
}
} // namespace quarvel
