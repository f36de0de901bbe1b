/*
 * Each drop-down here joins the shared combo behaviour to its own popup member, registers that
 * popup in its constructor, and places the header before it sizes the popup.
 */
#include "widgets/my/combos/MyCombos.h"

namespace quarvel
{
MyCombo::MyCombo (const ComboTheme& theme) : MyComboBase (theme.header), popup (theme.list)
{
    setPopup (popup, popup);
}

void MyCombo::setComboBounds (int x, int y, int w)
{
    placeHeader (x, y, w, w);
    popup.setGridWidth (w);
}

MyGridCombo::MyGridCombo (const ComboGridTheme& theme) : MyComboBase (theme.header), popup (theme.grid)
{
    setPopup (popup, popup);
}

void MyGridCombo::setComboBounds (int x, int y, int w, int popupWidth, int columns)
{
    placeHeader (x, y, w, popupWidth);
    popup.setColumns (columns, popupWidth);
}

MyScrollableCombo::MyScrollableCombo (const ScrollableComboTheme& theme)
    : MyComboBase (theme.header), popup (theme.list)
{
    constexpr int defaultPopupHeight = 100;

    captionJustification = juce::Justification::centred;
    setPopup (popup, popup.list);
    setComboBounds (0, 0, 0, defaultPopupHeight);
}

void MyScrollableCombo::setComboBounds (int x, int y, int w, int popupHeight)
{
    placeHeader (x, y, w, w);
    popup.setSize (w, popupHeight);
}

// The popup hangs one header height below the combo's top. For a header at y 200, 20 high, with a
// popup of 100, `above` puts the popup at 120 to 220, ending level with the header; `centred` puts
// it at 170 to 270.
int MyScrollableCombo::getPopupRise() const
{
    if (popupDirection == PopupDirection::above)
        return popup.getHeight();

    return popupDirection == PopupDirection::centred ? popup.getHeight() / 2 : 0;
}
} // namespace quarvel
