#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
/** A rounded panel whose title, if it has one, sits in a notch of its top border. Message thread only. */
class MyPanel : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    juce::Colour titleColour { 0xFFFFFFFF };
    float titleHeight = 13.0f;
    int titleX = 0;
    juce::Colour strokeColour { 0xFFFFFFFF };
    float strokeWidth = 0.0f;
    float cornerRadius = 6.0f;
    juce::Colour fillColour { 0xFF222121 };
    juce::String title;
    bool hasTitle = false;
};
} // namespace quarvel
