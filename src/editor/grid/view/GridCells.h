#pragma once

#include "editor/grid/view/BoxPainters.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
/** One square of the grid. It shows the state it was last given, repaints only when that changes, and leaves the
    mouse to the grid. Message thread. */
template <typename State>
class GridCell : public juce::Component
{
public:
    GridCell()
    {
        setOpaque (true);
        setInterceptsMouseClicks (false, false);
    }

    const State& getState() const { return state; }

    void setState (const State& newState)
    {
        if (std::exchange (state, newState) != newState)
            repaint();
    }

private:
    State state {};
};

/** A pad. It has no box to show while that is being dragged. */
class LaunchpadMediaBox : public GridCell<std::optional<BoxPaintArgs>>
{
public:
    void paint (juce::Graphics&) override;
};

struct TopButtonState
{
    bool operator== (const TopButtonState&) const = default;

    int group = 1;
    bool lit = false;
    bool held = false;
};

/** The button above a column, which stops that column's group. */
class LaunchpadTopButton : public GridCell<TopButtonState>
{
public:
    void paint (juce::Graphics&) override;
};

struct PageButtonState
{
    bool operator== (const PageButtonState&) const = default;

    int page = 0;
    bool isCurrentPage = false;
    int colour = 0; ///< The position in the controller palette that the button is lit in.
};

/** The button beside a row, which shows that row's page. */
class LaunchpadPageBox : public GridCell<PageButtonState>
{
public:
    void paint (juce::Graphics&) override;
};
} // namespace quarvel
