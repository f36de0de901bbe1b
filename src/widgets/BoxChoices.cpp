#include "widgets/BoxChoices.h"

#include "core/Palette.h"
#include "widgets/kx/pickers/ColorPicker.h"
#include "widgets/kx/pickers/IconPicker.h"

namespace quarvel
{
namespace
{
// Catalogue indexes never move, so the last picture is offered out of turn, at the end of the percussion.
constexpr int lastPercussion = 125;
} // namespace

void addBoxColours (kx::ColorPicker& picker)
{
    for (const auto index : boxColours)
        picker.addColour (index, juce::Colour (paletteColour (index).argb), paletteColour (index).name);
}

void addBoxIcons (kx::IconPicker& picker)
{
    picker.addIcon (icon::blank);

    for (auto index = icon::firstPicture; index < icon::lastPicture; ++index)
    {
        picker.addIcon (index);
        if (index == lastPercussion)
            picker.addIcon (icon::lastPicture);
    }
}

} // namespace quarvel
