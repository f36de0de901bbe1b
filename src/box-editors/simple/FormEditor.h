#pragma once

#include "box-editors/KindEditor.h"
#include "widgets/my/MyButtons.h"
#include "widgets/my/MyLookAndFeel.h"

namespace quarvel
{

/** What the editors with only a few labelled fields share: their look and the export button. Message thread. */
class FormEditor : public KindEditor
{
public:
    void paint (juce::Graphics&) override;

protected:
    /** The title stands in the middle of the editor. */
    FormEditor (OrvAudioProcessor&, BoxKind, const juce::String& title, juce::Point<int> exportButtonPosition);

    /** Called with the labels' font and colour set. */
    virtual void paintLabels (juce::Graphics&) const = 0;
    static void drawLabel (juce::Graphics&, const juce::String&, int x, int y, int width = 60, int height = 30);

    /** The field must be a member of the subclass, so that it goes before the look-and-feel that it gets here. */
    void addTextField (juce::TextEditor&, int x, int y, int width);

private:
    MyLookAndFeel fieldLook;
    MyIconButton exportButton;
};

} // namespace quarvel
