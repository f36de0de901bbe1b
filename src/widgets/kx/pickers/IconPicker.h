#pragma once

#include "widgets/kx/pickers/DropDown.h"
#include "widgets/kx/pickers/IconGrid.h"

namespace quarvel::kx
{

/** A drop-down that shows an icon with its name. It offers the whole catalogue until icons are added, and keeps its
    search text from one opening to the next. Message thread only. */
class IconPicker : public DropDown
{
public:
    OnIconChosen onChange;

    IconPicker();

    void addIcon (int icon) { filter.addIcon (icon); }

    /** Never reports. */
    void setSelectedIcon (int icon);
    int getSelectedIcon() const { return filter.getSelectedIcon(); }
    void clearSelection() { setSelectedIcon (noSelection); }

    void clearSearch() { filter.clearSearch(); }

private:
    const IconPickerStyle& getStyle() const override;
    juce::Rectangle<float> preparePopup() override { return { filter.getContentWidth(), popupMaxHeight }; }
    void popupOpened() override;
    float getPreviewWidth() const override { return getStyle().iconBoxSize + getStyle().iconGap; }
    void drawPreview (juce::Graphics&, juce::Rectangle<float>) const override;

    IconGridFilter filter;
};

} // namespace quarvel::kx
