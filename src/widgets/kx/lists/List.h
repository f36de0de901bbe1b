#pragma once

#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/lists/ScrollPane.h"

namespace quarvel::kx
{

/** Reports the item that was chosen. */
using OnItemChosen = std::function<void (int id, const juce::String& text)>;

/** A column of buttons of which one may be selected, by id. Message thread only. */
class List final : public Widget
{
public:
    OnItemChosen onChange;

    explicit List (ListVariant variantToUse) : variant (variantToUse) {}

    void addItem (const juce::String& text, int id);
    /** Removes the items. The selected id stays, and holds for an item that is added with it later. */
    void clear();
    int getNumItems() const { return static_cast<int> (items.size()); }

    /** An id that no item has highlights nothing and is not reported. */
    void setSelectedId (int id, bool shouldNotify);
    int getSelectedId() const { return selectedId; }
    /** The first item with the selected id, or null. */
    const Button* getSelectedItem() const;

    float getContentWidth() const;
    float getContentHeight() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Item
    {
        int id;
        std::unique_ptr<Button> button;
    };

    const ListStyle& getStyle() const { return activeTheme().listStyles[variant]; }
    float getRowHeight() const;
    void layoutItem (size_t index);

    const ListVariant variant;
    std::vector<Item> items;
    int selectedId = noSelection;
};

/** A list on a panel that scrolls when it is too long. Message thread only. */
class ListScrollable final : public Widget
{
public:
    OnItemChosen onChange;

    explicit ListScrollable (ListScrollableVariant = ListScrollableVariant::Default);

    void addItem (const juce::String& text, int id);
    void clear();
    int getNumItems() const { return list.getNumItems(); }

    /** Selects an item and scrolls to it. */
    void setSelectedId (int id, bool shouldNotify);
    int getSelectedId() const { return list.getSelectedId(); }
    /** Empty when no item has the selected id. */
    juce::String getSelectedText() const;

    void scrollToSelected();
    float getScrollOffset() const { return pane.getScrollOffset(); }

    /** The size at which every item shows in full. */
    float getContentWidth() const;
    float getContentHeight() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const ListScrollableStyle& getStyle() const { return activeTheme().listScrollableStyles[variant]; }

    const ListScrollableVariant variant;
    List list { getStyle().listVariant };
    ScrollPane pane { list, getStyle().scrollbarGap };
};

} // namespace quarvel::kx
