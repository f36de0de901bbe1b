#include "support/Ratio.h"
#include "support/TemporaryHome.h"

#include <juce_events/juce_events.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
/** Fresh pages from the system can cost more than the work done in them, and at random. So freed memory is kept. */
void keepFreedMemory()
{
#ifdef __GLIBC__
    mallopt (M_ARENA_MAX, 1);
    mallopt (M_MMAP_MAX, 0);
    mallopt (M_TRIM_THRESHOLD, -1);
#endif
}
} // namespace

int main (int argc, char** argv)
{
    keepFreedMemory();
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return EXIT_FAILURE;

    const quarvel::test::TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;
    return quarvel::bench::runAndJudge() ? EXIT_SUCCESS : EXIT_FAILURE;
}
