/*
 * Takes a drop from paths to finished boxes. The collecting functions sort the paths into audio
 * files and named leftovers; start then asks the loader to open the files, its callback passes the
 * new boxes on for loop analysis, and the end of that refreshes the LEDs, hides the spinner and
 * reports. The list of skipped files travels through each step and grows on the way, so the user
 * gets one alert at the end.
 */
#include "editor/grid/edits/DropImport.h"

#include "plugin/OrvAudioProcessor.h"
#include "samples/audio/AudioFiles.h"

namespace quarvel
{
namespace
{
juce::File fileAt (const juce::String& path)
{
    // Text that is not an absolute path gives an empty file, which does not exist. It is then
    // listed as missing under the text itself, since it has no file name.
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

/** Sorts one dropped item that is not a folder. */
void collectFile (const juce::String& path, DropImport::Files& collected)
{
    const auto file = fileAt (path);
    const auto name = file == juce::File() ? path : file.getFileName();

    // The order matters: what exists without being a plain file, such as a folder in an explorer
    // drag, is sorted out before the name is matched.
    if (! file.exists())
        collected.skipped.missing.add (name);
    else if (! file.existsAsFile())
        collected.skipped.notAudio.add (name);
    else if (matchesAudioFileWildcard (file))
        collected.audio.add (file);
    else if (isLeftOutAudioFile (file))
        collected.skipped.leftOut.add (name);
    else
        collected.skipped.notAudio.add (name);
}

void collectFolder (const juce::File& folder, DropImport::Files& collected)
{
    const auto audio = findAudioFiles (folder);
    const auto leftOut = findLeftOutFiles (folder);

    // A folder is named only when it yields nothing at all. If it holds just left out files, those
    // are listed instead.
    if (audio.isEmpty() && leftOut.isEmpty())
        collected.skipped.emptyFolders.add (folder.getFileName());

    collected.audio.addArray (audio);
    collected.skipped.leftOut.addArray (leftOut);
}
} // namespace

DropImport::DropImport (OrvAudioProcessor& owner) : processor (owner), sampleTools (owner.sampleLoader) {}

DropImport::Files DropImport::collectFiles (const juce::StringArray& paths)
{
    Files collected;

    for (const auto& path : paths)
    {
        if (const auto item = fileAt (path); item.isDirectory())
            collectFolder (item, collected);
        else
            collectFile (path, collected);
    }

    return collected;
}

DropImport::Files DropImport::collectExplorerFiles (const juce::var& description)
{
    Files collected;

    if (const auto* paths = description.getArray())
        for (const auto& path : *paths)
            collectFile (path.toString(), collected);

    return collected;
}

void DropImport::start (int boxId, const Files& files)
{
    if (! processor.context.boxes.box (boxId).isEmpty())
        return;

    if (files.audio.isEmpty())
        return report (files.skipped);

    // The callback keeps its own copy of the skipped names, as the caller's files may be gone when
    // it runs. The weak reference makes it do nothing if this object has been destroyed meanwhile.
    const auto onLoaded = [self = juce::WeakReference (this), skipped = files.skipped] (OpenedFiles opened)
    {
        opened.skipped.add (skipped);

        if (self != nullptr)
            self->analyse (opened);
    };

    if (processor.sampleLoader.requestOpenFiles (boxId, BoxKind::sample, files.audio, onLoaded))
        return processor.showSpinner ("Loading samples");

    // The spinner, if any, is the running job's.
    auto refused = files.skipped;

    // None of the audio files was taken, so each is listed as busy beside those skipped earlier.
    for (const auto& file : files.audio)
        refused.busy.add (file.getFileName());

    report (refused);
}

void DropImport::analyse (const OpenedFiles& opened)
{
    // With no box filled there is nothing to analyse, but the spinner from loading still has to
    // go, so this goes through finish and not straight to the report.
    if (opened.boxIds.empty())
        return finish (opened.skipped);

    processor.showSpinner ("Analyzing samples...");
    sampleTools.autoConvertToLoopsAsync (opened.boxIds, [this, skipped = opened.skipped] { finish (skipped); });
}

void DropImport::finish (const SkippedFiles& skipped)
{
    processor.context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
    // Comes before the report, so the spinner is told to hide before an alert is shown.
    processor.hideSpinnerOnly();
    report (skipped);
}

void DropImport::report (const SkippedFiles& skipped)
{
    if (! skipped.isEmpty())
        processor.showAlert ("Samples Skipped", skipped.describe ("samples"));
}
} // namespace quarvel
