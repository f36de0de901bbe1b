/*
 * Supplies the rows of the folder tree and reports a selected one through the list's
 * onFolderSelected. A row makes its children when it opens and deletes them when it closes, so
 * only open branches hold any. Each row refers to the list and must not outlive it.
 */
#include "media-explorer/views/FolderTreeItem.h"

#include "assets/IconIndex.h"
#include "media-explorer/library/FolderScanner.h"
#include "media-explorer/library/MediaFolders.h"
#include "media-explorer/views/MediaExplorerFolderList.h"
#include "media-explorer/views/MediaPainting.h"

namespace quarvel
{
using namespace mediaPainting;

FolderTreeItem::FolderTreeItem (MediaExplorerFolderList& list, FolderChoice folderChoice)
    : owner (list), choice (std::move (folderChoice))
{
}

bool FolderTreeItem::isTopLevel() const
{
    // The row must already be in a tree, since getOwnerView() is null before that.
    return getParentItem() == getOwnerView()->getRootItem();
}

juce::String FolderTreeItem::getText() const
{
    const auto count = owner.getFolders().getCount (choice);
    // An unknown count adds nothing, while a known count of 0 is shown as "(0)".
    return choice.getName() + (count ? " (" + juce::String (*count) + ")" : "");
}

juce::String FolderTreeItem::getUniqueName() const
{
    // Folders in different places can share a name but not a path.
    return choice.isAll ? "__ALL_FOLDERS__" : choice.folder.getFullPathName();
}

void FolderTreeItem::paintItem (juce::Graphics& g, int width, int height)
{
    constexpr float fontHeight = 12.0f, iconSize = 12.0f;

    if (isSelected())
        g.fillAll (kx::themeColour (kx::ColourRole::treeSelection));

    drawIcon (g, icon::openFolder, Area (iconSize, iconSize).withCentre ({ 10.0f, (float) height / 2.0f }),
              isSelected() ? kx::themeColour (kx::ColourRole::accent) : textColour (choice.isAll ? 0.9f : 0.8f));
    drawText (g, getText(), { 22, 0, width - 26, height },
              isTopLevel() ? boldFont (fontHeight) : regularFont (fontHeight), textColour());
}

void FolderTreeItem::paintOpenCloseButton (juce::Graphics& g, const Area& area, juce::Colour, bool isMouseOver)
{
    juce::Path arrow;
    arrow.addTriangle (-2.5f, -4.0f, 3.5f, 0.0f, -2.5f, 4.0f);

    g.setColour (textColour (isMouseOver ? 0.9f : 0.5f));
    // The triangle is drawn around the origin, pointing right, so a quarter turn makes it point
    // down before it is moved into place.
    g.fillPath (arrow, juce::AffineTransform::rotation (isOpen() ? juce::MathConstants<float>::halfPi : 0.0f)
                           .translated (area.getCentre()));
}

void FolderTreeItem::itemOpennessChanged (bool isNowOpen)
{
    // Cleared on opening too, so that no folder can be added twice.
    clearSubItems();

    if (! isNowOpen)
        return;

    auto subFolders = choice.folder.findChildFiles (juce::File::findDirectories, false);
    std::sort (subFolders.begin(), subFolders.end(), compareByFileName);

    // The tree owns the items it is given and deletes them in clearSubItems().
    for (const auto& folder : subFolders)
        addSubItem (new FolderTreeItem (owner, { folder }));
}

void FolderTreeItem::itemSelectionChanged (bool isNowSelected)
{
    // The row that loses the selection is called as well; ignoring it means that a move reports
    // only the new folder.
    if (isNowSelected)
        owner.onFolderSelected (choice);
}
} // namespace quarvel
