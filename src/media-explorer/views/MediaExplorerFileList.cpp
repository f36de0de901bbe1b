/*
 * Lays the filtered files out as rows of one fixed height and turns mouse and key input into
 * selection, preview and drag. Rows are not components: painting, hovering and clicking convert
 * between a row number and a y position through scrollOffset, which scrollTo alone changes. A
 * press runs through mouseDown, mouseDrag and mouseUp, which share mayDrag and deferredSelect to
 * tell a click from a drag. The selection lives in rows and the playing state in preview, so
 * painting asks both.
 */
#include "media-explorer/views/MediaExplorerFileList.h"

#include "media-explorer/preview/MediaPreview.h"
#include "media-explorer/views/FileDrag.h"
#include "media-explorer/views/MediaExplorerFileItem.h"
#include "media-explorer/views/MediaPainting.h"

namespace quarvel
{
namespace
{
using Item = MediaExplorerFileItem;
constexpr int rowsPerWheelUnit = 3;
} // namespace

MediaExplorerFileList::MediaExplorerFileList (const MediaFiles& files, MediaPreview& mediaPreview)
    : rows (files), preview (mediaPreview)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    addChildComponent (scrollbar);
    scrollbar.onScroll = [this] (float position) { scrollTo ((int) position); };
}

void MediaExplorerFileList::applyFilter (const MediaExplorerFilterState& filter)
{
    // The rows must change first, since scrollTo limits the offset by their count. It also
    // repaints the whole list, so hoverRow can be reset directly.
    rows.applyFilter (filter);
    hoverRow = -1;
    scrollTo (0);
}

void MediaExplorerFileList::recordsChanged()
{
    rows.refilter();
    // Passing the old offset back in keeps the place, or pulls it up when too few rows are left.
    scrollTo (scrollOffset);
}

void MediaExplorerFileList::setHoverPreviewEnabled (bool enabled)
{
    hoverPreviewEnabled = enabled;
    setHoverPreview (nullptr);
}

void MediaExplorerFileList::paint (juce::Graphics& g)
{
    using namespace mediaPainting;
    g.fillAll (paneColour());

    if (rows.size() == 0)
        drawText (g,
                  rows.getNumFiles() == 0 ? "No files found. Select a folder above."
                                          : "No files match the current filter.",
                  { 10, 10, getWidth() - 20, 20 }, regularFont (11.0f), textColour (hintAlpha));

    const auto exposed = g.getClipBounds().translated (0, scrollOffset);

    // With an offset of 45 and 60 exposed pixels from the top, the content from 45 to 105 is
    // needed, so rows 1 to 3 are drawn.
    for (int row = exposed.getY() / Item::height; row < rows.size() && row * Item::height < exposed.getBottom(); ++row)
        paintRow (g, row);
}

void MediaExplorerFileList::paintRow (juce::Graphics& g, int row) const
{
    const auto& media = *rows.at (row);
    const bool isPreviewed = preview.holds (media.file);

    // setOrigin adds to the origin in force, so it has to be put back before the next row is
    // placed.
    const juce::Graphics::ScopedSaveState state (g);
    g.setOrigin (0, row * Item::height - scrollOffset);

    Item { .media = media,
           .isSelected = rows.isSelected (row),
           .isHovered = row == hoverRow,
           .isPlaying = isPreviewed && preview.isPlaying(),
           .blinkAlpha = isPreviewed ? preview.getBlinkAlpha() : std::nullopt }
        .paint (g, getRowWidth());
}

void MediaExplorerFileList::resized()
{
    scrollbar.setBounds (getLocalBounds().removeFromRight ((int) scrollbar.getPreferredWidth()));
    scrollTo (scrollOffset);
}

void MediaExplorerFileList::mouseDown (const juce::MouseEvent& event)
{
    const int row = rowAt (event.y);
    const auto* media = rows.at (row);
    // Presses on the play and info zones leave both flags off, so they can't begin a drag or
    // change the selection.
    mayDrag = deferredSelect = false;

    if (media != nullptr && Item::playZone.contains (event.x))
        preview.toggle (*media);
    else if (media != nullptr && Item::infoZone (getRowWidth()).contains (event.x))
        onInfoClicked (*media);
    else
        selectByClick (row, event.mods);
}

