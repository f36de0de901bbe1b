#pragma once

#include "core/model/BoxKind.h"
#include "samples/OpenedFiles.h"
#include "samples/boxes/BoxLoader.h"
#include "samples/conversion/LoadProgress.h"

namespace quarvel
{
/** Gives the boxes of a project their audio, one background job at a time.

    Call it on the message thread, except where noted; every callback runs there too. A request returns false, and
    never calls back, when it is refused. An accepted one calls back exactly once, after the loader has become idle.
    Components should go through a SampleTools of their own, which waits for the loader and guards their callbacks.
*/
class SampleLoader
{
public:
    /** Told false when the job was stopped. What it had loaded by then stays. */
    using Completion = std::function<void (bool completed)>;

    explicit SampleLoader (Context&);

    /** Any thread. Sets the rate at which samples are kept, and lets a waiting requestLoadAllSamples go on. */
    void prepare (double sampleRate) { boxLoader.prepare (sampleRate); }

    /** Any thread but the audio thread. See BoxLoader::remakeAtEngineRate(). */
    void remakeSamplesAtEngineRate() { boxLoader.remakeAtEngineRate(); }

    //== Jobs ==========================================================================================================
    bool requestLoadAllSamples (Completion = {});

    /** Loads boxes with their present settings. With reloadFromSource, neither memory nor the cache is trusted. */
    bool requestLoadBoxFile (int boxId, bool reloadFromSource = false, Completion = {});
    bool requestReloadBoxes (const std::vector<int>& boxIds, Completion = {});

    /** Sets each box's "bpm" and "tempoRatio" as its converted audio becomes ready. An empty list is refused. */
    bool requestUpdateBpm (const std::vector<int>& boxIds, int bpm, Completion = {});

    /** Fills the start box and the empty boxes after it, as samples or as loops. An empty list is refused, and so is a
        start box of an unknown kind. */
    bool requestOpenFiles (int startBoxId, BoxKind, const juce::Array<juce::File>&, OpenCallback);
    bool requestOpenDirectory (int startBoxId, BoxKind, const juce::File& folder, OpenCallback);

    bool requestClearCache (Completion = {});

    /** How many boxes of one job are converted at once; the machine's cores less one unless told. Takes effect with
        the next job. */
    void setConversionWorkers (int count) { boxLoader.conversionWorkers = std::max (1, count); }

    /** Any thread. */
    bool isBusy() const noexcept { return runner.isBusy(); }

    /** Calls the function now if the loader is idle, else in its turn when it is. A request made there is accepted. */
    void whenIdle (std::function<void()> call, std::function<void()> onAbandoned = {});

    /** Ends the running job, if any, within a few milliseconds. Whoever waits in whenIdle() goes next. */
    void stopJob() { runner.stop(); }

    /** For when the project is replaced: the running job writes nothing more, and those waiting lose their turn. */
    void abandonJobs();

    /** For the spinner; empty while idle. */
    juce::String getProgressTitle() const { return progress.getTitle(); }
    juce::String getProgressFile() const { return progress.getFile(); }

    /** One line for each box that failed since the project was loaded, or since the last call. */
    juce::String takeLoadErrors() { return boxLoader.takeLoadErrors(); }

    //== At once, whether or not a job runs ============================================================================
    /** Loads a box with its settings and mix, and sets or clears its "error". */
    bool loadFileIntoBox (int boxId);

    /** After undo and redo: loads every box whose voice does not match its record, and restores every mix. */
    void reloadMissingVoices();

    /** Makes a file the sample of a voice, at full volume on the first output. On failure the voice stays as it was. */
    bool loadConvertedFile (const juce::File&, int voiceId, const ConversionSettings& = {});

    /** The two halves of loadConvertedFile, for a caller that converts on a JobRunner of its own. */
    SampleConverter makeConverter() const { return boxLoader.makeConverter(); }
    bool setVoice (int voiceId, const SampleSlotPtr& slot) { return boxLoader.setVoice (voiceId, slot); }

    /** Volume in percent, pan from -100 to 100. A box's mirror voices follow. */
    void setBoxMix (int voiceId, int volume, int pan, int outputPair);

    //== The cache =====================================================================================================
    /** Deletes the converted file behind a voice's sample, if there is one. */
    void deleteConvertedFile (int voiceId);

    /** Starts a new list of the converted files that jobs write. An editor calls it when it takes up a box. */
    void clearWrittenFiles() { progress.takeWrittenFiles(); }

    /** Deletes the listed files except the last and any that a box still plays: the settings tried and given up. */
    void deleteSupersededFiles();

    Context& getContext() const noexcept { return boxLoader.context; }

private:
    friend class SampleTools;

    struct Waiter
    {
        std::function<void()> call, onAbandoned;
    };

    bool start (const juce::String& title, const juce::String& file, JobRunner::Work, Completion);
    bool startOpening (int startBoxId, BoxKind, const juce::String& title, const juce::String& subject,
                       std::function<FilesToOpen (const StopCheck&)> listFiles, OpenCallback);
    void jobEnded (const Completion&, bool completed);

    BoxLoader boxLoader;
    LoadProgress progress;
    std::deque<Waiter> waiting;
    JobRunner runner { "SampleLoader" }; // Last, so that the job is joined before what it uses goes.

    JUCE_DECLARE_NON_COPYABLE (SampleLoader)
};
} // namespace quarvel
