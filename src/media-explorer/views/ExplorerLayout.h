#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarvel
{
/** Where the explorer's headers, panes and player go. A hidden pane has an empty area. */
struct ExplorerLayout
{
    static constexpr int margin = 6;
    static constexpr int foldersHeaderY = 46;
    static constexpr int filterRowHeight = 24;
    static constexpr int filterDetailsHeight = 30;
    static constexpr float defaultSplitRatio = 0.33f;

    struct Options
    {
        bool foldersShown = true;
        bool filesShown = true;
        bool filterDetailsShown = false;
        float splitRatio = defaultSplitRatio; ///< The folder tree's share of the free height.
    };

    ExplorerLayout() = default;
    ExplorerLayout (juce::Rectangle<int> panel, juce::Point<int> toggleSize, const Options&);

    int splitterY() const;
    bool isOverSplitter (int y) const;

    /** The split ratio after a drag of the splitter that began at startRatio. */
    float draggedRatio (float startRatio, int distance) const;

    juce::Rectangle<float> frame;
    juce::Rectangle<int> foldersHeader, foldersToggle, folderList;
    juce::Rectangle<int> filesHeader, filesToggle, filter, fileList;
    juce::Rectangle<int> player;
    int freeHeight = 0;
};

/** Gives a widget its preferred height, in the middle of a row. */
void placeInRow (auto& widget, int x, int width, juce::Rectangle<int> row)
{
    widget.setBounds (row.withX (x).withWidth (width).withSizeKeepingCentre (width, widget.getPreferredHeight()));
}
} // namespace quarvel
