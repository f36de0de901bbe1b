/*
 * Connects the media library and the preview to the views through callbacks: clicks and selections
 * go to the models, whose change notices come back to refresh the views and buttons. The
 * arrangement lives in `layout`, which resized() derives from the pane toggles, the filter and the
 * split ratio. Painting, partial repaints and the splitter all read it, so whatever alters one of
 * those inputs has to go through resized().
 */
#include "media-explorer/MediaExplorer.h"

#include "media-explorer/views/ExplorerFrame.h"
#include "media-explorer/views/FileDrag.h"
#include "media-explorer/views/MediaExplorerFileItem.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int buttonRowY = 8, buttonGap = 4;
constexpr int checkboxInset = 5; ///< The padding that the other tool-bar buttons have of their own.

juce::Point<int> sizeOf (const kx::Button& button)
{
    return { juce::roundToInt (button.getContentWidth()), button.getPreferredHeight() };
}

void placePane (juce::Component& pane, juce::Rectangle<int> area)
{
    // An empty area is how the layout says that a pane is collapsed.
    pane.setVisible (! area.isEmpty());

    // A hidden pane keeps its size, and with it its scroll position.
    if (pane.isVisible())
        pane.setBounds (area);
}
} // namespace

MediaExplorer::MediaExplorer (OrvAudioProcessor& owner) : processor (owner), library (owner.context), preview (owner)
{
    // Promises JUCE that paint() covers the whole area, so nothing behind this component is drawn.
    setOpaque (true);
    initButtons();

    // Added hidden: the folder list, filter and file list appear when placePane() first gives them
    // an area.
    for (auto* view : std::initializer_list<Component*> { &folderList, &filter, &fileList, &player })
        addChildComponent (view);

    followModels();
    connectViews();
    // No callback has run yet, so the buttons get their first enabled states here.
    updateButtonStates();
}

void MediaExplorer::initButton (kx::Button& button, const char* tooltip, std::function<void()> onClick)
{
    button.setTooltip (tooltip);
    button.onClick = std::move (onClick);
    addAndMakeVisible (button);
}

void MediaExplorer::initButtons()
{
    initButton (addFolderBtn, "Add media folder", [this] { handleAddFolder(); });
    initButton (deleteFolderBtn, "Remove selected folder", [this] { removeSelectedFolder(); });
    initButton (stopParseBtn, "Stop parsing", [this] { library.stopParse(); });
    initButton (hoverPreviewBtn, "Auto preview one-shots on hover",
                [this] { fileList.setHoverPreviewEnabled (hoverPreviewBtn.isSelected()); });
    initButton (rescanBtn, "Rescan selected folder",
                [this]
                {
                    preview.stop();
                    library.rescan();
                });
    initButton (parseBtn, "Parse files (detect BPM, key, type)", [this] { library.startParse(); });
    initPaneToggle (toggleFoldersBtn, "Show/hide folders panel");
    initPaneToggle (toggleFilesBtn, "Show/hide files panel");

    hoverPreviewBtn.setToggleIcons (icon::previewOn, icon::previewOff);
}

// Both toggles begin selected, so both panes are open at first: resized() reads the selected state
// as whether a pane is shown.
void MediaExplorer::initPaneToggle (kx::Button& button, const char* tooltip)
{
    button.setToggleIcons (icon::up, icon::down);
    button.setSelected (true);

    initButton (button, tooltip,
                [this, &button]
                {
                    // Flip first, then lay out: resized() asks the button for its new state.
                    button.toggleSelected();
                    resized();
                });
}

void MediaExplorer::followModels()
{
    // A changed set of files has to pass the current filter again before the list can show it.
    library.onFilesChanged = [this]
    {
        fileList.applyFilter (filter.getState());
        folderList.repaint();
        repaint (layout.foldersHeader);
    };

    library.onRecordsChanged = [this]
    {
        fileList.recordsChanged();
        preview.updateRecord (library.getFiles());
    };

    // Scanning and parsing decide which buttons are usable, so their states are renewed whenever
    // the activity changes.
    library.onActivity = [this]
    {
        filter.setBusy (library.isScanning() || library.isParsing());
        updateButtonStates();
        repaint (layout.filesHeader);
    };

    preview.onChange = [this]
    {
        player.previewChanged();
        fileList.repaint();
    };

    // Kept apart from onChange, so that a moving playhead does not repaint the file list each
    // time.
    preview.onProgress = [this] { player.playheadMoved(); };
}

void MediaExplorer::connectViews()
{
    folderList.onFolderSelected = [this] (const FolderChoice& choice)
    {
        // Unloaded before the library moves on, so that no file of the previous folder plays on
        // under the new list.
        preview.unload();
        library.selectFolder (choice);
    };

    folderList.onFolderDragged = [this] (auto& choice, auto& event) { startFolderDrag (choice, event); };
    fileList.onInfoClicked = [this] (const MediaFile& media)
    { processor.showAlert ("File Info", fileInfoText (media)); };
    // Opening or closing the filter's details changes the space it needs, which resized() reads
    // from areDetailsShown().
    filter.onLayoutChanged = [this] { resized(); };

    filter.onFilterChanged = [this] (const MediaExplorerFilterState& state)
    {
        fileList.applyFilter (state);
        // The header is painted from the list's rows, which the filter has just changed, so it has
        // to follow them.
        repaint (layout.filesHeader);
    };
}

