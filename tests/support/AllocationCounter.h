#pragma once

#include <functional>
#include <optional>

namespace quarvel::test
{
/** How often the function makes this thread allocate or free memory. Nothing where the C library cannot tell. */
std::optional<int> countAllocations (const std::function<void()>&);

/** Fills the C library's current block of exit handlers, so that the next static to be made on first use makes it
    allocate another block. That happens in a host only now and then, as its libraries have filled the block. */
void fillExitHandlers();
} // namespace quarvel::test
