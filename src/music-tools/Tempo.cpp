#include "music-tools/Tools.h"

namespace quarvel
{
namespace
{
constexpr double secondsPerMinute = 60.0;
constexpr int longestLoopInBeats = 512;
constexpr double fitToleranceSeconds = 0.0001;

// Many editors write this tempo into every file, so it counts only when the length bears it out.
constexpr int placeholderMetadataBpm = 120;

bool isNearerDefault (double bpm, double other)
{
    return std::abs (Tools::defaultBpm - bpm) < std::abs (Tools::defaultBpm - other);
}

bool lastsWholeBeats (double seconds, int bpm)
{
    return bpm != 0 && std::fmod (seconds, secondsPerMinute / bpm) < fitToleranceSeconds;
}

int chooseBpm (int nameBpm, int metadataBpm, double seconds)
{
    if (lastsWholeBeats (seconds, nameBpm))
        return nameBpm;

    if (metadataBpm != 0 && (metadataBpm != placeholderMetadataBpm || lastsWholeBeats (seconds, metadataBpm)))
        return metadataBpm;

    if (nameBpm != 0)
        return nameBpm;

    const auto lengthBpm = (int) Tools::bpmFromLoopLength (seconds);
    return Tools::isAcceptedBpm (lengthBpm) ? lengthBpm : metadataBpm;
}

int likeliestBpmAmong (const juce::StringArray& words, int preferredBpm)
{
    int choice = 0;

    for (const auto& word : words)
    {
        const int number = Tools::numberValue (word);

        // A leading zero marks a running number.
        if (word.startsWithChar ('0') || ! Tools::isAcceptedBpm (number))
            continue;

        if (number == preferredBpm)
            return number;

        if (isNearerDefault (number, choice))
            choice = number;
    }

    return choice;
}
} // namespace

double Tools::bpmFromLoopLength (double seconds)
{
    if (seconds <= 0.0)
        return 0.0;

    double best = 0.0;

    for (int beats = 2; beats <= longestLoopInBeats; beats *= 2)
        if (const double candidate = beats * (secondsPerMinute / seconds); isNearerDefault (candidate, best))
            best = candidate;

    return std::round (best * 100.0) / 100.0;
}

double Tools::guessBpm (const juce::String& name, int metadataBpm, int fallbackBpm, double seconds)
{
    const int choice = chooseBpm (parseBpm (name, fallbackBpm), metadataBpm, seconds);
    return isAcceptedBpm (choice) ? choice : fallbackBpm;
}

int Tools::parseBpm (const juce::String& path, int preferredBpm)
{
    const auto text = normaliseName (stripExtension (fileNameOf (path)) + "_").toLowerCase();

    if (const int marked = findMarkedBpm (text))
        return marked;

    if (const int unmarked = likeliestBpmAmong (splitWords (text), preferredBpm))
        return unmarked;

    return findMarkedBpm (parentFolderText (normaliseName (path)));
}

int Tools::findBpmBeforeMarker (const juce::String& text, const juce::String& marker)
{
    const auto prefix = text.substring (0, text.indexOf (marker));
    const int underscore = prefix.lastIndexOfChar ('_');
    const int number = underscore >= 0 ? numberValue (prefix.substring (underscore + 1)) : 0;
    return isAcceptedBpm (number) ? number : 0;
}

int Tools::findMarkedBpm (const juce::String& text)
{
    const int separated = findBpmBeforeMarker (text, "_bpm_");
    return separated != 0 ? separated : findBpmBeforeMarker (text, "bpm_");
}
} // namespace quarvel
