#pragma once

#include "widgets/my/combos/MyComboBase.h"
#include "widgets/my/lists/MyScrollables.h"

namespace quarvel
{
/** Chooses among entries of the controller palette; its ids are palette positions. */
class MyColourPicker : public MyComboBase
{
public:
    explicit MyColourPicker (const ColourPickerTheme&);

    void setPickerBounds (int x, int y, int popupWidth, int columns);
    void addColour (int paletteIndex);
    void setSelectedId (int paletteIndex, bool notify) { choose (paletteIndex, notify); }

    MyColourGrid popup;

private:
    void paintChoice (juce::Graphics&, juce::Rectangle<int> headerArea) const override;

    const int headerWidth;
};

/** Chooses among icons of the catalogue; its ids are catalogue indexes. */
class MyIconPicker : public MyComboBase
{
public:
    explicit MyIconPicker (const IconPickerTheme&);

    void setPickerBounds (int x, int y, int popupWidth, int columns);
    void addIcon (int iconIndex) { popup.addItem ({}, iconIndex); }
    void setSelectedIcon (int iconIndex, bool notify) { choose (iconIndex, notify); }

    MyScrollableIconGrid popup;

private:
    void popupOpened() override { popup.scrollToSelected(); }
    void paintChoice (juce::Graphics&, juce::Rectangle<int> headerArea) const override;

    const int headerWidth;
};
} // namespace quarvel
