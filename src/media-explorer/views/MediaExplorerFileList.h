#pragma once

#include "media-explorer/library/FileRows.h"
#include "widgets/kx/lists/Scrollbar.h"

namespace quarvel
{
class MediaPreview;

/** The scrolling list of files: selects, previews and drags them. It paints only the rows in view. Message thread. */
class MediaExplorerFileList : public juce::Component
{
public:
    MediaExplorerFileList (const MediaFiles&, MediaPreview&);

    std::function<void (const MediaFile&)> onInfoClicked = [] (const MediaFile&) {};

    /** Shows the list from its top with nothing selected: for other files, or another filter. */
    void applyFilter (const MediaExplorerFilterState&);

    /** Shows new records, keeping the user's place and selection. */
    void recordsChanged();

    void setHoverPreviewEnabled (bool);

    const FileRows& getRows() const { return rows; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    int rowAt (int y) const;
    int getRowWidth() const;
    void paintRow (juce::Graphics&, int row) const;
    void scrollTo (int offset);
    void selectByClick (int row, juce::ModifierKeys);
    void setHoverRow (int row);
    void setHoverPreview (const MediaFile*);

    FileRows rows;
    MediaPreview& preview;
    kx::Scrollbar scrollbar;
    int scrollOffset = 0;
    int hoverRow = -1;

    bool hoverPreviewEnabled = false;
    juce::File hoverPreviewFile;

    // The press in progress.
    bool mayDrag = false;
    bool deferredSelect = false; // A press on a selected row may drag them all, so only its release narrows them.
};
} // namespace quarvel
