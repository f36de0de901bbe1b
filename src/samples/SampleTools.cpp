/*
 * Puts audio files into boxes through the loader, and converts boxes that are already filled. An
 * open call goes through choose to an asynchronous file dialog, whose result openFiles or
 * openDirectory hands to the loader. Reloads and tempo changes go through submit, which queues
 * them until the loader is idle. Automatic conversion uses this object's own runner instead, first
 * to detect loops and then to bring them to the project's tempo.
 */
#include "samples/SampleTools.h"

#include "core/Context.h"
#include "core/files/StoredPaths.h"
#include "samples/audio/AudioFiles.h"
#include "samples/boxes/SampleDescription.h"
#include "samples/jobs/LoopDetectionJob.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace quarvel
{
namespace
{
constexpr auto folderTitle = "Please select the folder you want to load...";
}

// What the four open calls differ in. The titles are plain pointers, so the text must outlive the
// dialog, as string literals do.
struct SampleTools::Chooser
{
    BoxKind kind;
    const char* spinnerTitle;
    const char* title;
    bool choosesFolder = false;
};

SampleTools::SampleTools (SampleLoader& sampleLoader) : loader (sampleLoader), context (loader.getContext())
{
    // A running conversion works on box ids from the model it began with, so it is dropped once
    // that model is replaced. Other changes leave it running.
    modelSubscription = context.boxes.changes.subscribe (
        [this] (BoxModel::Change change)
        {
            if (change == BoxModel::Change::replaced)
                runner.abandon();
        });
}

// Defined here, where juce::FileChooser is complete: the header only declares it, and the
// unique_ptr must be able to delete it.
SampleTools::~SampleTools() = default;

// Wraps a callback so that it does nothing once this object has gone, or if it was empty to begin
// with. The result can therefore be called without a check.
template <typename... Args>
std::function<void (Args...)> SampleTools::guarded (std::function<void (Args...)> callback)
{
    return [self = juce::WeakReference (this), callback = std::move (callback)] (Args... args)
    {
        if (self != nullptr && callback != nullptr)
            callback (args...);
    };
}

void SampleTools::openSampleFile (int boxId, OpenCallback onOpened)
{
    choose ({ BoxKind::sample, "Opening samples", "Select sample audio file ..." }, boxId, std::move (onOpened));
}

void SampleTools::openSampleDirectory (int boxId, OpenCallback onOpened)
{
    choose ({ BoxKind::sample, "Opening sample folder", folderTitle, true }, boxId, std::move (onOpened));
}

void SampleTools::openLoopFile (int boxId, OpenCallback onOpened)
{
    choose ({ BoxKind::loop, "Opening loops", "Select loop audio file ..." }, boxId, std::move (onOpened));
}

void SampleTools::openLoopDirectory (int boxId, OpenCallback onOpened)
{
    choose ({ BoxKind::loop, "Opening loop folder", folderTitle, true }, boxId, std::move (onOpened));
}

void SampleTools::choose (const Chooser& choice, int boxId, OpenCallback onOpened)
{
    using Browser = juce::FileBrowserComponent;
    const auto selection = choice.choosesFolder ? Browser::canSelectDirectories
                                                : Browser::canSelectFiles | Browser::canSelectMultipleItems;

    context.modalEvents.publish (ModalTypes::ShowSpinner, SpinnerMessage { choice.spinnerTitle, {} }.toVar());

    // The chooser takes its callback with it when it is destroyed.
    chooser = std::make_unique<juce::FileChooser> (choice.title, getStartFolder(),
                                                   choice.choosesFolder ? "" : audioFileWildcard);
    // The callback copies choice, since the caller's temporary is gone by the time the dialog
    // closes.
    chooser->launchAsync (Browser::openMode | selection,
                          [this, choice, boxId, onOpened] (const juce::FileChooser& finished)
                          {
                              // A cancelled dialog comes through here too, with an empty list or
                              // an empty File, so the caller still gets its answer and can hide
                              // the spinner.
                              if (choice.choosesFolder)
                                  openDirectory (boxId, choice.kind, finished.getResult(), onOpened);
                              else
                                  openFiles (boxId, choice.kind, finished.getResults(), onOpened);
                          });
}

void SampleTools::openFiles (int boxId, BoxKind kind, const juce::Array<juce::File>& files, OpenCallback onOpened)
{
    const auto callback = guarded (std::move (onOpened));

    if (! files.isEmpty())
        rememberFolder (files[0]);

    // An accepted request answers through the callback later; calling it here as well would answer
    // twice.
    if (loader.requestOpenFiles (boxId, kind, files, callback))
        return;

    OpenedFiles refused;

    if (loader.isBusy())
        for (const auto& file : files)
            refused.skipped.busy.add (file.getFileName());

    callback (refused);
}

void SampleTools::openDirectory (int boxId, BoxKind kind, const juce::File& folder, OpenCallback onOpened)
{
    const auto callback = guarded (std::move (onOpened));

    if (folder.isDirectory())
        rememberFolder (folder);

    // The folder test comes first, so a cancelled choice is answered without asking the loader.
    if (! folder.isDirectory() || ! loader.requestOpenDirectory (boxId, kind, folder, callback))
        callback ({});
}

juce::File SampleTools::getStartFolder()
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);

    // With nothing stored yet, the documents folder is written into the setting, so this getter
    // can change the settings.
    if (context.settings.get (setting::lastLoopFolder).isEmpty() && documents.isDirectory())
        context.settings.set (setting::lastLoopFolder, documents.getFullPathName());

    const auto folder = resolveStoredPath (context.settings.get (setting::lastLoopFolder));
    return folder.isDirectory() ? folder : juce::File();
}

