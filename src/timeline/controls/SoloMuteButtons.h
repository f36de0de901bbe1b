#pragma once

#include "core/arrangement/Lanes.h"
#include "core/settings/Settings.h"
#include "widgets/kx/buttons/Button.h"

namespace quarvel
{
class ArrangerTransport;

/** A solo and a mute button above each lane. They only write the settings; the Context works out which lanes play.
    Message thread. */
class SoloMuteButtons final : public juce::Component
{
public:
    SoloMuteButtons (Settings&, ArrangerTransport&);

    /** Shows the settings. A lane stored as both soloed and muted stays muted. */
    void updateButtons();

    void resized() override;

private:
    struct Pair
    {
        kx::Button solo { kx::ButtonVariant::Solo, "S" };
        kx::Button mute { kx::ButtonVariant::Mute, "M" };
    };

    void toggleSoloMute (Setting<bool> key, Setting<bool> oppositeKey);

    Settings& settings;
    ArrangerTransport& transport;
    std::array<Pair, numLanes> pairs;
};
} // namespace quarvel
