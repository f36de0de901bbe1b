/*
 * Folds controller events into one bit per held pad and top button, and notes the edited pad and
 * page-button presses. A down event sets its bit and the up event clears it, while a page button
 * or a changed control code lets go of every pad.
 */
#include "editor/grid/input/HeldControls.h"

#include "core/settings/Settings.h"

namespace quarvel
{
void HeldControls::handle (const LaunchpadEvent& event) noexcept
{
    switch (event.type)
    {
        case LaunchpadEvent::padDown:
        case LaunchpadEvent::padUp:
            setBit (pads, event.index, event.type == LaunchpadEvent::padDown);
            // A release counts as a touch too. With the box editor closed, either event forgets
            // the pad.
            editedPad = settings.get (setting::boxEdited) ? event.index : noPad;
            break;

        case LaunchpadEvent::topButtonDown:
        case LaunchpadEvent::topButtonUp:
            setBit (topButtons, event.index, event.type == LaunchpadEvent::topButtonDown);
            break;

        case LaunchpadEvent::sideButtonDown:
            pads = 0;
            editedPad = noPad;
            pageButtonPressed = true;
            break;

        case LaunchpadEvent::controlCode:
            // Stores and compares in one step; a repeat of the same code leaves the held pads
            // alone.
            if (lastControlCode.exchange (event.index) != event.index)
                pads = 0;

            break;

        case LaunchpadEvent::none:
        case LaunchpadEvent::sideButtonUp:
        case LaunchpadEvent::reinitialise:
        case LaunchpadEvent::refreshLeds: break;
    }
}

void HeldControls::setBit (Bits& bits, int index, bool isSet) noexcept
{
    // Shifting a 64-bit value by a negative amount, or by 64 or more, is undefined.
    if (! isPad (index))
        return;

    if (const auto bit = std::uint64_t { 1 } << index; isSet)
        bits |= bit;
    else
        bits &= ~bit;
}
} // namespace quarvel
