/*
 * Checks how the file list is filtered and how its selection survives a change of filter result.
 * Both tests use the same five records, whose positions in someFiles are the numbers expected from
 * filterFiles. FileRows numbers only the rows that pass, so its row numbers differ from those
 * positions.
 */
#include "media-explorer/library/FileRows.h"
#include "music-tools/InstrumentCode.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
MediaFile parsedFile (const char* path, bool loop, int bpm, const char* key, int type)
{
    MediaFile media { juce::File (path), {} };
    auto& data = media.data;
    std::tie (data.parsed, data.loop, data.bpm, data.key, data.instrumentType) =
        std::tuple (true, loop, bpm, key, type);
    return media;
}

// The last file has not been analysed and keeps its default data. It passes the tempo, key and
// loop criteria, but not the one for one-shots.
MediaFiles someFiles()
{
    return { parsedFile ("/loops/808_Kick_01.wav", false, 140, "", InstrumentCode::kick),
             parsedFile ("/loops/Thump.wav", false, 140, "Am", InstrumentCode::kick),
             parsedFile ("/loops/Fast.wav", true, 128, "A#m", InstrumentCode::pad),
             parsedFile ("/loops/Slow.wav", true, 120, "Am", InstrumentCode::pad),
             { juce::File ("/loops/Unparsed.wav"), {} } };
}

TEST (MediaFilter, EachCriterion)
{
    // Sets one criterion on a fresh filter and also checks that it counts as active, even a search
    // for a single space, which hides nothing.
    const auto passing = [] (auto setCriterion)
    {
        MediaExplorerFilterState filter;
        setCriterion (filter);
        EXPECT_EQ (countActiveCriteria (filter), 1);
        return filterFiles (someFiles(), filter);
    };

    using Rows = std::vector<size_t>;
    EXPECT_EQ (passing ([] (auto& f) { f.searchText = "kick  808"; }), (Rows { 0 }));
    // Thump.wav matches through its instrument type, as its name has no such word.
    EXPECT_EQ (passing ([] (auto& f) { f.searchText = "KICK"; }), (Rows { 0, 1 }));
    EXPECT_EQ (passing ([] (auto& f) { f.searchText = "loops"; }), (Rows {}));
    EXPECT_EQ (passing ([] (auto& f) { f.searchText = " "; }), (Rows { 0, 1, 2, 3, 4 }));
    // Tempo limits apply to loops alone: the one-shots at 140 BPM pass.
    EXPECT_EQ (passing ([] (auto& f) { f.bpmMax = 120; }), (Rows { 0, 1, 3, 4 }));
    EXPECT_EQ (passing ([] (auto& f) { f.bpmMin = 128; }), (Rows { 0, 1, 2, 4 }));
    EXPECT_EQ (passing ([] (auto& f) { f.loopOnly = true; }), (Rows { 2, 3, 4 }));
    EXPECT_EQ (passing ([] (auto& f) { f.oneShotOnly = true; }), (Rows { 0, 1 }));
    EXPECT_EQ (passing ([] (auto& f) { f.key = "Am"; }), (Rows { 1, 3, 4 }));
}

TEST (FileRows, TheSelectionFollowsItsFilesWhenNewRecordsRenumberTheRows)
{
    auto files = someFiles();
    MediaExplorerFilterState filter;
    filter.key = "Am";

    FileRows rows (files);
    rows.applyFilter (filter);
    rows.selectOnly (1);
    rows.extendSelectionTo (0);
    EXPECT_EQ (rows.getSelected(), (std::vector<const MediaFile*> { &files[1], &files[3] }));

    // Files 1, 3 and 4 had rows 0, 1 and 2. Without file 1, the selected file 3 moves up to row 0.
    files[1].data.key = "C";
    rows.refilter();
    EXPECT_EQ (rows.getSelected(), (std::vector<const MediaFile*> { &files[3] }));
    EXPECT_TRUE (rows.isSelected (0));
}
} // namespace
} // namespace quarvel
