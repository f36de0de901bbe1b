#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{

/** What to ask the user for in one of the system's file dialogs. */
struct FileRequest
{
    enum class Kind
    {
        openFile,
        saveFile,
        folder
    };

    /** What is proposed, moved to the home folder when its own is missing, as "Documents" often is on Linux. */
    juce::File getStartingPoint() const
    {
        const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

        if (kind != Kind::saveFile)
            return proposed.exists() ? proposed : home;

        return proposed.getParentDirectory().isDirectory() ? proposed : home.getChildFile (proposed.getFileName());
    }

    Kind kind = Kind::openFile;
    juce::String title;
    juce::File proposed;
    juce::String wildcard;
};

/** Told the user's choice, or no file when the dialog was cancelled. */
using FileChosen = std::function<void (const juce::File&)>;

/** Runs one file dialog at a time. Destroying it closes the dialog without an answer. Message thread. */
class FileDialogs
{
public:
    void choose (const FileRequest& request, FileChosen onChosen)
    {
        using Browser = juce::FileBrowserComponent;

        const auto mode = request.kind == FileRequest::Kind::saveFile ? Browser::saveMode : Browser::openMode;
        const auto target =
            request.kind == FileRequest::Kind::folder ? Browser::canSelectDirectories : Browser::canSelectFiles;

        chooser = std::make_unique<juce::FileChooser> (request.title, request.getStartingPoint(), request.wildcard);
        chooser->launchAsync (mode | target, [onChosen = std::move (onChosen)] (const juce::FileChooser& finished)
                              { onChosen (finished.getResult()); });
    }

private:
    std::unique_ptr<juce::FileChooser> chooser;
};

} // namespace quarvel
