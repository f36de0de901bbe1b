#pragma once

#include "editor/grid/view/BoxPainters.h"

#include <array>

namespace quarvel
{
class OrvAudioProcessor;

/** The clock that all flashing and pulsing on the grid follows. */
class GridAnimation
{
public:
    static constexpr int tickMs = 50;

    void tick() { ticks = (ticks + 1) % (2 * flashTicks * (riseTicks + fallTicks)); }

    bool isFlashOn() const { return ticks / flashTicks % 2 == 1; }

    /** Rises slowly from 0 and falls back fast. */
    float getPulseLevel() const;

private:
    static constexpr int flashTicks = 5, riseTicks = 10, fallTicks = 5;
    static constexpr float peakLevel = 0.75f;

    int ticks = 0;
};

using PageLook = std::array<BoxPaintArgs, padsPerPage>;

/** The boxes of the shown page with what they are playing; nothing of the mouse or the selection. Message thread. */
PageLook readPageLook (const OrvAudioProcessor&, const GridAnimation&);

/** Whether a group's stop button is lit just now. */
bool isGroupLit (const PadGridModel&, int group, const GridAnimation&);
} // namespace quarvel
