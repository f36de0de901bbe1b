#pragma once

#include "media-explorer/library/MediaExplorerFilterState.h"
#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/inputs/TextField.h"
#include "widgets/kx/pickers/Select.h"

namespace quarvel
{
/** The search field over the file list, and behind a toggle the filters for tempo, key and type. Message thread. */
class MediaExplorerFilter : public juce::Component
{
public:
    MediaExplorerFilter();

    std::function<void (const MediaExplorerFilterState&)> onFilterChanged = [] (auto&) {};
    /** The detail row was shown or hidden, so the bar needs another height. */
    std::function<void()> onLayoutChanged = [] {};

    const MediaExplorerFilterState& getState() const { return state; }
    bool areDetailsShown() const { return filtersButton.isSelected(); }

    /** A busy bar clears its top row for the panel's progress bar. */
    void setBusy (bool);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void initTopRow();
    void initBpmField (kx::TextField&, const char* placeholder, const char* tooltip, int& bound);
    void initTypeButton (kx::Button&, bool& criterion, bool& opposite);
    void initKeySelect();
    void clear();
    void notifyChanged();
    void updateControls();

    MediaExplorerFilterState state;
    bool busy = false;

    kx::Button filtersButton { kx::ButtonVariant::ToolbarIcon, {}, icon::filtersOn };
    kx::TextField searchField;
    kx::Button clearButton { kx::ButtonVariant::FlatText, "Clear Filters" };
    kx::TextField bpmMinField, bpmMaxField;
    kx::Select keySelect;
    kx::Button loopButton { kx::ButtonVariant::SmallToggle, "Loop" };
    kx::Button oneShotButton { kx::ButtonVariant::SmallToggle, "One-shot" };
};
} // namespace quarvel
