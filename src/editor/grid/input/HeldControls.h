#pragma once

#include "core/events/LaunchpadEvent.h"
#include "core/model/BoxIds.h"

#include <atomic>

namespace quarvel
{
class Settings;

/** Which pads and buttons are down, on the controller or under the mouse. The audio thread feeds it and the message
    thread reads it; neither waits. */
class HeldControls
{
public:
    explicit HeldControls (const Settings& instanceSettings) : settings (instanceSettings) {}

    void handle (const LaunchpadEvent&) noexcept;

    bool isPadHeld (int pad) const noexcept { return (pads >> pad & 1) != 0; }
    bool isTopButtonHeld (int column) const noexcept { return (topButtons >> column & 1) != 0; }

    /** The pad that was last touched while the box editor is open. */
    bool isEditedPad (int pad) const noexcept { return editedPad == pad; }
    void forgetEditedPad() noexcept { editedPad = noPad; }

    /** True once after a page button was pressed. */
    bool takePageButtonPress() noexcept { return pageButtonPressed.exchange (false); }

    /** For when the releases may never come. */
    void releaseAll() noexcept { pads = topButtons = 0; }

private:
    using Bits = std::atomic<std::uint64_t>;
    static constexpr int noPad = -1;

    static void setBit (Bits&, int index, bool isSet) noexcept;

    const Settings& settings;
    Bits pads { 0 }, topButtons { 0 };
    std::atomic<int> editedPad { noPad }, lastControlCode { 0 };
    std::atomic<bool> pageButtonPressed { false };
};
} // namespace quarvel
