#pragma once

#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/inputs/TextField.h"

namespace quarvel
{

/** The top of a sample or loop editor: a row of commands over Play and the file's path. The owner connects the
    buttons. Message thread. */
class FileBar final : public juce::Component
{
public:
    /** Tooltips, and the icon of the kind that the box can be converted to. */
    struct Options
    {
        const char *openFile, *openFolder, *convert, *play, *stop;
        int convertIcon;
    };

    struct ToolButton : kx::Button
    {
        ToolButton (const juce::String& tooltip, int iconIndex);
    };

    explicit FileBar (const Options&);

    void addDeveloperButton (const juce::String& tooltip, int iconIndex, std::function<void()> onClick);

    /** Also enables the commands that the file allows. */
    void showFile (const juce::File&);
    void showPlayback (bool isPlaying, bool isBlinkedOut);

    void resized() override;

    ToolButton openFile, openFolder, convert, play, stop;
    ToolButton openExternally { "Open in external app (system default)", icon::openInExternalEditor };
    ToolButton saveMetadata { "Save metadata to audio file", icon::saveMetadata };
    ToolButton clear { "Clear box", icon::deleteItem };

private:
    juce::OwnedArray<ToolButton> developerButtons;
    kx::TextField pathField { kx::TextFieldVariant::Frameless };
};

} // namespace quarvel
