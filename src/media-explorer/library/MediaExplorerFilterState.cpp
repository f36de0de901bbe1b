/*
 * Decides which files the list shows. filterFiles() splits the search text into words once, then
 * tests each file for tempo, type, key and words, and collects the indexes of those that pass all
 * four.
 */
#include "media-explorer/library/MediaExplorerFilterState.h"

#include "samples/InstrumentCategories.h"

namespace quarvel
{
namespace
{
bool matchesWords (const MediaFile& media, const juce::StringArray& words)
{
    if (words.isEmpty())
        return true;

    // Without the extension, so that a search for "wav" does not match every WAV file.
    auto text = media.file.getFileNameWithoutExtension();

    if (media.data.parsed)
        text << " " << instrumentCategoryName (instrumentCodeForType (media.data.instrumentType));

    return std::all_of (words.begin(), words.end(), [&] (const auto& word) { return text.containsIgnoreCase (word); });
}

bool matchesTempo (const MediaExplorerFileData& data, const MediaExplorerFilterState& filter)
{
    // A bpmMax of 0 means no upper limit: with 120 and 0, a loop at 140 passes and one at 100 is
    // hidden.
    return ! data.isParsedLoop() || (data.bpm >= filter.bpmMin && (filter.bpmMax <= 0 || data.bpm <= filter.bpmMax));
}

bool matchesType (const MediaExplorerFileData& data, const MediaExplorerFilterState& filter)
{
    // Equal flags leave nothing to choose. Unlike tempo and key, this test reads the loop flag of
    // an unparsed file too.
    return filter.loopOnly == filter.oneShotOnly || data.loop == filter.loopOnly;
}

bool matchesKey (const MediaExplorerFileData& data, const MediaExplorerFilterState& filter)
{
    return ! data.parsed || filter.key.isEmpty() || data.key == filter.key;
}
} // namespace

int countActiveCriteria (const MediaExplorerFilterState& filter)
{
    const bool active[] { filter.searchText.isNotEmpty(), filter.bpmMin > 0 || filter.bpmMax > 0,
                          filter.loopOnly || filter.oneShotOnly, filter.key.isNotEmpty() };
    return (int) std::ranges::count (active, true);
}

std::vector<size_t> filterFiles (const MediaFiles& files, const MediaExplorerFilterState& filter)
{
    auto words = juce::StringArray::fromTokens (filter.searchText, " ", {});
    words.removeEmptyStrings();

    std::vector<size_t> passing;

    // The words are tested last, as matchesWords() builds a text for each file. FileRows searches
    // the result by bisection, so it must stay ascending.
    for (size_t i = 0; i < files.size(); ++i)
        if (const auto& data = files[i].data; matchesTempo (data, filter) && matchesType (data, filter)
                                              && matchesKey (data, filter) && matchesWords (files[i], words))
            passing.push_back (i);

    return passing;
}
} // namespace quarvel
