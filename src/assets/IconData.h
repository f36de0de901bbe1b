#pragma once

#include "assets/IconIndex.h"

#include <array>
#include <cstddef>

namespace quarvel
{
/** A catalogue row as tools/assets/build-icons.mjs generates it. Read it through `getIconCatalogue`. */
struct IconData
{
    const char* pathData;
    std::size_t pathDataSize;
    const char* name;
    const char* keywords;
};

extern const std::array<IconData, icon::count> iconData;
} // namespace quarvel
