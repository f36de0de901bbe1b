#include "editor/grid/edits/DropImport.h"

#include "core/files/Folders.h"
#include "plugin/OrvAudioProcessor.h"
#include "samples/SkippedFiles.h"
#include "samples/audio/AudioFiles.h"

namespace quarvel
{
namespace
{

juce::File fileAt (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

bool isOrHoldsAudio (const juce::File& item)
{
    if (! item.isDirectory())
        return matchesAudioFileWildcard (item);

    const auto foundNone =
        walkFolder (item, true, [] (const juce::File& file) { return ! matchesAudioFileWildcard (file); });
    return ! foundNone;
}
} // namespace

DropImport::DropImport (OrvAudioProcessor& owner) : processor (owner), sampleTools (owner.sampleLoader) {}

bool DropImport::hasAudio (const juce::StringArray& paths)
{
    return std::ranges::any_of (paths, isOrHoldsAudio, fileAt);
}

juce::Array<juce::File> DropImport::collectFiles (const juce::StringArray& paths)
{
    juce::Array<juce::File> files;

    for (const auto& path : paths)
    {
        if (const auto item = fileAt (path); item.isDirectory())
            files.addArray (findAudioFiles (item));
        else if (matchesAudioFileWildcard (item))
            files.add (item);
    }

    return files;
}

juce::Array<juce::File> DropImport::collectExplorerFiles (const juce::var& description)
{
    juce::Array<juce::File> files;

    if (const auto* paths = description.getArray())
        for (const auto& path : *paths)
            if (const auto file = fileAt (path.toString()); file.existsAsFile() && matchesAudioFileWildcard (file))
                files.add (file);

    return files;
}

void DropImport::start (int boxId, const juce::Array<juce::File>& files)
{
    if (! processor.context.boxes.box (boxId).isEmpty())
        return;

    const auto onLoaded = [self = juce::WeakReference (this)] (const OpenedFiles& opened)
    {
        if (self != nullptr)
            self->analyse (opened);
    };

    if (processor.sampleLoader.requestOpenFiles (boxId, BoxKind::sample, files, onLoaded))
        processor.showSpinner ("Loading samples");
}

void DropImport::analyse (const OpenedFiles& opened)
{
    if (opened.boxIds.empty())
        return finish (opened.skippedFiles);

    processor.showSpinner ("Analyzing samples...");
    sampleTools.autoConvertToLoopsAsync (opened.boxIds, [this, skipped = opened.skippedFiles] { finish (skipped); });
}

void DropImport::finish (const juce::StringArray& skippedFiles)
{
    processor.context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
    processor.hideSpinnerOnly();

    if (! skippedFiles.isEmpty())
        processor.showAlert ("Samples Skipped", describeSkippedFiles (skippedFiles, "samples"));
}
} // namespace quarvel
