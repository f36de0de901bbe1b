#pragma once

namespace quarvel
{

/** Such as "Apr 26 2026 12:38:41". It has a source file to itself, because no compiler cache can keep that file. */
extern const char* const buildTime;

} // namespace quarvel
