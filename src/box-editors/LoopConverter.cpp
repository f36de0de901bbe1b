#include "box-editors/LoopConverter.h"

#include "box-editors/BoxRecords.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{

LoopConverter::LoopConverter (OrvAudioProcessor& owner) : processor (owner), tools (owner.sampleLoader) {}

void LoopConverter::convert (const std::vector<int>& boxIds, std::function<void()> onDone)
{
    const auto finish = [this, onDone = std::move (onDone)]
    {
        processor.context.modalEvents.publish (ModalTypes::ConversionDone);

        if (onDone != nullptr)
            onDone();
    };

    const auto toReload = convertToLoops (processor, boxIds);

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
