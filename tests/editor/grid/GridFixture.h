#pragma once

#include "editor/grid/GridGeometry.h"
#include "editor/grid/LaunchpadEditor.h"
#include "support/EngineRig.h"
#include "support/WindowRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
/** The real window, with short ways to its grid. Pads count from 0, so the box on pad n of the first page is n + 1. */
struct GridFixture : testing::Test, WindowRig
{
    GridFixture() { settings.set (setting::bpm, 120.0); }

    static juce::Point<int> centre (int pad) { return grid::padBounds (pad).getCentre(); }

    Box boxOn (int pad) const { return context.boxes.boxAt (0, pad); }
    /** What the pad's cell last painted, or null before it has painted a box. */
    Found<const BoxPaintArgs*> shown (int pad, std::source_location where = std::source_location::current())
    {
        const auto& state = cells.at (static_cast<size_t> (pad))->getState();
        return { state ? &*state : nullptr, "pad " + std::to_string (pad) + " shows no box", where };
    }

    void addNote (int pad, int note = 60)
    {
        setBox (pad + 1, R"({"type": 1, "group": 1, "no": )" + juce::String (note) + "}");
    }

    /** A box of a real file. `keys` is JSON text for the inside of its record. */
    void addAudio (int pad, const juce::AudioBuffer<float>& audio, const juce::String& keys)
    {
        const auto file = writeAudio (folder.getNonexistentChildFile ("audio", ".wav"), audio);
        setBox (pad + 1, R"({"vol": 100, "color": 6, "id": )" + juce::String (pad + 1) + R"(, "filePath": )"
                             + juce::JSON::toString (file.getFullPathName()) + ", " + keys + "}");
        ASSERT_TRUE (processor.sampleLoader.loadFileIntoBox (pad + 1));
    }

    void addSample (int pad, float level, const juce::String& moreKeys = {})
    {
        addAudio (pad, constant (level, 1.0), R"("type": 5)" + moreKeys);
    }

    /** One bar in group 1. */
    void addLoop (int pad, int bpm, const juce::String& moreKeys = {})
    {
        const juce::String tempo (bpm);
        addAudio (pad, sine (220.0, 240.0 / bpm),
                  R"("type": 6, "group": 1, "length": 1, "bpm": )" + tempo + R"(, "obpm": )" + tempo + moreKeys);
    }

    /** The level of the constant audio that a pad's voice holds; 0 without a voice. */
    float levelOn (int pad) const
    {
        const auto slot = context.samples.getBoxSlot (pad + 1);
        return slot != nullptr ? std::round (slot->buffer.getSample (0, slot->length / 2) * 100.0f) / 100.0f : 0.0f;
    }

    void select (int fromPad, int toPad)
    {
        drag (launchpad, centre (fromPad), centre (toPad), juce::ModifierKeys::rightButtonModifier);
    }

    bool waitForSpinnerToEnd()
    {
        return waitUntil ([this] { return ! isSpinnerShown() && ! processor.sampleLoader.isBusy(); });
    }

    const juce::File folder = home().getChildFile ("samples");
    const juce::Result folderCreated = folder.createDirectory();

    LaunchpadEditor& launchpad = *find<LaunchpadEditor>();
    const std::vector<LaunchpadMediaBox*> cells = findAll<LaunchpadMediaBox> (launchpad);
};
} // namespace quarvel::test
