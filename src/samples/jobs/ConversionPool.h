#pragma once

#include "samples/conversion/SampleConverter.h"

#include <condition_variable>

namespace quarvel
{
/** Converts the sources of one job side by side, and hands each sample over in the order of the sources.

    Every worker has a converter, and so a stretcher and scratch memory, of its own. A source waits for an earlier one
    that makes the same sample or the same cached file, so that it shares or reads what that one made, just as it would
    if they ran one after another. At most as many samples are being made or waiting to be handed over as there are
    workers. run() works on the calling thread and on threads of its own, which it joins before returning.
*/
class ConversionPool
{
public:
    /** The machine's cores less one, which keeps the audio and the interface going; at least one. */
    static int defaultWorkerCount();

    /** Called on a worker, in order and never twice at once, with a null sample for a source that failed. */
    using Delivery = std::function<void (size_t index, const SampleSlotPtr&)>;

    /** Before each load, so that it goes at the engine's rate of the moment. */
    using RateSource = std::function<double()>;

    ConversionPool (std::vector<SampleSource>, bool reloadFromSource, int workerCount = defaultWorkerCount());

    /** Returns once every sample has been delivered, or soon after shouldStop() has become true. After a stop, nothing
        more is delivered, not even a sample that was ready. */
    void run (const SampleConverter&, const RateSource&, const StopCheck& shouldStop, const Delivery&);

private:
    void work (SampleConverter, const RateSource&, const StopCheck&, const Delivery&);
    std::optional<size_t> claim (std::unique_lock<std::mutex>&, const StopCheck&);
    void finish (size_t index, SampleSlotPtr, const Delivery&);
    bool waitFor (std::unique_lock<std::mutex>&, const StopCheck&, const std::function<bool()>& isReady);

    const std::vector<SampleSource> sources;
    const std::vector<std::vector<size_t>> earlierTwins; // for each source, the earlier ones it must wait for
    const bool reloadFromSource;
    const size_t workerCount;

    std::mutex mutex;
    std::condition_variable changed;
    size_t nextToClaim = 0, nextToDeliver = 0;
    std::vector<bool> made;
    std::vector<SampleSlotPtr> ready;
    bool stopped = false;
};
} // namespace quarvel
