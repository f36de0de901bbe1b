#include "core/settings/Settings.h"
#include "engine/beats/BeatLibrary.h"
#include "support/Ratio.h"
#include "support/TemporaryHome.h"

namespace quarvel::bench
{
namespace
{
/** A user's file of that many beats in a few collections, made on first use. One beat in ten repeats the name,
    collection and variant of an earlier one, which the reader keeps apart. */
juce::File beatsFileOf (int numBeats)
{
    const auto file = test::home().getChildFile ("beats" + juce::String (numBeats) + ".json");

    if (file.exists())
        return file;

    juce::String text = "{\n  \"collections\": [";

    for (int i = 0; i < 20; ++i)
        text << (i > 0 ? "," : "") << "\n    {\"id\": \"u" << i << "\", \"name\": \"Mine " << i
             << "\", \"readOnly\": false, \"system\": false}";

    text << "\n  ],\n  \"beats\": [";

    for (int i = 0; i < numBeats; ++i)
    {
        const auto beat = i % 10 == 9 ? i / 2 : i;
        text << (i > 0 ? "," : "") << "\n    {\"y\": \"Groove " << beat / 4 << "\", \"a\": \"Pop\", \"b\": \"Verse "
             << beat % 4 << "\", \"c\": \"u" << beat % 20 << "\", \"s\": 16, \"g\": [{\"n\": 36, \"d\": [100, 131, "
             << (i % 100) << ", 135]}, {\"n\": 38, \"d\": [131, 100, 135]}, \"2A64000000\"]}";
    }

    file.replaceWithText (text + "\n  ]\n}");
    return file;
}

void loadSavedBeats (benchmark::State& state)
{
    const auto file = beatsFileOf (static_cast<int> (state.range()));
    Settings settings;

    for ([[maybe_unused]] auto iteration : state)
    {
        const BeatLibrary library { settings, file };
        benchmark::DoNotOptimize (library.getDefaultBeats().size());
    }
}

BENCHMARK (loadSavedBeats)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond);

// Linear growth gives 10, and sorting the presets by name a little more, which the margin allows for. Checks for
// duplicates that compare every beat with every other give over 50.
const Ratio loadingBeats { "Load the saved beats: 10,000 / 1,000", "loadSavedBeats/10000", "loadSavedBeats/1000",
                           13.0 };
} // namespace
} // namespace quarvel::bench
