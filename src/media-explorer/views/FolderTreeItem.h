#pragma once

#include "media-explorer/library/FolderChoice.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
class MediaExplorerFolderList;

/** A row of the folder tree. Its sub-folders are read from disk each time it is opened. Message thread. */
class FolderTreeItem : public juce::TreeViewItem
{
public:
    FolderTreeItem (MediaExplorerFolderList& owner, FolderChoice choice);

    const FolderChoice& getChoice() const { return choice; }

    /** True for a media folder and for "All Folders". */
    bool isTopLevel() const;

    /** The name, and the number of files when it is known. */
    juce::String getText() const;

    bool mightContainSubItems() override { return choice.folder.isDirectory(); }
    juce::String getUniqueName() const override;
    juce::String getAccessibilityName() override { return getText(); }
    int getItemHeight() const override { return choice.isAll ? 22 : 18; }
    void paintItem (juce::Graphics&, int width, int height) override;
    void paintOpenCloseButton (juce::Graphics&, const juce::Rectangle<float>&, juce::Colour, bool isMouseOver) override;
    void itemOpennessChanged (bool isNowOpen) override;
    void itemSelectionChanged (bool isNowSelected) override;

private:
    MediaExplorerFolderList& owner;
    const FolderChoice choice;
};
} // namespace quarvel
