#pragma once

#include <functional>
#include <optional>

namespace quarvel::test
{
/** How often the function makes this thread allocate or free memory. Nothing where the C library cannot tell. */
std::optional<int> countAllocations (const std::function<void()>&);
} // namespace quarvel::test
