#pragma once

#include "widgets/kx/lists/ListFilter.h"
#include "widgets/kx/pickers/DropDown.h"

namespace quarvel::kx
{

/** A drop-down list of texts with ids. Message thread only. */
class Select : public DropDown
{
public:
    /** Called for every choice, even of the item that was selected already. */
    OnItemChosen onChange;

    Select();

    void addItem (const juce::String& text, int id) { list.addItem (text, id); }
    /** Removes the items and the selection. */
    void clear();
    int getNumItems() const { return list.getNumItems(); }

    /** An id that no item has shows an empty caption and is not reported. */
    void setSelectedId (int id, bool shouldNotify = false);
    int getSelectedId() const { return list.getSelectedId(); }
    void clearSelection() { setSelectedId (noSelection); }

private:
    const DropDownStyle& getStyle() const override;
    juce::Rectangle<float> preparePopup() override;
    void popupOpened() override { list.scrollToSelected(); }

    ListScrollable list { ListScrollableVariant::Menu };
};

/** A drop-down list that the user narrows by typing. Message thread only. */
class SearchableSelect : public DropDown
{
public:
    OnItemChosen onChange;

    SearchableSelect();

    void addItem (const juce::String& text, int id) { filter.addItem (text, id); }

    /** Never reports. An id that no item has shows an empty caption. */
    void setSelectedId (int id);
    int getSelectedId() const { return filter.getSelectedId(); }
    void clearSelection() { setSelectedId (noSelection); }

private:
    const DropDownStyle& getStyle() const override;
    juce::Rectangle<float> preparePopup() override;
    void popupOpened() override;

    ListFilter filter;
};

} // namespace quarvel::kx
