/*
 * Puts up the plug-in window with the arranger open and three boxes whose audio is a constant
 * level, so that a single sample value tells which box sounds. The helpers write clips straight
 * into the stored timeline through editTimeline, or turn cells and letters into points and key
 * presses for the editor. Reading back goes through the context too, so a test compares what is
 * stored and not what is drawn.
 */
#pragma once

#include "core/arrangement/ProjectTimeline.h"
#include "support/EngineRig.h"
#include "support/Timelines.h"
#include "support/WindowRig.h"
#include "timeline/TimelineEditor.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
/** The arranger in the plug-in's window, at 120 BPM, with two loops and a sample whose levels tell them apart. */
struct Arranger : testing::Test
{
    static constexpr int bass = 1, keys = 2, hit = 75;
    // Both levels, their sum 0.375 and the sample's 0.5 are exact as floats and differ from each
    // other.
    static constexpr float bassLevel = 0.25f, keysLevel = 0.125f;

    Arranger()
    {
        settings.set (setting::bpm, 120.0);
        addBox (bass, bassLevel, R"("type": 6, "name": "Deep Bass", "group": 1, "color": 9, "icon": 60)");
        addBox (keys, keysLevel, R"("type": 6, "name": "Keys Am", "group": 2, "color": 2)");
        addBox (hit, 0.5f, R"("type": 5, "name": "Clap", "color": 22)");
    }

    // The properties are the inner part of a JSON object, without braces and not empty, since a
    // comma follows them. The file is written before the box that names it is loaded.
    void addBox (int id, float level, const juce::String& properties)
    {
        const auto file = writeAudio (home().getChildFile (juce::String (id) + ".wav"), constant (level, 2.0));
        rig.setBox (id, "{" + properties + R"(, "vol": 100, "bpm": 120, "length": 1, "id": )" + juce::String (id)
                            + R"(, "filePath": )" + file.getFullPathName().quoted() + "}");
        rig.processor.sampleLoader.loadFileIntoBox (id);
    }

    void addLoop (int bar, int lane, int boxId, int length)
    {
        editTimeline (context, [&] (TimelineModel& model) { model.setLoopClip (bar, lane, boxId, length); });
    }

    void addSample (int bar, int lane)
    {
        editTimeline (context, [&] (TimelineModel& model) { model.setSampleClip (bar, lane, { hit }); });
    }

    void setLength (int numBars)
    {
        editTimeline (context, [&] (TimelineModel& model) { model.setBarCount (numBars); });
    }

    /** A point of a cell in view, some way below its top. */
    juce::Point<int> at (int bar, int lane, int y = canvas::cellSize / 2) const
    {
        // Uses the present scroll position, so a point taken before the view scrolls no longer
        // meets the same bar.
        return { canvas::laneX (lane) + canvas::cellSize / 2, table.getViewport().barY (bar) + y };
    }

    /** The first eight bars of a loop lane, as stored. */
    Lane lane (int index) const
    {
        auto values = laneOf (readTimeline (context), index);
        values.resize (8);
        return values;
    }

    size_t numClips() const { return context.arrangement.snapshot()->clips().size(); }

    bool command (char letter, int otherKeys = 0)
    {
        return pressKey (editor, { letter, juce::ModifierKeys::commandModifier | otherKeys, 0 });
    }

    TimelineEditor& openArranger()
    {
        rig.send (ModalTypes::OpenTimeline);
        return *rig.find<TimelineEditor>();
    }

    // The members below are initialised from the rig in this order, so it has to stay first. They
    // are ready before the constructor's body adds the boxes.
    WindowRig rig;
    Context& context = rig.context;
    Settings& settings = rig.settings;
    TimelineEditor& editor = openArranger();
    TimelineDnD& table = *findFirst<TimelineDnD> (editor);
};
} // namespace quarvel::test
