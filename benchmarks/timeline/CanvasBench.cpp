/*
 * Times a full repaint of the timeline editor into an off-screen image, with a clip in every lane
 * of every bar. It runs at the smallest and the largest bar count, and the ratio at the end
 * demands that the cost hardly grows with the length of the project.
 */
#include "core/arrangement/ProjectTimeline.h"
#include "support/Ratio.h"
#include "support/Rig.h"
#include "timeline/TimelineEditor.h"

namespace quarvel::bench
{
namespace
{
constexpr int loopBox = 1, sampleBox = 2;

void fillEveryCell (Context& context, int numBars)
{
    for (const auto boxId : { loopBox, sampleBox })
        context.samples.setBoxVoice (boxId, std::make_shared<SampleSlot>());

    editTimeline (context,
                  [numBars] (TimelineModel& model)
                  {
                      model.setBarCount (numBars);

                      for (int bar = 0; bar < numBars; ++bar)
                          for (int lane = 0; lane < numLanes; ++lane)
                              isLoopLane (lane) ? model.setLoopClip (bar, lane, loopBox, 1)
                                                : model.setSampleClip (bar, lane, { sampleBox });
                  });
}

void paintArrangement (benchmark::State& state)
{
    // The rig is declared before the editor that refers to its processor, so it is destroyed after
    // it.
    test::Rig rig;
    rig.setBox (loopBox, R"({"type": 6, "name": "Deep Bass", "color": 9, "icon": 60})");
    rig.setBox (sampleBox, R"({"type": 5, "name": "Clap", "color": 22})");
    fillEveryCell (rig.context, static_cast<int> (state.range (0)));

    TimelineEditor editor (rig.processor);
    editor.setSize (466, 662);
    editor.open();

    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g (image);

    // Only the loop body is timed; filling the timeline and opening the editor stay outside.
    for (auto _ : state)
        editor.paintEntireComponent (g, true);
}

BENCHMARK (paintArrangement)->Arg (minTimelineBars)->Arg (maxTimelineBars)->Unit (benchmark::kMillisecond);

// These names spell out the arguments, so they match only while minTimelineBars is 16 and
// maxTimelineBars is 999. With other values the ratio is reported as not run.
const Ratio longArrangement { "Painting 999 bars / 16 bars", "paintArrangement/999", "paintArrangement/16", 1.5 };
} // namespace
} // namespace quarvel::bench
