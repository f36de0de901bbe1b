#pragma once

#include "core/arrangement/ResolvedTimeline.h"
#include "widgets/kx/Panel.h"
#include "widgets/kx/inputs/Knob.h"

namespace quarvel
{
class Context;

/** The pop-up that edits the velocity and the time shift of one sample clip while its knobs turn. Message thread. */
class EditSampleContent final : public kx::Panel
{
public:
    explicit EditSampleContent (Context&);

    void load (const TimelineSlot& sampleClip);

    void resized() override;

private:
    Context& context;
    int bar = 0, lane = 0;

    kx::Knob velocityKnob, shiftKnob;
};
} // namespace quarvel
