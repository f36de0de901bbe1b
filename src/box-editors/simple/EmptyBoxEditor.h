#pragma once

#include "box-editors/KindEditor.h"

namespace quarvel
{
namespace kx
{
class Button;
}

/** Asks what an empty box should become. It changes nothing itself. Message thread. */
class EmptyBoxEditor final : public KindEditor
{
public:
    std::function<void (BoxKind)> onChoice;

    explicit EmptyBoxEditor (OrvAudioProcessor&);
    ~EmptyBoxEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void loadBox() override { resized(); }

    juce::OwnedArray<kx::Button> buttons;
};

} // namespace quarvel
