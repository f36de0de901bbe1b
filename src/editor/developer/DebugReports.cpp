/*
 * Builds the reports as string lists from a context that is only read. The reports on loaded
 * samples and buffers share one walk over the boxes, and each hands it a small function that turns
 * a box and its sample slot into the rest of a line. The others read the voices, the undo history
 * or the settings directly.
 */
#include "editor/developer/DebugReports.h"

#include "core/Context.h"

namespace quarvel
{
namespace
{
constexpr int undoPositionsShown = 5;

/** One line for each sample and loop box, made from the box and its sample, which may be null. */
template <typename Describe>
juce::StringArray describeAudioBoxes (const Context& context, Describe describe)
{
    juce::StringArray lines;

    // Ids run from 1 to numBoxes inclusive. The slot is passed on unchecked, so each describe
    // function has to handle null itself.
    for (int id = 1; id <= numBoxes; ++id)
        if (const auto box = context.boxes.box (id); playsAudioFile (box.kind()))
            lines.add ("Box " + juce::String (id) + ": " + describe (box, context.samples.getBoxSlot (id)));

    return lines;
}
} // namespace

juce::StringArray reportVoices (const Context& context)
{
    juce::StringArray lines;

    for (const auto& voice : context.samples.getBoxVoices())
    {
        // Pairs count from 0 and channels from 1, so pair 0 shows as 1/2 and pair 1 as 3/4.
        const auto leftChannel = 2 * voice.mix.outputPair + 1;
        // Playing wins over fading: a voice with both flags set is shown as playing.
        const auto* state = voice.playing ? "Playing" : voice.fading ? "Stopping" : "Stopped";

        juce::String line;
        line << "Voice " << voice.voiceId << ": " << juce::roundToInt (voice.sampleLength() / 1024.0) << " kB, "
             << state << ", " << leftChannel << "/" << leftChannel + 1;
        lines.add (line);
    }

    return lines;
}

juce::StringArray reportUndoHistory (const Context& context)
{
    // Three characters of text plus the three of the ending make six, as wide as one piece of the
    // frame, so the columns line up.
    const auto cell = [] (const juce::String& text) { return text.paddedLeft (' ', 3) + "  |"; };
    juce::String frame = "+", positions = "|", marks = "|";

    // Position -1 gets its own column, always marked x. With two undo steps the marks read x, o, o
    // and then three blanks.
    for (int position = -1; position < undoPositionsShown; ++position)
    {
        frame << "-----+";
        positions << cell (juce::String (position));
        marks << cell (position < 0 ? "x" : position < context.undoHistory.getNumUndoSteps() ? "o" : "");
    }

    return { frame, positions, frame, marks, frame };
}

juce::StringArray reportLoadedSamples (const Context& context)
{
    const auto describe = [] (const Box& box, const SampleSlotPtr& slot)
    {
        // Ids start at 1, so a fallback of 0 can only show up as differing.
        const auto storedId = readInt (box[boxKey::id], 0);

        juce::String line;
        line << "id " << storedId << (storedId == box.id() ? " (ok), " : " (differs), ")
             << readText (box[boxKey::name], "Unknown") << ", plays "
             << (slot != nullptr ? slot->sourcePath : "path_unknown") << ", names " << box.filePath();
        return line;
    };

    return describeAudioBoxes (context, describe);
}

juce::StringArray reportSettings (const Context& context)
{
    return { "fileName: " + context.settings.get (setting::fileName),
             "bpm: " + juce::String (context.settings.get (setting::bpm)),
             "docFolder: " + context.settings.get (setting::docFolder) };
}

juce::StringArray reportBuffers (const Context& context)
{
    const auto describe = [&] (const Box& box, const SampleSlotPtr& slot)
    { return context.fileOf (box).getFullPathName() + (slot != nullptr ? ", voice " + slot->slotKey : ", no voice"); };

    return describeAudioBoxes (context, describe);
}

} // namespace quarvel
