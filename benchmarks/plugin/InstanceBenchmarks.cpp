#include "support/Ratio.h"
#include "support/Rig.h"

#ifdef __GLIBC__
#include <malloc.h>

namespace quarvel
{
namespace
{
constexpr double maxMegabytes = 30.0;

double megabytesInUse()
{
    const auto heap = mallinfo2();
    return static_cast<double> (heap.uordblks + heap.hblkhd) / 1.0e6;
}

/** The first instance pays for what all share, such as the drum kit; each further one has to be cheap. */
void secondInstance (benchmark::State& state)
{
    const test::Rig first;
    auto added = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto before = megabytesInUse();
        test::Rig second;
        second.run (512);
        added = megabytesInUse() - before;
    }

    state.counters["megabytes"] = added;

    if (added > maxMegabytes)
        state.SkipWithError ("A second instance takes too much memory");
}

BENCHMARK (secondInstance)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace quarvel
#endif
