#pragma once

#include "media-explorer/library/MediaLibrary.h"
#include "media-explorer/preview/MediaPreview.h"
#include "media-explorer/views/ExplorerLayout.h"
#include "media-explorer/views/MediaExplorerFileList.h"
#include "media-explorer/views/MediaExplorerFilter.h"
#include "media-explorer/views/MediaExplorerFolderList.h"
#include "media-explorer/views/MediaExplorerPlayer.h"
#include "plugin/project/FileDialogs.h"

namespace quarvel
{
/** The media browser column: connects the library and the preview to their views. Message thread.

    Dragging files to the grid needs a juce::DragAndDropContainer among its parents.
*/
class MediaExplorer : public juce::Component
{
public:
    explicit MediaExplorer (OrvAudioProcessor&);

    /** Call after showing the panel: goes on with whatever close() interrupted. */
    void open();
    /** Call after hiding it: ends the preview and all background work. */
    void close();

    /** Makes a folder a media folder, unless it is one, and shows its files. */
    void addFolder (const juce::File&);

    const MediaLibrary& getLibrary() const { return library; }
    const MediaPreview& getPreview() const { return preview; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    void initButton (kx::Button&, const char* tooltip, std::function<void()> onClick);
    void initButtons();
    void initPaneToggle (kx::Button&, const char* tooltip);
    void followModels();
    void connectViews();

    void handleAddFolder();
    void removeSelectedFolder();
    void startFolderDrag (const FolderChoice&, const juce::MouseEvent&);
    void updateButtonStates();

    OrvAudioProcessor& processor;
    MediaLibrary library;
    MediaPreview preview;

    kx::Button addFolderBtn { kx::ButtonVariant::ToolbarIcon, {}, icon::addFolder };
    kx::Button deleteFolderBtn { kx::ButtonVariant::ToolbarIcon, {}, icon::deleteFolder };
    kx::Button stopParseBtn { kx::ButtonVariant::ToolbarIcon, {}, icon::stopCircle };
    kx::Checkbox hoverPreviewBtn;
    kx::Button rescanBtn { kx::ButtonVariant::ToolbarIcon, {}, icon::refreshFile };
    kx::Button parseBtn { kx::ButtonVariant::ToolbarIcon, {}, icon::search };
    kx::Button toggleFoldersBtn { kx::ButtonVariant::SmallToggle };
    kx::Button toggleFilesBtn { kx::ButtonVariant::SmallToggle };

    MediaExplorerFolderList folderList { library.getFolders() };
    MediaExplorerFileList fileList { library.getFiles(), preview };
    MediaExplorerFilter filter;
    MediaExplorerPlayer player { preview };

    ExplorerLayout layout;
    float splitRatio = ExplorerLayout::defaultSplitRatio;
    std::optional<float> dragStartRatio; ///< Set when the latest press was on the splitter.

    FileDialogs fileDialogs;
    juce::File lastChosenParent;
};
} // namespace quarvel
