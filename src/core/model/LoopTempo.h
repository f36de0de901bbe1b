#pragma once

#include <vector>

namespace quarvel
{
class BoxModel;

/** The ids, in ascending order, of the loops that would have to be converted to play at this tempo. Loops with an
    error, without a file or without a tempo are left out. Message thread. */
std::vector<int> findLoopsAtOtherTempo (const BoxModel&, int bpm);

} // namespace quarvel
