#pragma once

#include "core/events/EventEmitter.h"
#include "samples/SampleLoader.h"
#include "samples/boxes/BoxEdits.h"

namespace juce
{
class AudioThumbnail;
class FileChooser;
} // namespace juce

namespace quarvel
{
/** How a component puts audio files into boxes. Message thread.

    Each operation calls back exactly once, however it ends, so a spinner shown for it can always be hidden there. No
    callback runs once the SampleTools is gone: as a member of the component, it makes capturing `this` safe.
*/
class SampleTools
{
public:
    using Callback = std::function<void()>;

    explicit SampleTools (SampleLoader&);
    ~SampleTools();

    //== Opening =======================================================================================================
    /** These show the spinner and a chooser, and pass the choice on to openFiles or openDirectory. */
    void openSampleFile (int boxId, OpenCallback);
    void openSampleDirectory (int boxId, OpenCallback);
    void openLoopFile (int boxId, OpenCallback);
    void openLoopDirectory (int boxId, OpenCallback);

    /** Remembers the folder and opens the files from this box on. With no files, or a busy loader, it calls back at
        once with nothing opened; files refused for a busy loader are named as skipped. */
    void openFiles (int boxId, BoxKind, const juce::Array<juce::File>&, OpenCallback);
    void openDirectory (int boxId, BoxKind, const juce::File& folder, OpenCallback);

    /** Where the choosers open; no file when the remembered folder is gone. */
    juce::File getStartFolder();

    //== Converting ====================================================================================================
    /** These wait for their turn at the loader, and are carried out even if the SampleTools goes meanwhile. */
    void reloadBox (int boxId, bool reloadFromSource, Callback = {});
    void reloadBoxes (std::vector<int> boxIds, Callback = {});
    void updateBpm (std::vector<int> boxIds, int bpm, Callback = {});

    /** Turns the sample boxes that hold loops into loop boxes, at the project's tempo if "autoConvertTempo" is on.
        It runs beside the loader. A request made during a run converts nothing. */
    void autoConvertToLoopsAsync (const std::vector<int>& boxIds, Callback);

    KindConversion convertBoxKind (int boxId, BoxKind kind) { return quarvel::convertBoxKind (context, boxId, kind); }

    /** Ends a running automatic conversion. */
    void stop() { runner.stop(); }

private:
    struct Chooser;

    void choose (const Chooser&, int boxId, OpenCallback);
    void rememberFolder (const juce::File& item);
    void submit (std::function<bool (SampleLoader&, SampleLoader::Completion)> request, Callback);
    void convertToProjectTempo (std::vector<int> boxIds, Callback);

    template <typename... Args>
    std::function<void (Args...)> guarded (std::function<void (Args...)>);

    SampleLoader& loader;
    Context& context;
    std::unique_ptr<juce::FileChooser> chooser;
    JobRunner runner { "LoopDetection" };
    Subscription modelSubscription;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SampleTools)
    JUCE_DECLARE_NON_COPYABLE (SampleTools)
};

/** Shows a file in a thumbnail. A file that openAudioFile refuses leaves the thumbnail as it is. */
void setThumbnailSource (juce::AudioThumbnail&, const juce::File&);
} // namespace quarvel
