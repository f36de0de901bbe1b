#pragma once

namespace quarvel
{

inline constexpr const char* productName = "QUARVEL";
inline constexpr const char* versionText = JucePlugin_VersionString;

/** Counts releases; the update check compares it with the number that the version service reports. */
inline constexpr int releaseNumber = 1;

} // namespace quarvel
