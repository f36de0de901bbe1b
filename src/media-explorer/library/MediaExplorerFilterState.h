#pragma once

#include "media-explorer/MediaFile.h"

namespace quarvel
{
/** The criteria of the filter bar. Empty, zero and false mean "any". */
struct MediaExplorerFilterState
{
    juce::String searchText;
    int bpmMin = 0;
    int bpmMax = 0;
    bool loopOnly = false;
    bool oneShotOnly = false;
    juce::String key;
};

/** Text, tempo, type and key count one each. */
int countActiveCriteria (const MediaExplorerFilterState&);

/** The indexes of the files that meet every criterion, ascending.

    Each search word must occur in the file's name or instrument category. The tempo range judges loops only, and
    neither it nor the key hides a file that has not been parsed.
*/
std::vector<size_t> filterFiles (const MediaFiles&, const MediaExplorerFilterState&);
} // namespace quarvel
