#pragma once

#include "samples/OpenedFiles.h"
#include "samples/boxes/BoxLoader.h"
#include "samples/boxes/SampleDescription.h"

#include "core/model/BoxKind.h"

namespace quarvel
{
/** Puts files into a box, whatever it holds, and into the empty boxes after it. Made on the message thread. */
class OpenFilesJob : public std::enable_shared_from_this<OpenFilesJob>
{
public:
    OpenFilesJob (BoxLoader&, LoadProgress&, int startBoxId, BoxKind);

    /** The worker's half: reads the files and posts each one to be placed. */
    void read (const FilesToOpen&, const JobRunner::Worker&);

    /** Complete once the job has ended. */
    const OpenedFiles& getResult() const { return result; }

private:
    void place (SampleFile, const SampleSlotPtr&);
    int takeNextBox();

    BoxLoader& loader;
    LoadProgress& progress;
    const int startBoxId;
    const BoxKind kind;
    const ProjectTempo tempo;

    // The worker's
    SampleConverter converter;
    int boxesLeft = 0;

    // The message thread's
    std::optional<int> lastBoxId;
    OpenedFiles result;
};
} // namespace quarvel
