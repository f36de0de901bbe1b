#pragma once

#include "core/beat/BeatData.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace quarvel
{
/** A beat as rows of steps, between its preview and select switches and its mute and solo switches. It paints and
    reports presses; the owner makes the changes. It lies at the editor's origin. Message thread. */
class StepGrid final : public juce::Component
{
public:
    static constexpr int noTrack = -1;

    enum class Column
    {
        preview,
        select,
        steps,
        mute,
        solo
    };

    struct Cell
    {
        int track;
        Column column;
        int step = 0; ///< in `Column::steps`
    };

    /** The beat is the owner's, who repaints after changing it. */
    explicit StepGrid (const BeatData& beatToShow) : beat (beatToShow) {}

    void setSelectedTrack (int);
    int getSelectedTrack() const { return selectedTrack; }

    /** In steps, while the preview plays. */
    void setPosition (std::optional<double>);

    int getRowsBottom() const;
    juce::Rectangle<float> getCellBounds (Cell) const;

    std::function<void (Cell, juce::int64 timeMs)> onPress;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    std::optional<Cell> cellAt (juce::Point<int>) const;
    float getCellWidth() const;
    float getCursorX() const;
    juce::Colour getSwitchColour (int track, Column) const;

    void paintGridBackground (juce::Graphics&) const;
    void paintSteps (juce::Graphics&, int track) const;
    void paintSwitches (juce::Graphics&) const;
    void paintCursor (juce::Graphics&) const;

    const BeatData& beat;
    int selectedTrack = noTrack, previewedTrack = noTrack;
    std::optional<double> position;
};
} // namespace quarvel
