#pragma once

#include "widgets/kx/Widget.h"
#include "widgets/kx/inputs/KnobFace.h"
#include "widgets/kx/inputs/KnobRange.h"

namespace quarvel::kx
{

/** What a knob stands for, such as
    `{ .label = "Pan", .range = { -100, 100 }, .format = { .suffix = "%" }, .arc = KnobArc::fromTop }`. */
struct KnobOptions
{
    juce::String label {};
    juce::String tooltip {};
    KnobRange range {};
    int defaultValue = 0;
    KnobFormat format {};
    KnobArc arc = KnobArc::fromStart;
    int tickCount = 25;
    /** Puts a dot before the label, with which the user switches the knob on and off. */
    bool labelToggle = false;
};

/** A rotary control for a whole number. Dragging up or right raises it and a double click restores its default.
    Message thread only. */
class Knob : public Widget
{
public:
    std::function<void (int value)> onValueChange;
    /** Called after the label's dot has switched the knob. */
    std::function<void()> onActiveChange;
    /** Writes the value in place of the options' format. */
    std::function<juce::String (int value)> valueFormatter;

    explicit Knob (KnobOptions = {}, KnobVariant = KnobVariant::Default);

    void setOptions (KnobOptions);
    const KnobOptions& getOptions() const { return options; }
    void setLabelToggle (bool);

    /** A value outside the range is kept and shown; only the pointer stops at the end. */
    void setValue (int newValue, bool shouldNotify = false);
    int getValue() const { return value.value_or (0); }
    /** Empty until the knob has a value. */
    juce::String getValueText() const;

    /** An inactive knob is greyed and cannot be turned, but its label's dot still works. Does not report. */
    void setActive (bool);
    bool isActive() const { return active; }

    /** The side of the square that the knob is drawn for. */
    int getPreferredSize() const { return getFace().getPreferredSize(); }
    const KnobStyle& getStyle() const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override { dragBase.reset(); }
    void enablementChanged() override { repaint(); }

private:
    KnobFace getFace() const { return { getStyle(), getLocalBounds() }; }
    bool canTurn() const { return active && isEnabled(); }
    bool isOverSwitch (juce::Point<float>) const;
    void moveTo (int newPosition, int newValue, bool shouldNotify);

    const KnobVariant variant;
    KnobOptions options;
    std::optional<int> value;
    int position = 0;
    std::optional<int> dragBase; ///< The position at the press, while the dial is held.
    bool active = true;
};

} // namespace quarvel::kx
