#include "assets/DrumSounds.h"

#include <DrumData.h>

#include <string>

namespace quarvel
{
std::span<const char> getDrumSound (int note)
{
    // The resource compiler turns "36.ogg" into an identifier.
    const auto resourceName = "_" + std::to_string (note) + "_ogg";

    int size = 0;
    const auto* data = DrumData::getNamedResource (resourceName.c_str(), size);
    return { data, static_cast<size_t> (size) };
}
} // namespace quarvel
