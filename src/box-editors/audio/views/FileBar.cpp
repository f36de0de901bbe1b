/*
 * Lays out a row of tool buttons above a play control and a read-only path. The buttons are public
 * members for the owner to wire up, while showFile() and showPlayback() set which of them can be
 * used or seen. Tool buttons take their size when they are built, so resized() only has to place
 * them.
 */
#include "box-editors/audio/views/FileBar.h"

#include "samples/metadata/MetadataWriter.h"

namespace quarvel
{
namespace
{
constexpr int buttonStep = 28, fileRowY = 40;
constexpr float blinkAlpha = 0.2f;
} // namespace

FileBar::ToolButton::ToolButton (const juce::String& tooltip, int iconIndex)
    : kx::Button (kx::ButtonVariant::ToolbarIcon, {}, iconIndex)
{
    setTooltip (tooltip);
    setSize (juce::roundToInt (getContentWidth()), getPreferredHeight());
}

FileBar::FileBar (const Options& options)
    : openFile (options.openFile, icon::openFile),
      openFolder (options.openFolder, icon::openFolder),
      convert (options.convert, options.convertIcon),
      play (options.play, icon::play),
      stop (options.stop, icon::stop)
{
    setWantsKeyboardFocus (true); // or a click on a button would hand the keys to the path

    for (auto* button : { &openFile, &openFolder, &convert, &openExternally, &saveMetadata, &clear, &play })
        addAndMakeVisible (button);

    addChildComponent (stop);
    openExternally.setIconSize (12.0f);

    pathField.editor.setReadOnly (true);
    addAndMakeVisible (pathField);
}

void FileBar::addDeveloperButton (const juce::String& tooltip, int iconIndex, std::function<void()> onClick)
{
    // The array owns the button. It has no place until the next resized(), so add these before the
    // bar gets its size.
    auto* button = developerButtons.add (std::make_unique<ToolButton> (tooltip, iconIndex));
    button->onClick = std::move (onClick);
    addAndMakeVisible (button);
}

void FileBar::showFile (const juce::File& file)
{
    const auto exists = file.existsAsFile();

    pathField.setText (file.getFullPathName());
    convert.setEnabled (exists);
    openExternally.setEnabled (exists);
    saveMetadata.setEnabled (exists && isAudioFileExtension (file));
}

void FileBar::showPlayback (bool isPlaying, bool isBlinkedOut)
{
    // Play and Stop share one place, so one of them is hidden whenever the other shows.
    play.setVisible (! isPlaying);
    play.setAlpha (isBlinkedOut ? blinkAlpha : 1.0f);
    stop.setVisible (isPlaying);
}

void FileBar::resized()
{
    auto x = 0;

    for (auto* button : { &openFile, &openFolder, &convert, &openExternally, &saveMetadata })
        button->setTopLeftPosition (std::exchange (x, x + buttonStep), 0);

    // Leaves one more slot for Clear at the right end: at a width of 455 with two developer
    // buttons, x starts at 371 and Clear lands at 427.
    x = getWidth() - (developerButtons.size() + 1) * buttonStep;

    for (auto* button : developerButtons)
        button->setTopLeftPosition (std::exchange (x, x + buttonStep), 0);

    clear.setTopLeftPosition (x, 0);
    play.setTopLeftPosition (10, fileRowY);
    stop.setTopLeftPosition (10, fileRowY);
    pathField.setBounds (40, fileRowY, 415, pathField.getPreferredHeight());
}

} // namespace quarvel
