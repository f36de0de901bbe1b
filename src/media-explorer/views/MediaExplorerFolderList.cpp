/*
 * Shows the media folders as the top rows of a tree and reports drags of its rows. The tree has a
 * hidden root whose direct children are matched to the folders by FolderChoice, which is how
 * updateRows and selectFolder find them. Mouse events on the rows reach mouseDown and mouseDrag
 * through a listener on the tree's content, and dragStarted limits a press to one reported drag.
 */
#include "media-explorer/views/MediaExplorerFolderList.h"

#include "media-explorer/library/MediaFolders.h"
#include "media-explorer/views/FileDrag.h"
#include "media-explorer/views/FolderTreeItem.h"
#include "media-explorer/views/MediaPainting.h"

namespace quarvel
{
namespace
{
constexpr int scrollStep = 5;

FolderTreeItem* asFolderRow (juce::TreeViewItem* item)
{
    // Null in gives null out, so the result of a lookup that found no item can be passed straight
    // in.
    return dynamic_cast<FolderTreeItem*> (item);
}
} // namespace

MediaExplorerFolderList::MediaExplorerFolderList (const MediaFolders& mediaFolders) : folders (mediaFolders)
{
    setOpaque (true);
    addAndMakeVisible (tree);

    tree.setRootItem (&root);
    tree.setRootItemVisible (false);
    tree.getViewport()->setSingleStepSizes (scrollStep, scrollStep);
    tree.getViewport()->getViewedComponent()->addMouseListener (this, true);

    for (const auto colourId : { juce::TreeView::backgroundColourId, juce::TreeView::linesColourId,
                                 juce::TreeView::selectedItemBackgroundColourId })
        tree.setColour (colourId, juce::Colours::transparentBlack);

    updateRows();
}

MediaExplorerFolderList::~MediaExplorerFolderList()
{
    // The tree doesn't own its root, which is a member here, so the link is cut before either
    // goes.
    tree.setRootItem (nullptr);
}

void MediaExplorerFolderList::updateRows()
{
    std::vector<FolderChoice> wanted;

    if (folders.getFolders().size() > 1)
        wanted.push_back (FolderChoice::allFolders());

    for (const auto& folder : folders.getFolders())
        wanted.push_back ({ folder });

    // Runs backwards, so that a removal doesn't shift the rows still to be checked.
    for (int i = root.getNumSubItems(); --i >= 0;)
        if (std::ranges::count (wanted, asFolderRow (root.getSubItem (i))->getChoice()) == 0)
            root.removeSubItem (i);

    // Going from folder A to A and B, the row for all folders goes in at 0, A is found and stays,
    // and B goes in at 2.
    for (size_t i = 0; i < wanted.size(); ++i)
        if (findTopLevelRow (wanted[i]) == nullptr)
            root.addSubItem (new FolderTreeItem (*this, wanted[i]), (int) i);
}

void MediaExplorerFolderList::selectFolder (const juce::File& folder)
{
    if (auto* row = findTopLevelRow ({ folder }))
        row->setSelected (true, true);

    // The tree gives a new row its place in a message of its own.
    juce::MessageManager::callAsync (
        [view = SafePointer<juce::TreeView> (&tree)]
        {
            if (view != nullptr)
                view->scrollToKeepItemVisible (view->getSelectedItem (0));
        });
}

juce::File MediaExplorerFolderList::getSelectedMediaFolder() const
{
    const auto* row = asFolderRow (tree.getSelectedItem (0));
    return row != nullptr && row->isTopLevel() ? row->getChoice().folder : juce::File();
}

void MediaExplorerFolderList::paint (juce::Graphics& g)
{
    g.fillAll (mediaPainting::paneColour());
}

void MediaExplorerFolderList::resized()
{
    tree.setBounds (getLocalBounds());
}

void MediaExplorerFolderList::mouseDown (const juce::MouseEvent&)
{
    dragStarted = false;
}

void MediaExplorerFolderList::mouseDrag (const juce::MouseEvent& event)
{
    // The exchange is reached only from the drag distance on, so smaller moves don't use up the
    // press.
    if (event.getDistanceFromDragStart() < fileDragDistance || std::exchange (dragStarted, true))
        return;

    // Takes the row where the press began, in the tree's coordinates, since the pointer may be
    // over another row by now.
    if (const auto* row = asFolderRow (tree.getItemAt (event.getEventRelativeTo (&tree).getMouseDownY())))
        onFolderDragged (row->getChoice(), event);
}

FolderTreeItem* MediaExplorerFolderList::findTopLevelRow (const FolderChoice& choice) const
{
    for (int i = 0; i < root.getNumSubItems(); ++i)
        if (auto* row = asFolderRow (root.getSubItem (i)); row->getChoice() == choice)
            return row;

    return nullptr;
}
} // namespace quarvel
