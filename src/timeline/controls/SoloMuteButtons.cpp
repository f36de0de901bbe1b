/*
 * Keeps a solo and a mute flag per lane in the settings and shows them as buttons. A click goes
 * through toggleSoloMute, which changes the settings, refreshes the whole row from them and then
 * has the transport rejoin. The settings are the source of truth, so updateButtons can be called
 * after a change made elsewhere.
 */
#include "timeline/controls/SoloMuteButtons.h"

#include "core/arrangement/SoloMute.h"
#include "timeline/ArrangerTransport.h"
#include "timeline/canvas/CanvasGeometry.h"

namespace quarvel
{
namespace
{
constexpr int buttonWidth = 12;
constexpr int buttonGap = 2;

juce::String nameOfLane (int lane)
{
    // Lanes count from 0 with the loop lanes first, so lane numLoopLanes is "Sample track 1".
    return isLoopLane (lane) ? "group " + juce::String (groupOfLane (lane))
                             : "Sample track " + juce::String (lane - numLoopLanes + 1);
}

juce::String muteTooltip (int lane)
{
    return lane == laneOfGroup (6) ? "Mute group  6" : "Mute " + nameOfLane (lane);
}
} // namespace

SoloMuteButtons::SoloMuteButtons (Settings& settingsToUse, ArrangerTransport& transportToUse)
    : settings (settingsToUse), transport (transportToUse)
{
    for (int lane = 0; auto& [solo, mute] : pairs)
    {
        solo.setTooltip ("Solo " + nameOfLane (lane));
        // The lane is captured by value, since the loop variable has moved on and is gone by the
        // time of a click.
        solo.onClick = [this, lane] { toggleSoloMute (soloSetting (lane), muteSetting (lane)); };
        addAndMakeVisible (solo);

        mute.setTooltip (muteTooltip (lane));
        mute.onClick = [this, lane] { toggleSoloMute (muteSetting (lane), soloSetting (lane)); };
        addAndMakeVisible (mute);
        ++lane;
    }
}

void SoloMuteButtons::updateButtons()
{
    for (int lane = 0; auto& [solo, mute] : pairs)
    {
        if (settings.get (muteSetting (lane)))
            settings.set (soloSetting (lane), false);

        solo.setSelected (settings.get (soloSetting (lane)));
        mute.setSelected (settings.get (muteSetting (lane)));
        ++lane;
    }
}

void SoloMuteButtons::toggleSoloMute (Setting<bool> key, Setting<bool> oppositeKey)
{
    settings.set (key, ! settings.get (key));

    // The opposite flag has to be cleared before updateButtons, which lets mute win: soloing a
    // muted lane would otherwise be undone at once.
    if (settings.get (key))
        settings.set (oppositeKey, false);

    updateButtons();
    transport.rejoin();
}

void SoloMuteButtons::resized()
{
    // The first solo starts at 2 and its mute at 2 + 12 + 2 = 16; the next pair follows one canvas
    // pitch further on.
    for (int x = buttonGap; auto& [solo, mute] : pairs)
    {
        solo.setBounds (x, 0, buttonWidth, solo.getPreferredHeight());
        mute.setBounds (x + buttonWidth + buttonGap, 0, buttonWidth, mute.getPreferredHeight());
        x += canvas::pitch;
    }
}
} // namespace quarvel
