#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel::kx
{

/** A turning ring that shrinks to nothing and grows back. Message thread only. */
class SpinnerWheel final : public juce::Component, private juce::Timer
{
public:
    void setTurning (bool);
    void paint (juce::Graphics&) override;

private:
    void timerCallback() override;

    float rotation = 0.0f;
    /** Runs from minus to plus one turn: its size is the length of the arc, its sign whether that is growing. */
    float sweep = -juce::MathConstants<float>::twoPi;
};

/** The busy layer: it covers its parent, takes its clicks and fades in, so that a short job does not flash.
    Add it with `addChildComponent`. Message thread only. */
class Spinner final : public juce::Component, private juce::Timer
{
public:
    Spinner();

    /** While the spinner is already up, this only replaces the texts. */
    void show (const juce::String& title, const juce::String& message = {});
    void hide();

    void setMessage (const juce::String& title, const juce::String& message);
    juce::String getMessage() const { return getDescription(); }
    float getOpacity() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void parentSizeChanged() override;

private:
    void timerCallback() override;
    void setFrame (int);

    SpinnerWheel wheel;
    int frameCount = 0;
};

} // namespace quarvel::kx