void MediaExplorerFileList::selectByClick (int row, juce::ModifierKeys mods)
{
    mayDrag = true;
    repaint();

    if (mods.isCommandDown())
        return rows.toggleSelected (row);

    // A shift press below the last row leaves the selection alone. When extendSelectionTo returns
    // false, the press goes on as a plain one.
    if (mods.isShiftDown() && (rows.at (row) == nullptr || rows.extendSelectionTo (row)))
        return;

    deferredSelect = rows.isSelected (row);

    if (! deferredSelect)
        rows.selectOnly (row);
}

void MediaExplorerFileList::mouseDrag (const juce::MouseEvent& event)
{
    if (! mayDrag || event.getDistanceFromDragStart() <= fileDragDistance)
        return;

    // Cleared before the drag begins, so that one press starts at most one drag and its release
    // keeps the selection.
    mayDrag = deferredSelect = false;

    if (const auto selected = rows.getSelected(); ! selected.empty())
    {
        FileList files;
        std::ranges::transform (selected, std::back_inserter (files), &MediaFile::file);
        startFileDrag (*this, event, files, selected.front()->data);
    }
}

void MediaExplorerFileList::mouseUp (const juce::MouseEvent& event)
{
    if (std::exchange (deferredSelect, false))
    {
        rows.selectOnly (rowAt (event.getMouseDownY()));
        repaint();
    }
}

void MediaExplorerFileList::mouseMove (const juce::MouseEvent& event)
{
    setHoverRow (rowAt (event.y));

    const auto* media = rows.at (hoverRow);
    const bool previews = hoverPreviewEnabled && media != nullptr && media->data.isParsedOneShot()
                          && Item::hoverPreviewZone.contains (event.x);
    setHoverPreview (previews ? media : nullptr);
}

void MediaExplorerFileList::mouseExit (const juce::MouseEvent&)
{
    setHoverRow (-1);
    setHoverPreview (nullptr);
}

void MediaExplorerFileList::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    scrollTo (scrollOffset - (int) (wheel.deltaY * Item::height * rowsPerWheelUnit));
    setHoverRow (rowAt (event.y));
}

bool MediaExplorerFileList::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0))
        return false;

    rows.selectAll();
    repaint();
    return true;
}

int MediaExplorerFileList::rowAt (int y) const
{
    return (scrollOffset + y) / Item::height;
}

int MediaExplorerFileList::getRowWidth() const
{
    return scrollbar.isVisible() ? scrollbar.getX() : getWidth();
}

void MediaExplorerFileList::scrollTo (int offset)
{
    const int contentHeight = rows.size() * Item::height;
    // Ten rows in a view of 200 pixels give a content of 300 and a largest offset of 100; a list
    // shorter than the view stays at 0.
    scrollOffset = juce::jlimit (0, std::max (contentHeight - getHeight(), 0), offset);

    scrollbar.setVisible (contentHeight > getHeight());
    scrollbar.setRange ((float) contentHeight, (float) getHeight());
    scrollbar.setScrollPosition ((float) scrollOffset, false);
    repaint();
}

void MediaExplorerFileList::setHoverRow (int row)
{
    if (row == hoverRow)
        return;

    // Braces evaluate from left to right, so the exchange yields the old row before the new one is
    // listed, and both are repainted. Row -1 falls above the view and paints nothing.
    for (const int changed : { std::exchange (hoverRow, row), row })
        repaint (0, changed * Item::height - scrollOffset, getWidth(), Item::height);
}

void MediaExplorerFileList::setHoverPreview (const MediaFile* media)
{
    const auto file = media != nullptr ? media->file : juce::File();

    // Moves within the same row stop here, so they don't restart its preview.
    if (std::exchange (hoverPreviewFile, file) == file)
        return;

    preview.endHover();

    if (media != nullptr)
        preview.startHover (*media);
}
} // namespace quarvel
