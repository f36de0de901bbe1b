#pragma once

#include "media-explorer/library/FolderChoice.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
class FolderTreeItem;
class MediaFolders;

/** The tree of media folders, headed by "All Folders" while there are several. Message thread. */
class MediaExplorerFolderList : public juce::Component
{
public:
    explicit MediaExplorerFolderList (const MediaFolders&);
    ~MediaExplorerFolderList() override;

    std::function<void (const FolderChoice&)> onFolderSelected = [] (auto&) {};
    std::function<void (const FolderChoice&, const juce::MouseEvent&)> onFolderDragged = [] (auto&, auto&) {};

    const MediaFolders& getFolders() const { return folders; }

    /** Brings the top-level rows in line with the media folders. Rows that stay keep their state. */
    void updateRows();

    /** Selects a media folder's row and scrolls to it. */
    void selectFolder (const juce::File&);

    /** The selected row's folder if it is a media folder; else no file. */
    juce::File getSelectedMediaFolder() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    struct FolderTreeRoot : juce::TreeViewItem
    {
        bool mightContainSubItems() override { return true; }
    };

    FolderTreeItem* findTopLevelRow (const FolderChoice&) const;

    const MediaFolders& folders;
    FolderTreeRoot root;
    juce::TreeView tree;
    bool dragStarted = false;
};
} // namespace quarvel
