/*
 * Turns the solo and mute settings into one audible flag for each lane, hiding that loop lanes and
 * sample tracks keep theirs in separate arrays.
 */
#include "core/arrangement/SoloMute.h"

namespace quarvel
{
namespace
{
Setting<bool> settingOfLane (int lane, const auto& ofGroups, const auto& ofSampleTracks)
{
    // Lane 9 is past the loop lanes, so it takes sample entry 9 - 8 = 1.
    return isLoopLane (lane) ? ofGroups[static_cast<size_t> (lane)]
                             : ofSampleTracks[static_cast<size_t> (lane - numLoopLanes)];
}
} // namespace

Setting<bool> soloSetting (int lane)
{
    return settingOfLane (lane, setting::soloGroup, setting::soloSample);
}

Setting<bool> muteSetting (int lane)
{
    return settingOfLane (lane, setting::muteGroup, setting::muteSample);
}

LaneFlags lanesEnabledBy (const Settings& settings)
{
    bool anySolo = false;

    for (int lane = 0; lane < numLanes; ++lane)
        anySolo = anySolo || settings.get (soloSetting (lane));

    LaneFlags enabled;

    for (int lane = 0; auto& isHeard : enabled)
    {
        // Mute wins over solo: a lane with both is silent, yet its solo still silences the others.
        isHeard = (! anySolo || settings.get (soloSetting (lane))) && ! settings.get (muteSetting (lane));
        ++lane;
    }

    return enabled;
}
} // namespace quarvel
