#include "samples/jobs/ConversionPool.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace quarvel
{
namespace
{
// Workers look at the stop flag this often while they wait for one another.
constexpr std::chrono::milliseconds stopPoll { 10 };

std::vector<std::vector<size_t>> findEarlierTwins (const std::vector<SampleSource>& sources)
{
    std::vector<juce::String> slotKeys, cachedFiles;

    for (const auto& source : sources)
    {
        slotKeys.push_back (makeSlotKey (source));
        cachedFiles.push_back (source.settings.needsStretcher() ? makeConversionDescriptor (source) : juce::String());
    }

    std::vector<std::vector<size_t>> twins (sources.size());

    for (size_t later = 0; later < sources.size(); ++later)
        for (size_t earlier = 0; earlier < later; ++earlier)
            if (slotKeys[earlier] == slotKeys[later]
                || (cachedFiles[later].isNotEmpty() && cachedFiles[earlier] == cachedFiles[later]))
                twins[later].push_back (earlier);

    return twins;
}
} // namespace

int ConversionPool::defaultWorkerCount()
{
    auto cores = (int) std::thread::hardware_concurrency();

#if defined(__linux__)
    // A process may be given fewer cores than the machine has, as in a container.
    if (cpu_set_t allowed; sched_getaffinity (0, sizeof (allowed), &allowed) == 0)
        cores = CPU_COUNT (&allowed);
#endif

    return std::max (1, cores - 1);
}

ConversionPool::ConversionPool (std::vector<SampleSource> toLoad, bool fromSource, int workers)
    : sources (std::move (toLoad)),
      earlierTwins (findEarlierTwins (sources)),
      reloadFromSource (fromSource),
      workerCount ((size_t) std::clamp<int> (workers, 1, std::max<int> (1, (int) sources.size()))),
      claimed (sources.size()),
      made (sources.size())
{
}

void ConversionPool::run (const SampleConverter& converter, const RateSource& rate, const StopCheck& shouldStop,
                          const Delivery& deliver)
{
    std::vector<std::thread> helpers;

    for (size_t helper = 1; helper < workerCount; ++helper)
        helpers.emplace_back (
            [&]
            {
                juce::Thread::setCurrentThreadName ("Converter");
                work (converter, rate, shouldStop, deliver);
            });

    work (converter, rate, shouldStop, deliver);

    for (auto& helper : helpers)
        helper.join();
}

void ConversionPool::work (SampleConverter converter, const RateSource& rate, const StopCheck& shouldStop,
                           const Delivery& deliver)
{
    for (;;)
    {
        std::unique_lock lock (mutex);
        const auto index = claim (lock, shouldStop);

        if (! index)
            return;

        lock.unlock();
        converter.setEngineRate (rate());
        auto slot = converter.load (sources[*index], reloadFromSource, shouldStop);

        // A load that was cut short says nothing about the file.
        if (shouldStop())
        {
            const std::scoped_lock stopLock (mutex);
            stopped = true;
            changed.notify_all();
            return;
        }

        finish (*index, slot, deliver);
    }
}

/** The next source that may be taken up, once those it depends on have been made; nothing when the work is over. */
std::optional<size_t> ConversionPool::claim (std::unique_lock<std::mutex>& lock, const StopCheck& shouldStop)
{
    std::optional<size_t> index;

    // Twins are earlier, so those of the first unclaimed source have all been taken up, and someone makes them.
    if (! waitFor (lock, shouldStop, [&] { return numClaimed == sources.size() || (index = findClaimable()); })
        || ! index)
        return std::nullopt;

    claimed[*index] = true;
    ++numClaimed;
    return index;
}

std::optional<size_t> ConversionPool::findClaimable() const
{
    for (size_t index = 0; index < sources.size(); ++index)
        if (! claimed[index] && std::ranges::all_of (earlierTwins[index], [this] (size_t twin) { return made[twin]; }))
            return index;

    return std::nullopt;
}

void ConversionPool::finish (size_t index, const SampleSlotPtr& slot, const Delivery& deliver)
{
    const std::scoped_lock lock (mutex);
    made[index] = true;

    if (! stopped)
        deliver (index, slot);

    changed.notify_all();
}

bool ConversionPool::waitFor (std::unique_lock<std::mutex>& lock, const StopCheck& shouldStop,
                              const std::function<bool()>& isReady)
{
    while (! stopped && ! isReady())
    {
        if (shouldStop())
        {
            stopped = true;
            changed.notify_all();
        }
        else
        {
            changed.wait_for (lock, stopPoll);
        }
    }

    return ! stopped;
}
} // namespace quarvel
