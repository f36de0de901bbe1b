/*
 * Picks the loops whose tempo differs from the given one, which also serves as the fallback, so a
 * loop without a tempo compares equal and drops out.
 */
#include "core/model/LoopTempo.h"

#include "core/model/BoxModel.h"

namespace quarvel
{

std::vector<int> findLoopsAtOtherTempo (const BoxModel& boxes, int bpm)
{
    std::vector<int> ids;

    for (int id = 1; id <= numBoxes; ++id)
        if (const auto box = boxes.box (id);
            box.kind() == BoxKind::loop && ! box.hasError() && box.hasFile() && box.bpm (bpm) != bpm)
            ids.push_back (id);

    return ids;
}

} // namespace quarvel
