/*
 * Lets a stop box take one group or all of them. A choice and a loaded box both end in setGroup(),
 * which stores the group in the settings and in the box.
 */
#include "box-editors/simple/StopBoxEditor.h"

#include "core/Context.h"

namespace quarvel
{
namespace
{
// Lies just below the real groups, which count from 1.
constexpr int allGroups = 0;
}

StopBoxEditor::StopBoxEditor (OrvAudioProcessor& owner) : FormEditor (owner, BoxKind::stop, "Stop Box ", { 140, 10 })
{
    for (int group = 1; group <= numGroups; ++group)
        groupCombo.addItem (juce::String (group), group);

    groupCombo.addItem ("All", allGroups);
    groupCombo.setComboBounds (70, 10, 60, 90, 3);
    groupCombo.setOnChange ([this] (int group) { setGroup (group); });
    addAndMakeVisible (groupCombo);
}

void StopBoxEditor::loadBox()
{
    const auto group = getBox().group();
    groupCombo.setSelectedId (group); // The combo reports this like a choice, so the group is remembered.

    // A group that the list lacks cannot be selected, so its number is shown as the title.
    if (groupCombo.getSelectedId() != group)
        groupCombo.setTitle (juce::String (group));
}

void StopBoxEditor::setGroup (int group)
{
    if (group != allGroups && ! isGroup (group))
        return;

    context.settings.set (setting::lastStopGroup, group);
    writeToBox ({ { boxKey::group, group } });
}

void StopBoxEditor::paintLabels (juce::Graphics& g) const
{
    const auto box = getBox();

    drawLabel (g, "GROUP:", 10, 6);
    // Pads and pages count from 0: pad 0 reads "Box No. 1".
    drawLabel (g, "Box No. " + juce::String (box.pad() + 1), 10, 40, getWidth(), 25);
    drawLabel (g, "Page No. " + juce::String (box.page() + 1), 10, 70, getWidth(), 25);
}

} // namespace quarvel
