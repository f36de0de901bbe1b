#pragma once

#include "widgets/kx/inputs/SearchRow.h"
#include "widgets/kx/lists/List.h"

namespace quarvel::kx
{

/** A list under a search row, showing the items that contain the typed text in any case. Message thread only. */
class ListFilter final : public Widget
{
public:
    OnItemChosen onChange;

    ListFilter();

    void addItem (const juce::String& text, int id);

    /** Never reports; the selection outlasts a search that hides it. */
    void setSelectedId (int id) { list.setSelectedId (id, false); }
    int getSelectedId() const { return list.getSelectedId(); }
    juce::String getSelectedText() const;

    void clearSearch() { searchRow.clear(); }
    void focusSearch() { searchRow.grabFocus(); }
    void scrollToSelected() { list.scrollToSelected(); }

    /** The size at which the search row and every matching item show in full. */
    float getContentWidth() const;
    float getContentHeight() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Entry
    {
        juce::String text;
        int id;
    };

    static const ListFilterStyle& getStyle() { return activeTheme().listFilterStyles[ListFilterVariant::Default]; }
    static SearchRow::Look getSearchLook();

    void filterItems();
    void showIfMatching (const Entry&);

    std::vector<Entry> allItems;
    SearchRow searchRow { "Search...", getSearchLook };
    ListScrollable list { ListScrollableVariant::EmbeddedMenu };
};

} // namespace quarvel::kx