void MediaExplorer::open()
{
    library.resume();
}

// open() resumes the library alone, so a preview ended here does not come back when the panel is
// shown again.
void MediaExplorer::close()
{
    preview.unload();
    library.suspend();
}

void MediaExplorer::addFolder (const juce::File& folder)
{
    library.addFolder (folder);
    // The rows must be renewed before the selection, or the new folder would have no row to
    // select.
    folderList.updateRows();
    folderList.selectFolder (folder);
}

void MediaExplorer::handleAddFolder()
{
    // Until a folder has been chosen, lastChosenParent is an empty file and no directory, so the
    // dialog opens in the user's music folder. The same happens if the remembered folder has since
    // disappeared.
    const auto startFolder = lastChosenParent.isDirectory()
                                 ? lastChosenParent
                                 : juce::File::getSpecialLocation (juce::File::userMusicDirectory);

    fileDialogs.choose ({ FileRequest::Kind::folder, "Select a folder containing media files...", startFolder, {} },
                        [this] (const juce::File& folder)
                        {
                            if (folder.isDirectory())
                            {
                                // The parent is remembered so that the next dialog shows the
                                // neighbours: after Music/Drums/Kicks it opens in Music/Drums. A
                                // result that is no directory is neither remembered nor added.
                                lastChosenParent = folder.getParentDirectory();
                                addFolder (folder);
                            }
                        });
}

void MediaExplorer::removeSelectedFolder()
{
    preview.unload();
    // The selection is read before updateRows() renews the list, and the buttons come last because
    // the remove button depends on the selection that remains.
    library.removeFolder (folderList.getSelectedMediaFolder());
    folderList.updateRows();
    updateButtonStates();
}

void MediaExplorer::startFolderDrag (const FolderChoice& choice, const juce::MouseEvent& event)
{
    // A folder without files starts no drag. The check also guards front(): the first file's
    // information goes along for the whole set.
    if (const auto files = library.gatherFiles (choice); ! files.empty())
        startFileDrag (folderList, event, files, processor.context.mediaInfoCache.fillFromCache (files.front()));
}

void MediaExplorer::updateButtonStates()
{
    // An empty file stands for no removable selection. Rescanning needs a chosen folder and no
    // scan under way; parsing needs an idle library with at least one file.
    deleteFolderBtn.setEnabled (folderList.getSelectedMediaFolder() != juce::File());
    rescanBtn.setEnabled (! library.getSelectedFolder().isNone() && ! library.isScanning());
    parseBtn.setEnabled (library.isIdle() && ! library.getFiles().empty());
    stopParseBtn.setEnabled (library.isParsing());
}

void MediaExplorer::paint (juce::Graphics& g)
{
    paintExplorerFrame (g, layout, library, fileList.getRows());
}

void MediaExplorer::resized()
{
    // Every slot has the size of the add button, so the row keeps an even step.
    auto slot = juce::Rectangle<int> ({}, sizeOf (addFolderBtn)).withY (buttonRowY);

    for (auto* button : std::initializer_list<kx::Button*> { &addFolderBtn, &deleteFolderBtn, &stopParseBtn,
                                                             &hoverPreviewBtn, &rescanBtn, &parseBtn })
    {
        // Only the checkbox is trimmed, not the slot itself, so its neighbours stay put. With
        // slots 24 wide the fourth begins at 84: the checkbox sits at 89, 19 wide, and the next
        // button at 112.
        button->setBounds (slot.withTrimmedLeft (button == &hoverPreviewBtn ? checkboxInset : 0));
        slot.setX (slot.getRight() + buttonGap);
    }

    // Has to be complete before the children are placed below, as they take their bounds from it.
    layout = { getLocalBounds(),
               sizeOf (toggleFoldersBtn),
               { .foldersShown = toggleFoldersBtn.isSelected(),
                 .filesShown = toggleFilesBtn.isSelected(),
                 .filterDetailsShown = filter.areDetailsShown(),
                 .splitRatio = splitRatio } };

    toggleFoldersBtn.setBounds (layout.foldersToggle);
    toggleFilesBtn.setBounds (layout.filesToggle);
    placePane (folderList, layout.folderList);
    placePane (filter, layout.filter);
    placePane (fileList, layout.fileList);
    player.setBounds (layout.player);
    // A toggle or splitter drag moves the painted headers while this component keeps its size, so
    // JUCE would not repaint it all by itself.
    repaint();
}

void MediaExplorer::mouseMove (const juce::MouseEvent& event)
{
    setMouseCursor (layout.isOverSplitter (event.y) ? juce::MouseCursor::UpDownResizeCursor
                                                    : juce::MouseCursor::NormalCursor);
}

void MediaExplorer::mouseDown (const juce::MouseEvent& event)
{
    // A press anywhere else clears the value, and mouseDrag() then ignores the whole gesture.
    dragStartRatio = layout.isOverSplitter (event.y) ? std::optional (splitRatio) : std::nullopt;
}

void MediaExplorer::mouseDrag (const juce::MouseEvent& event)
{
    if (dragStartRatio)
    {
        // The distance counts from the press, so it is applied to the ratio held then. After a
        // drag of 40 pixels, adding it to the current splitRatio would count those 40 again with
        // every further event.
        splitRatio = layout.draggedRatio (*dragStartRatio, event.getDistanceFromDragStartY());
        resized();
    }
}
} // namespace quarvel
