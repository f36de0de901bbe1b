#pragma once

#include "core/voices/BoxVoice.h"
#include "samples/conversion/SampleConverter.h"
#include "samples/jobs/ConversionPool.h"
#include "samples/jobs/JobRunner.h"

#include <map>

namespace quarvel
{
class Context;

/** The file that a box plays, with its conversion. Message thread. */
SampleSource sourceOf (const Context&, const Box&);

/** Gives boxes their voices: plans a load from the box, lets any thread convert, then applies the result.

    A box and its voice change together and only on the message thread, so neither is ever seen half done. All but
    prepare() belongs to that thread.
*/
class BoxLoader
{
public:
    /** One box's load, as planned before the work and applied after it. */
    struct Load
    {
        int boxId = 0;
        SampleSource original; ///< what the box asked for when the load was planned
        SampleSource wanted;   ///< the same, or with the ratio for newBpm
        std::optional<int> newBpm;
        std::optional<int> assumedObpm; ///< for a loop without a recorded tempo: the one that newBpm's ratio took
    };

    explicit BoxLoader (Context& sharedContext) : context (sharedContext) {}

    /** Any thread. Every voice set after this returns has this rate. */
    void prepare (double engineRate);

    /** Any thread but the audio thread. Makes every sample in memory that has another rate again at the engine's, from
        its file as a first load would; one whose file cannot give it again is resampled. */
    void remakeAtEngineRate();
    bool isEngineReady() const noexcept { return engineReady; }
    double getSampleRate() const noexcept { return sampleRate; }

    /** Leaves out the boxes that play no file. With newBpm, each box is also moved to that tempo. */
    std::vector<Load> plan (const std::vector<int>& boxIds, std::optional<int> newBpm = {}) const;

    /** Carries out the loads side by side, for a JobRunner, and applies each as soon as it is ready. Progress may be
        null. */
    JobRunner::Work makeWork (std::vector<Load>, bool reloadFromSource, LoadProgress*);

    /** Carries out one load here and now. */
    bool loadNow (const Load&);

    SampleConverter makeConverter (LoadProgress* = nullptr) const;

    /** False for a null slot, which leaves the voice as it was. */
    bool setVoice (int voiceId, const SampleSlotPtr&, VoiceMix = {});

    /** Brings the rest of the instance up to date after voices have changed. */
    void settle();

    /** One line for each box that failed since the last call, with the reason and the file, in the order of the boxes
        whatever order their loads finished in. */
    juce::String takeLoadErrors();

    Context& context;

    /** How many loads of one job are converted at once. */
    int conversionWorkers = ConversionPool::defaultWorkerCount();

private:
    /** The slot itself at the engine's rate, else the same made again there, as remakeAtEngineRate() does. */
    SampleSlotPtr atEngineRate (const SampleSlotPtr&) const;

    /** The reason is why the file could not be opened, when that was why the slot is null. */
    bool apply (const Load&, const SampleSlotPtr&, const juce::String& reason);
    void reportFailure (const Box&, const juce::String& reason);

    std::shared_ptr<SlotSources> sources = std::make_shared<SlotSources>();
    std::mutex rateMutex;
    std::atomic<double> sampleRate = 44100.0;
    std::atomic<bool> engineReady = false;
    // Keyed by where the box lies, so that the lines read in the grid's order.
    std::map<int, juce::StringArray> loadErrors;
};

VoiceMix mixOf (const Box&);
} // namespace quarvel
