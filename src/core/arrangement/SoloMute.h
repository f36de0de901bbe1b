#pragma once

#include "core/arrangement/Lanes.h"
#include "core/settings/Settings.h"

namespace quarvel
{
Setting<bool> soloSetting (int lane);
Setting<bool> muteSetting (int lane);

/** A muted lane is silent; while any lane is soloed, so is every lane that is not. */
LaneFlags lanesEnabledBy (const Settings&);
} // namespace quarvel
