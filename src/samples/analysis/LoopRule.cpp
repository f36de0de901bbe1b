/*
 * Decides whether a file is a loop by weighing its name, length and tempos against its envelope.
 * isLoop asks in order of weight, and the first clear answer ends it; what remains is judged by
 * how the audio repeats, with or without a tempo. isLoopByName needs no envelope and does not look
 * at the path.
 */
#include "samples/analysis/LoopRule.h"

#include "music-tools/Tools.h"
#include "samples/analysis/LoopMeasures.h"

namespace quarvel
{
namespace
{
constexpr double shortestLoopSeconds = 1.2;
// Shares of the length: an 8-second file may be off by 0.04 seconds under the loose one and by
// 0.0024 under the tight one.
constexpr double looseBarTolerance = 0.005, tightBarTolerance = 0.0003;
constexpr int rhythmicOnsets = 4;

// Many programs stamp this tempo on every file they write, so it says nothing.
constexpr int placeholderBpm = 120;

bool fillsWholeBars (double seconds, int bpm, double tolerance)
{
    if (bpm < Tools::minBpm || bpm > Tools::maxBpm)
        return false;

    // A bar is four beats, so it lasts 2 seconds at 120 BPM. A file of 4.01 seconds has 2.005 bars
    // and is off by about 0.0025, which passes the loose tolerance but not the tight one.
    const auto bars = seconds / (240.0 / bpm);
    // Asking for one bar first also keeps a length of 0 from being divided by.
    return std::round (bars) >= 1.0 && std::abs (bars - std::round (bars)) / bars <= tolerance;
}

bool isFiledAsOneShot (const juce::String& path)
{
    auto names = juce::StringArray::fromTokens (path.toLowerCase(), "\\/", {});
    names.removeEmptyStrings (false);
    // Looks at the file and its own folder, not further up: "OneShots/kick.wav" counts,
    // "OneShots/Drums/kick.wav" does not. A bare file name makes the start index negative, which
    // JUCE treats as 0.
    const auto folderAndFile = names.joinIntoString ("/", names.size() - 2);
    return folderAndFile.contains ("oneshot") || folderAndFile.contains ("one-shot");
}

bool repeatsWithoutTempo (const SampleEnvelope& envelope)
{
    return countOnsets (envelope) >= rhythmicOnsets && ! detectDecay (envelope).decaying
           && periodicityScore (envelope) > 0.5f;
}

bool repeatsAtTempo (const SampleEnvelope& envelope, int bpm, double seconds)
{
    // Less than one beat cannot repeat at this tempo; at 40 BPM that is anything under 1.5
    // seconds.
    if (seconds < 60.0 / bpm)
        return false;

    // One of these signs is enough, whereas repeatsWithoutTempo asks for several at once.
    if (fillsWholeBars (seconds, bpm, looseBarTolerance) || tempoFitScore (envelope, bpm, seconds) > 0.5f
        || periodicityScore (envelope) > 0.4f)
        return true;

    const auto decay = detectDecay (envelope);
    return ! (decay.decaying && decay.score > 0.5) && countOnsets (envelope) >= rhythmicOnsets;
}
} // namespace

bool isLoop (const SampleEnvelope& envelope, const LoopClues& clues)
{
    if (clues.seconds < shortestLoopSeconds || isFiledAsOneShot (clues.path))
        return false;

    // A loop word together with a tempo outweighs the audio, so this must stay ahead of the
    // single-hit test. Either clue alone does not.
    if (clues.nameHasLoopWord && clues.nameBpm != 0)
        return true;

    if (detectSingleHit (envelope))
        return false;

    if (clues.nameHasLoopWord || (clues.metadataBpm > 0 && clues.metadataBpm != placeholderBpm))
        return true;

    // A metadata tempo that gets this far is the placeholder or unknown. The placeholder is no
    // evidence of a loop, but still serves as the tempo to test when none was guessed.
    const auto bpm = clues.guessedBpm >= 1 ? clues.guessedBpm : clues.metadataBpm;
    return bpm >= 1 ? repeatsAtTempo (envelope, bpm, clues.seconds) : repeatsWithoutTempo (envelope);
}

bool isLoopByName (const LoopClues& clues)
{
    return fillsWholeBars (clues.seconds, clues.nameBpm, tightBarTolerance)
           || (clues.nameHasLoopWord && clues.nameBpm == 0 && clues.seconds >= shortestLoopSeconds);
}
} // namespace quarvel
