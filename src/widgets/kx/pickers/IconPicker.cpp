/*
 * Shows the chosen icon and its name in a closed drop-down whose popup is a searchable icon grid.
 * The filter holds the selection. A choice made in the popup runs through the filter's callback,
 * which updates the caption, closes the popup and reports to the owner last; a selection set from
 * code only updates the filter and the caption.
 */
#include "widgets/kx/pickers/IconPicker.h"

#include "assets/IconSet.h"
#include "themes/KxGraphics.h"

namespace quarvel::kx
{
namespace
{
constexpr float iconShareOfBox = 0.8f;
} // namespace

// Members are constructed after the base, so the DropDown constructor may keep this reference but
// must not use the object behind it.
IconPicker::IconPicker() : DropDown (filter)
{
    popupMaxHeight = getStyle().popupHeight;

    filter.onChange = [this] (int icon, const juce::Path& path, const juce::String& name)
    {
        setSelectedIcon (icon);
        closePopup();
        notify (onChange, icon, path, name);
    };
}

void IconPicker::setSelectedIcon (int icon)
{
    filter.setSelectedIcon (icon);
    setText (getIconName (icon));
    repaint();
}

const IconPickerStyle& IconPicker::getStyle() const
{
    return activeTheme().iconPickerStyles[IconPickerVariant::Default][getDropDownState()];
}

void IconPicker::popupOpened()
{
    filter.scrollToSelected();
    filter.focusSearch();
}

void IconPicker::drawPreview (juce::Graphics& g, juce::Rectangle<float> area) const
{
    if (getSelectedIcon() == noSelection)
        return;

    const auto& style = getStyle();
    // Centred in height, then moved to the left edge of the area.
    const auto box = area.withSizeKeepingCentre (style.iconBoxSize, style.iconBoxSize).withX (area.getX());
    KxGraphics::fillAndOutlinePath (g, juce::Colours::transparentBlack, style.iconBoxBorderColour, box,
                                    style.iconBoxBorderWidth, style.iconBoxCornerRadius);

    // A box of 30 gives an icon of 24, with 3 left free on each side.
    const auto size = iconShareOfBox * style.iconBoxSize;
    g.setColour (style.textColour);
    IconSet::drawIcon (g, getSelectedIcon(), box.withSizeKeepingCentre (size, size));
}

} // namespace quarvel::kx
