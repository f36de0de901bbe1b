/*
 * Converts in two stages: the box records change at once, then the audio that needs it goes
 * through the loader behind the spinner. Both ways out run the same closing step, which announces
 * the end, calls back and then names the refused boxes.
 */
#include "box-editors/LoopConverter.h"

#include "box-editors/BoxRecords.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{

LoopConverter::LoopConverter (OrvAudioProcessor& owner) : processor (owner), tools (owner.sampleLoader) {}

void LoopConverter::convert (const std::vector<int>& boxIds, std::function<void()> onDone)
{
    juce::StringArray refused;
    const auto toReload = convertToLoops (processor, boxIds, refused);

    // Holds its own copies of the callback and the refusals, because a reload may end after this
    // method has returned.
    const auto finish = [this, onDone = std::move (onDone), refused]
    {
        processor.context.modalEvents.publish (ModalTypes::ConversionDone);

        if (onDone != nullptr)
            onDone();

        if (! refused.isEmpty())
            processor.showAlert ("Not Converted to a Loop", (refused.size() == 1 ? "This box stays a sample box.\n\n"
                                                                                 : "These boxes stay sample boxes.\n\n")
                                                                + refused.joinIntoString ("\n"));
    };

    if (toReload.empty())
        return finish();

    processor.showSpinner ("Converting...");
    tools.reloadBoxes (toReload,
                       [this, finish]
                       {
                           processor.hideSpinnerOnly();
                           finish();
                       });
}

} // namespace quarvel
