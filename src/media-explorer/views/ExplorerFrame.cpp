/*
 * Paints the explorer's background from back to front: the panel, the rounded box, the two
 * headers, and a bar in the files header while work is under way. It keeps no state and reads the
 * library and the rows at each call, so the bar moves only when something repaints it. There is
 * one bar, and a scan takes it before a parse.
 */
#include "media-explorer/views/ExplorerFrame.h"

#include "media-explorer/library/FileRows.h"
#include "media-explorer/library/MediaLibrary.h"
#include "media-explorer/views/MediaPainting.h"

namespace quarvel
{
namespace
{
using namespace mediaPainting;

void drawHeader (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> header)
{
    // In a header 300 wide the text may run from 15 to 265, which ends 10 before the toggle that
    // ExplorerLayout puts at 275.
    drawText (g, text, { 15, header.getY() + 2, header.getWidth() - 50, 16 }, boldFont (11.0f),
              kx::themeColour (kx::ColourRole::headerText));
    drawSeparator (g, header.getBottom(), header.getWidth());
}

/** Lights a part of the bar, given in fractions of its length. */
void drawProgress (juce::Graphics& g, juce::Rectangle<int> header, juce::Range<float> lit, const juce::String& text)
{
    constexpr float corner = 3.0f;
    // For a header 300 wide the track starts at 100 and is 138 long, ending at 238.
    const juce::Rectangle track (header.getWidth() / 2 - 50, header.getY() + 5, header.getWidth() / 2 - 12, 6);

    g.setColour (textColour (0.15f));
    g.fillRoundedRectangle (track.toFloat(), corner);
    g.setColour (textColour (0.5f));
    g.fillRoundedRectangle (track.toFloat().getProportion (Area (lit.getStart(), 0.0f, lit.getLength(), 1.0f)), corner);

    drawText (g, text, track.translated (0, 7).withHeight (10), regularFont (9.0f), textColour (hintAlpha),
              juce::Justification::centred);
}

// A scan cannot know how far it has got, so a block sweeps along the bar.
void drawScanProgress (juce::Graphics& g, juce::Rectangle<int> header, const FolderScanner& scanner)
{
    constexpr juce::uint32 sweepMs = 2000;
    constexpr float blockLength = 0.3f;
    // At 500 ms into a sweep the phase is 0.25 and the block covers 0.175 to 0.475. Scaling by 1 -
    // blockLength keeps the block's end within the bar.
    const float phase = (float) (juce::Time::getMillisecondCounter() % sweepMs) / sweepMs;

    drawProgress (g, header, juce::Range<float>::withStartAndLength (phase * (1.0f - blockLength), blockLength),
                  "Scanning... " + juce::String (scanner.getNumFound()) + " files");
}

void drawParseProgress (juce::Graphics& g, juce::Rectangle<int> header, const MediaExplorerParser& parser)
{
    // The total must not be 0, as it is the divisor below. The caller ensures this by asking
    // isParsing(), which is false for a total of 0.
    const int done = parser.getDone(), total = parser.getTotal();
    drawProgress (g, header, { 0.0f, (float) done / (float) total }, juce::String (done) + "/" + juce::String (total));
}
} // namespace

juce::String filesHeaderText (const FileRows& rows)
{
    if (rows.getNumFiles() == 0)
        return "FILES";

    const auto shown = rows.size() < rows.getNumFiles() ? juce::String (rows.size()) + "/" : juce::String();
    return "FILES (" + shown + juce::String (rows.getNumFiles()) + ")";
}

void paintExplorerFrame (juce::Graphics& g, const ExplorerLayout& layout, const MediaLibrary& library,
                         const FileRows& rows)
{
    constexpr float corner = 6.0f;

    g.fillAll (kx::themeColour (kx::ColourRole::panel));
    g.setColour (kx::themeColour (kx::ColourRole::panelFill));
    g.fillRoundedRectangle (layout.frame, corner);
    g.setColour (kx::themeColour (kx::ColourRole::panelOutline));
    g.drawRoundedRectangle (layout.frame, corner, 1.0f);

    const auto& folder = library.getSelectedFolder();
    drawHeader (g, folder.isNone() ? "FOLDERS" : "FOLDERS: " + folder.getName(), layout.foldersHeader);
    drawHeader (g, filesHeaderText (rows), layout.filesHeader);

    // The line marks the splitter, so it goes away with the folder tree.
    if (! layout.folderList.isEmpty())
        drawSeparator (g, layout.splitterY(), layout.filesHeader.getWidth());

    if (library.isScanning())
        drawScanProgress (g, layout.filesHeader, library.getScanner());
    else if (library.isParsing())
        drawParseProgress (g, layout.filesHeader, library.getParser());
}
} // namespace quarvel
