#pragma once

#include "core/model/Box.h"

#include <array>
#include <memory>

namespace quarvel
{
struct BeatData;

/** What a pad press and the pad's LED need to know about one box. The audio thread reads it in place. */
struct PadInfo
{
    static PadInfo fromBox (const Box&);

    BoxKind kind = BoxKind::empty;
    int id = 0;
    int color = 0; ///< a position in the controller palette
    int group = 0; ///< 0 for none, or for a stop box every group: test it with `isGroup`
    int note = 0;
    int bpm = 0; ///< 0 when the box has none
    int lengthBars = 0;
    bool error = false;
    bool hasFile = false;
    bool loops = true;
    bool stopsOnRelease = false;
    bool followsVelocity = true;
    std::vector<int> choke;
    std::shared_ptr<const BeatData> beat; ///< beat boxes only
};

/** All boxes as they were after one edit. */
struct PadSnapshot
{
    /** An id or position that names no box gives an empty pad. */
    const PadInfo& box (int id) const noexcept { return pads[static_cast<size_t> (isBoxId (id) ? id : 0)]; }
    const PadInfo& at (int page, int pad) const noexcept { return box (isPad (pad) ? boxIdAt (page, pad) : 0); }

    std::array<PadInfo, numBoxes + 1> pads; ///< by box id
    std::uint64_t revision = 0;             ///< differs between any two snapshots of one model
};

} // namespace quarvel
