/*
 * Works out all the rectangles once, in the constructor, stacking headers and panes downwards
 * while the player hangs from the bottom edge. The splitter methods only read the result, so a new
 * panel size, option or ratio needs a new layout.
 */
#include "media-explorer/views/ExplorerLayout.h"

namespace quarvel
{
namespace
{
constexpr int gap = 4;
constexpr int toggleInset = 25;
constexpr int minHeaderHeight = 16, minFolderListHeight = 60, minFileListHeight = 40;
constexpr int reservedBelowPanes = 72;
constexpr int splitterReach = 4;
constexpr float minSplitRatio = 0.15f, maxSplitRatio = 0.85f;
} // namespace

ExplorerLayout::ExplorerLayout (juce::Rectangle<int> panel, juce::Point<int> toggleSize, const Options& options)
{
    const int width = panel.getWidth(), height = panel.getHeight();
    const auto pane = [&] (int y, int paneHeight)
    { return juce::Rectangle (margin, y, width - 2 * margin, paneHeight); };
    const auto toggle = [&] (int y) { return juce::Rectangle (width - toggleInset, y, toggleSize.x, toggleSize.y); };

    frame = { 0.5f, 40.5f, (float) width - 1.0f, (float) height - 94.0f };
    player = { 0, height - 47, width, 29 };

    foldersHeader = { 0, foldersHeaderY, width, std::max (toggleSize.y, minHeaderHeight) };
    foldersToggle = toggle (foldersHeaderY - 2);
    filesHeader = { 0, foldersHeader.getBottom() + gap, width, std::max (toggleSize.y, filterRowHeight) };
    // With a panel 600 high and toggles 16 high, 600 - 62 - 24 - 72 leaves 442 for the two panes.
    freeHeight = std::max (height - foldersHeader.getBottom() - filesHeader.getHeight() - reservedBelowPanes, 0);

    if (options.foldersShown)
    {
        // At a ratio of 0.33 the tree gets 146 of 442. The minimum heights win on a small panel,
        // so the panes can then exceed the free height.
        const int share = options.filesShown ? juce::roundToInt (options.splitRatio * (float) freeHeight) : freeHeight;
        // The tree takes the place of the files header, which must move below it before anything
        // is placed relative to that header.
        folderList = pane (filesHeader.getY(), std::max (share, minFolderListHeight));
        filesHeader.setY (folderList.getBottom() + gap);
    }

    filesToggle = toggle (filesHeader.getY() + (filesHeader.getHeight() - toggleSize.y) / 2);

    if (options.filesShown)
    {
        const int details = options.filterDetailsShown ? filterDetailsHeight : 0;
        const int top = filesHeader.getBottom() + gap + (details > 0 ? details + gap : 0);

        filter = filesHeader.withHeight (filterRowHeight + details);
        fileList = pane (top, std::max (freeHeight - folderList.getHeight() - details, minFileListHeight));
    }
}

int ExplorerLayout::splitterY() const
{
    return filesHeader.getY() - gap / 2;
}

bool ExplorerLayout::isOverSplitter (int y) const
{
    return ! folderList.isEmpty() && ! fileList.isEmpty() && std::abs (y - splitterY()) <= splitterReach;
}

float ExplorerLayout::draggedRatio (float startRatio, int distance) const
{
    if (freeHeight <= 0)
        return startRatio;

    // From 0.33, a drag of 44 over a free height of 442 gives about 0.43. The distance counts from
    // the start of the drag, not from the last move.
    return juce::jlimit (minSplitRatio, maxSplitRatio, startRatio + (float) distance / (float) freeHeight);
}
} // namespace quarvel
