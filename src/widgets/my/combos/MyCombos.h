#pragma once

#include "widgets/my/combos/MyComboBase.h"
#include "widgets/my/lists/MyScrollables.h"

namespace quarvel
{
/** A drop-down for a few items. */
class MyCombo : public MyComboBase
{
public:
    explicit MyCombo (const ComboTheme&);

    void setComboBounds (int x, int y, int w);
    void addItem (const juce::String& text, int id) { popup.addItem (text, id); }
    void setSelectedId (int id, bool notify) { choose (id, notify); }

    MyList popup;
};

/** A drop-down whose items, mostly numbers, stand in columns. */
class MyGridCombo : public MyComboBase
{
public:
    explicit MyGridCombo (const ComboGridTheme&);

    void setComboBounds (int x, int y, int w, int popupWidth, int columns);
    void addItem (const juce::String& text, int id) { popup.addItem (text, id); }

    /** Always calls the change callback. */
    void setSelectedId (int id) { choose (id, true); }

    MyGridList popup;
};

/** A drop-down for a long list. */
class MyScrollableCombo : public MyComboBase
{
public:
    enum class PopupDirection
    {
        above,
        centred,
        below
    };

    explicit MyScrollableCombo (const ScrollableComboTheme&);

    void setComboBounds (int x, int y, int w, int popupHeight);
    void addItem (const juce::String& text, int id) { popup.addItem (text, id); }
    void setSelectedId (int id, bool notify) { choose (id, notify); }

    /** Removes the items. The caption stays until the next selection or `updateText`. */
    void clear() { popup.clear(); }

    using MyComboBase::isDisabled;
    using MyComboBase::setDisabled;
    using MyComboBase::updateText;

    MyScrollableList popup;
    PopupDirection popupDirection = PopupDirection::below;

private:
    void selectInPopup (int id) override { popup.scrollToId (id); }
    int getPopupRise() const override;
};
} // namespace quarvel
