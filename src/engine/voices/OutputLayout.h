#pragma once

#include <vector>

namespace quarvel
{
/** Where one output bus lies in the host's buffer. The host leaves disabled buses out, so those after them move up. */
struct OutputBus
{
    int firstChannel = 0;
    int numChannels = 0;
};

/** One entry for each output pair, in order. */
using OutputLayout = std::vector<OutputBus>;
} // namespace quarvel
