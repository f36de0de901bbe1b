#pragma once

#include "core/settings/Settings.h"

namespace quarvel
{
/** The master volume as a factor. Any thread. */
inline float getMasterGain (const Settings& settings)
{
    return static_cast<float> (settings.get (setting::sampleOverallVol)) / 100.0f;
}
} // namespace quarvel
