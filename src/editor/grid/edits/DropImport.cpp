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

bool isAudio (const juce::File& file)
{
    return matchesAudioFileWildcard (file) || isLeftOutAudioFile (file);
}

/** A drop of audio in a format that is left out is taken too, so that the user learns why nothing came of it. */
bool isOrHoldsAudio (const juce::File& item)
{
    if (! item.isDirectory())
        return isAudio (item);

    const auto foundNone = walkFolder (item, true, [] (const juce::File& file) { return ! isAudio (file); });
    return ! foundNone;
}

juce::StringArray findLeftOutFiles (const juce::File& folder)
{
    juce::StringArray names;

    walkFolder (folder, true,
                [&] (const juce::File& file)
                {
                    if (isLeftOutAudioFile (file))
                        names.add (file.getFileName());

                    return true;
                });

    names.sortNatural();
    return names;
}
} // namespace

DropImport::DropImport (OrvAudioProcessor& owner) : processor (owner), sampleTools (owner.sampleLoader) {}

bool DropImport::hasAudio (const juce::StringArray& paths)
{
    return std::ranges::any_of (paths, isOrHoldsAudio, fileAt);
}

DropImport::Files DropImport::collectFiles (const juce::StringArray& paths)
{
    Files collected;

    for (const auto& path : paths)
    {
        if (const auto item = fileAt (path); item.isDirectory())
        {
            collected.audio.addArray (findAudioFiles (item));
            collected.leftOut.addArray (findLeftOutFiles (item));
        }
        else if (matchesAudioFileWildcard (item))
        {
            collected.audio.add (item);
        }
        else if (isLeftOutAudioFile (item))
        {
            collected.leftOut.add (item.getFileName());
        }
    }

    return collected;
}

DropImport::Files DropImport::collectExplorerFiles (const juce::var& description)
{
    Files collected;

    if (const auto* paths = description.getArray())
        for (const auto& path : *paths)
            if (const auto file = fileAt (path.toString()); file.existsAsFile() && matchesAudioFileWildcard (file))
                collected.audio.add (file);

    return collected;
}

void DropImport::start (int boxId, const Files& files)
{
    if (! processor.context.boxes.box (boxId).isEmpty())
        return;

    if (files.audio.isEmpty())
    {
        if (! files.leftOut.isEmpty())
            finish ({ .leftOut = files.leftOut });

        return;
    }

    const auto onLoaded = [self = juce::WeakReference (this), leftOut = files.leftOut] (OpenedFiles opened)
    {
        opened.skipped.leftOut = leftOut;

        if (self != nullptr)
            self->analyse (opened);
    };

    if (processor.sampleLoader.requestOpenFiles (boxId, BoxKind::sample, files.audio, onLoaded))
        processor.showSpinner ("Loading samples");
}

void DropImport::analyse (const OpenedFiles& opened)
{
    if (opened.boxIds.empty())
        return finish (opened.skipped);

    processor.showSpinner ("Analyzing samples...");
    sampleTools.autoConvertToLoopsAsync (opened.boxIds, [this, skipped = opened.skipped] { finish (skipped); });
}

void DropImport::finish (const SkippedFiles& skipped)
{
    processor.context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
    processor.hideSpinnerOnly();

    if (! skipped.isEmpty())
        processor.showAlert ("Samples Skipped", skipped.describe ("samples"));
}
} // namespace quarvel