// Stores the parent, for a file and a folder alike: after /Audio/Loops/Drums is chosen, the next
// dialog opens in /Audio/Loops.
void SampleTools::rememberFolder (const juce::File& item)
{
    context.settings.set (setting::lastLoopFolder, item.getParentDirectory().getFullPathName());
}

void SampleTools::reloadBox (int boxId, bool reloadFromSource, Callback onEnded)
{
    submit ([=] (auto& target, auto completion)
            { return target.requestLoadBoxFile (boxId, reloadFromSource, completion); },
            std::move (onEnded));
}

void SampleTools::reloadBoxes (std::vector<int> boxIds, Callback onEnded)
{
    submit ([=] (auto& target, auto completion) { return target.requestReloadBoxes (boxIds, completion); },
            std::move (onEnded));
}

void SampleTools::updateBpm (std::vector<int> boxIds, int bpm, Callback onEnded)
{
    submit ([=] (auto& target, auto completion) { return target.requestUpdateBpm (boxIds, bpm, completion); },
            std::move (onEnded));
}

// The request gets the loader as an argument and the queued lambda does not hold `this`, so the
// work can still run after the SampleTools has gone.
void SampleTools::submit (std::function<bool (SampleLoader&, SampleLoader::Completion)> request, Callback onEnded)
{
    const auto callback = guarded (std::move (onEnded));

    loader.whenIdle (
        [&target = loader, request, callback]
        {
            // A request that returns false is taken to have left its completion uncalled, so the
            // answer is given here.
            if (! request (target, [callback] (bool) { callback(); }))
                callback();
        },
        callback);
}

void SampleTools::autoConvertToLoopsAsync (const std::vector<int>& boxIds, Callback onDone)
{
    const auto callback = guarded (std::move (onDone));
    const auto afterDetection = [this, boxIds, callback] (bool wasStopped)
    {
        if (wasStopped || ! context.settings.get (setting::autoConvertTempo))
            callback();
        else
            convertToProjectTempo (boxIds, callback);
    };

    // A refused start is answered through the message queue, so that the caller is not called back
    // before this function returns.
    if (! runner.start (makeLoopDetectionWork (loader.boxLoader, boxIds), afterDetection))
        juce::MessageManager::callAsync (callback);
}

void SampleTools::convertToProjectTempo (std::vector<int> boxIds, Callback onDone)
{
    const auto bpm = ProjectTempo::of (context).bpm;
    auto& boxLoader = loader.boxLoader;

    // Keeps the loops whose own tempo differs: at a project tempo of 128, a loop at 128 is dropped
    // from the list and one at 100 stays.
    std::erase_if (boxIds,
                   [&] (int id)
                   {
                       const auto box = context.boxes.box (id);
                       return box.kind() != BoxKind::loop || box.originalBpm (bpm) == bpm;
                   });

    // boxLoader refers to the loader's object and not to a local, so the capture by reference
    // stays valid after this function returns.
    runner.start (boxLoader.makeWork (boxLoader.plan (boxIds, bpm), false, nullptr),
                  [&boxLoader, onDone] (bool)
                  {
                      // Settling comes before the answer, and happens whether the run finished or
                      // was stopped.
                      boxLoader.settle();
                      onDone();
                  });
}

// The thumbnail takes ownership of the reader. The hash is that of the file's path, so the same
// path finds the same entry in the thumbnail cache.
void setThumbnailSource (juce::AudioThumbnail& thumbnail, const juce::File& file)
{
    // The thumbnail reads on its cache's thread, from the same reader that a load would use.
    if (auto reader = openAudioFile (file))
        thumbnail.setReader (reader.release(), file.hashCode64());
}
} // namespace quarvel
