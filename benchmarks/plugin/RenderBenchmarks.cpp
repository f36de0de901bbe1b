/*
 * Times the rendering of a whole arrangement at two lengths, to show whether the cost per bar
 * stays the same as a project grows. The timeline is filled once, before the timed loop, so only
 * the rendering counts.
 */
#include "core/arrangement/ProjectTimeline.h"
#include "plugin/project/ArrangementRenderer.h"
#include "support/EngineRig.h"
#include "support/Ratio.h"

namespace quarvel
{
namespace
{
/** A loop that starts anew in every bar, and a hit in every bar. */
void renderBars (benchmark::State& state)
{
    const auto numBars = static_cast<int> (state.range (0));

    test::EngineRig rig;
    rig.addLoop (1, test::sine (220.0, 2.0));
    rig.addSample (2, test::sine (880.0, 0.25));

    editTimeline (rig.context,
                  [&] (TimelineModel& timeline)
                  {
                      timeline.setBarCount (numBars);

                      for (int bar = 0; bar < numBars; ++bar)
                      {
                          timeline.setLoopClip (bar, 0, 1, 1);
                          // Loops take the lanes from 0, so this index is the first one past them.
                          timeline.setSampleClip (bar, numLoopLanes, { .boxId = 2 });
                      }
                  });

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize (renderArrangement (rig.processor));
}

// Work that grew with the square of the bars would give a ratio near 100.
BENCHMARK (renderBars)->Arg (100)->Arg (999)->Unit (benchmark::kMillisecond);

// Linear growth gives 9.99.
const bench::Ratio linearRender { "Rendering 999 bars / 100 bars", "renderBars/999", "renderBars/100", 12.0 };
} // namespace
} // namespace quarvel
