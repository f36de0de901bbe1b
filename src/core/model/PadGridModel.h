#pragma once

#include "core/events/EventEmitter.h"
#include "core/model/Box.h"

#include <array>
#include <atomic>

namespace quarvel
{
class BoxModel;
class Settings;

/** What the grid draws for one pad. A field that does not apply to the kind keeps its default. */
struct BoxView
{
    static BoxView fromBox (const Box&);

    bool operator== (const BoxView&) const = default;

    BoxKind kind = BoxKind::empty; ///< a program box shows as empty
    juce::String name;
    int color = 0;
    int group = 0;
    int icon = 0;
    bool iconPresent = false; ///< note boxes: the icon stands in for the name
    int preset = 0;
    int no = 0;
    int out = 0;
    int bpm = 0;
    bool loop = true;
    bool warning = false;
    bool flashing = false;
    bool pulsing = false;
    bool active = false;
    bool error = false;
};

enum class GroupState
{
    idle,
    playing,
    ending
};

/** The shown page as the grid draws it. The views follow the box model and "pageNo" on the message thread; what
    plays is written by the audio thread into atomics, which the grid polls. */
class PadGridModel
{
public:
    PadGridModel (BoxModel&, Settings&);

    const BoxView& getBoxView (int pad) const { return boxViews[static_cast<size_t> (pad)]; }

    /** A palette position: the shown page's button is lit, the others are off. Any thread. */
    int getPageButtonColor (int page) const;

    /** The name of the MIDI note that a pad of the controller sends, such as "A5". */
    static juce::String getPadNoteName (int pad);

    /** Published after a view or the page has changed. */
    EventEmitter<> changes;

    // One bit for each pad of the shown page. A box flashes while it waits and pulses while it plays.
    std::atomic<std::uint64_t> flashFlags { 0 };
    std::atomic<std::uint64_t> pulseFlags { 0 };

    bool isFlashing (int pad) const noexcept { return (flashFlags >> pad & 1) != 0; }
    bool isPulsing (int pad) const noexcept { return (pulseFlags >> pad & 1) != 0; }

    /** By group, from 0. */
    std::array<std::atomic<GroupState>, numGroups> groupStates {};

private:
    void updatePage();

    const BoxModel& model;
    const Settings& settings;
    std::array<BoxView, padsPerPage> boxViews;
    int shownPage = 0;
    Subscription modelSubscription, pageSubscription;
};

} // namespace quarvel
