/*
 * Starts a drag inside the window by turning the files into path strings, drawing a small label
 * and handing both to the drag container above the source. The label shows the first file's
 * instrument if it has been parsed, and a plain sample icon if not.
 */
#include "media-explorer/views/FileDrag.h"

#include "assets/IconIndex.h"
#include "assets/JuceCompat.h"
#include "media-explorer/views/MediaPainting.h"

namespace quarvel
{
namespace
{
using namespace mediaPainting;

juce::Image makeDragImage (int numFiles, const MediaExplorerFileData& first)
{
    // The picture floats over everything, so it looks the same in every theme.
    const juce::Colour body (0xDD222222), outline (0x44FFFFFF), plainIcon (0xFFBBBBBB), caption (0xFFEEEEEE);
    constexpr float corner = 4.0f;
    const Area tile { 2.0f, 2.0f, 26.0f, 26.0f };

    const auto label = juce::String (numFiles) + (numFiles == 1 ? " file" : " files");
    const auto font = regularFont (12.0f);
    // A label 40.3 wide is rounded up to 41 and gets 8 to spare, so the image is 34 + 49 + 4 = 87
    // wide.
    const juce::Rectangle labelArea (34, 0, (int) std::ceil (textWidth (font, label)) + 8, 30);

    // Cleared to transparent, so nothing shows outside the rounded corners.
    juce::Image image (juce::Image::ARGB, labelArea.getRight() + 4, labelArea.getHeight(), true);
    juce::Graphics g (image);

    g.setColour (body);
    g.fillRoundedRectangle (image.getBounds().toFloat(), corner);
    g.setColour (outline);
    // Half a pixel inwards, or the image's edge would cut off half of the line.
    g.drawRoundedRectangle (image.getBounds().toFloat().reduced (0.5f), corner, 1.0f);

    if (first.parsed)
        drawInstrumentTile (g, first, tile);
    else
        drawIcon (g, icon::sample, tile.reduced (6.0f), plainIcon);

    drawText (g, label, labelArea, font, caption);
    return image;
}
} // namespace

void startFileDrag (juce::Component& source, const juce::MouseEvent& event, const FileList& files,
                    const MediaExplorerFileData& first)
{
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (&source);

    if (container == nullptr || files.empty())
        return;

    juce::Array<juce::var> paths;

    for (const auto& file : files)
        paths.add (file.getFullPathName());

    container->startDragging (paths, &source, juce::ScaledImage (makeDragImage (paths.size(), first)), false, nullptr,
                              &event.source);
}
} // namespace quarvel
