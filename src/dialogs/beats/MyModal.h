#pragma once

#include "widgets/my/MyButtons.h"

namespace quarvel
{
/** A framed box with a title and a row of buttons, centred on a backdrop that swallows every other click.
    Message thread. */
class MyModal : public juce::Component
{
public:
    virtual void show();
    virtual void hide() { setVisible (false); }
    virtual void closeClicked() { hide(); }
    virtual void okClicked() {}

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    /** Without an `okText` there is only the Close button. */
    MyModal (const juce::String& title, int boxWidth, int boxHeight, const juce::String& okText = {});

    /** Paints under the children of `box`, in its coordinates. */
    virtual void paintBox (juce::Graphics&) {}

    /** The parent of a modal's own controls. */
    juce::Component box;
    MyButton okButton;

private:
    MyButton closeButton;
};
} // namespace quarvel
