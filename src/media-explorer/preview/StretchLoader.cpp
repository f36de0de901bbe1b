/*
 * Runs one conversion at a time on a worker, which posts the finished slot to the callback.
 */
#include "media-explorer/preview/StretchLoader.h"

#include "samples/SampleLoader.h"

namespace quarvel
{
void StretchLoader::start (const SampleLoader& loader, const juce::File& file, double tempoRatio,
                           std::function<void (SampleSlotPtr)> onLoaded)
{
    SampleSource source { file, {} };
    source.settings.tempoRatio = tempoRatio;

    cancel();
    // The job holds its own converter, source and callback, because start() does not wait for it
    // to finish.
    runner.start ([converter = loader.makeConverter(), source, onLoaded] (const JobRunner::Worker& worker) mutable
                  { worker.post (std::bind_front (onLoaded, converter.load (source, false, worker.shouldStop))); },
                  nullptr);
}
} // namespace quarvel
