#pragma once

#include "samples/conversion/SampleConverter.h"

#include <condition_variable>

namespace quarvel
{
/** Converts the sources of one job side by side, and hands each sample over as soon as it is made.

    Every worker has a converter, and so a stretcher and scratch memory, of its own. A source waits for an earlier one
    that makes the same sample or the same cached file, so that it shares or reads what that one made, just as it would
    if they ran one after another; meanwhile its worker takes up the next source that need not wait. So a long file
    holds up only its twins, and one worker makes what one after another would. run() works on the calling thread and
    on threads of its own, which it joins before returning.
*/
class ConversionPool
{
public:
    /** The machine's cores less one, which keeps the audio and the interface going; at least one. */
    static int defaultWorkerCount();

    /** Called on a worker, never twice at once, with a null sample for a source that failed. A source is delivered
        after the earlier ones that it shares a sample or a cached file with, and otherwise as soon as it is ready. */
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
    std::optional<size_t> findClaimable() const;
    void finish (size_t index, const SampleSlotPtr&, const Delivery&);
    bool waitFor (std::unique_lock<std::mutex>&, const StopCheck&, const std::function<bool()>& isReady);

    const std::vector<SampleSource> sources;
    const std::vector<std::vector<size_t>> earlierTwins; // for each source, the earlier ones it must wait for
    const bool reloadFromSource;
    const size_t workerCount;

    std::mutex mutex;
    std::condition_variable changed;
    size_t numClaimed = 0;
    std::vector<bool> claimed, made;
    bool stopped = false;
};
} // namespace quarvel
