/*
 * Stacks buttons in a column and keeps one selected by id, either bare or inside a scrolling pane.
 * The selection is stored as an id and looked up among the items when needed, so it survives
 * clearing and refilling the list. A click goes through List::setSelectedId, which updates the
 * highlights and then reports; ListScrollable passes that report on. The wrapper also has to tell
 * its pane the new content height whenever items change.
 */
#include "widgets/kx/lists/List.h"

#include "widgets/kx/Panel.h"

namespace quarvel::kx
{

void List::addItem (const juce::String& text, int id)
{
    auto button = std::make_unique<Button> (getStyle().itemButtonVariant, text);
    if (getStyle().checkSelected)
        button->setToggleIcons (icon::checkSmall, icon::blank);

    // Checked before the item is stored, so that only the first of several items with the selected
    // id lights up.
    button->setSelected (id == selectedId && id != noSelection && getSelectedItem() == nullptr);
    // The click carries the id, not the button: clicking a later duplicate selects and reports the
    // first item with that id.
    button->onClick = [this, id] { setSelectedId (id, true); };
    addAndMakeVisible (*button);

    items.push_back ({ id, std::move (button) });
    // Rows above do not depend on the ones below, so only the new one needs placing.
    layoutItem (items.size() - 1);
}

void List::clear()
{
    items.clear();
}

void List::setSelectedId (int id, bool shouldNotify)
{
    selectedId = id;
    const auto* chosen = getSelectedItem();

    // With no match, chosen is null and every button is deselected.
    for (auto& item : items)
        item.button->setSelected (item.button.get() == chosen);

    if (shouldNotify && chosen != nullptr)
        notify (onChange, id, chosen->getText());
}

const Button* List::getSelectedItem() const
{
    const auto found = std::ranges::find (items, selectedId, &Item::id);
    return found != items.end() ? found->button.get() : nullptr;
}

float List::getContentWidth() const
{
    auto widest = 0.0f;
    for (const auto& item : items)
        widest = std::max (widest, item.button->getContentWidth());

    return widest + 2.0f * getStyle().padding;
}

float List::getContentHeight() const
{
    return static_cast<float> (items.size()) * getRowHeight() + 2.0f * getStyle().padding;
}

void List::paint (juce::Graphics& g)
{
    Widget::paint (g);
    if (getStyle().showPanel)
        Panel::draw (g, PanelVariant::Default, getLocalBounds());
}

void List::resized()
{
    for (size_t index = 0; index < items.size(); ++index)
        layoutItem (index);
}

float List::getRowHeight() const
{
    const auto& row = activeTheme().buttonStyles[getStyle().itemButtonVariant][ButtonState::normal];
    return row.height + 2.0f * row.marginY;
}

void List::layoutItem (size_t index)
{
    const auto padding = getStyle().padding;
    const auto topOf = [&] (size_t row)
    { return static_cast<int> (padding + static_cast<float> (row) * getRowHeight()); };
    const auto column = getLocalBounds().reduced (static_cast<int> (padding), 0);

    // The height is the distance between two truncated tops, so fractional rows leave no gaps.
    // With a padding of 4 and rows of 20.5, the tops are 4, 24, 45 and 65 and the heights 20, 21
    // and 20.
    items[index].button->setBounds (column.withY (topOf (index)).withHeight (topOf (index + 1) - topOf (index)));
}

// The list and the pane are initialised from the style that variant selects, so variant must stay
// declared before them.
ListScrollable::ListScrollable (ListScrollableVariant variantToUse) : variant (variantToUse)
{
    addAndMakeVisible (pane);
    list.onChange = [this] (int id, const juce::String& text) { notify (onChange, id, text); };
}

void ListScrollable::addItem (const juce::String& text, int id)
{
    list.addItem (text, id);
    pane.setContentHeight (list.getContentHeight());
}

void ListScrollable::clear()
{
    list.clear();
    pane.setContentHeight (list.getContentHeight());
}

void ListScrollable::setSelectedId (int id, bool shouldNotify)
{
    // The list is kept silent so that the report below goes out once, after the scrolling.
    list.setSelectedId (id, false);
    scrollToSelected();

    if (shouldNotify && list.getSelectedItem() != nullptr)
        notify (onChange, id, getSelectedText());
}

juce::String ListScrollable::getSelectedText() const
{
    const auto* item = list.getSelectedItem();
    return item != nullptr ? item->getText() : juce::String();
}

void ListScrollable::scrollToSelected()
{
    const auto* item = list.getSelectedItem();
    // The target is the item's bottom edge in the list's coordinates, or the top of the list when
    // nothing is selected.
    pane.centreOn (item != nullptr ? static_cast<float> (item->getBottom()) : 0.0f);
}

float ListScrollable::getContentWidth() const
{
    return list.getContentWidth() + pane.getScrollbarAllowance() + 2.0f * getStyle().padding;
}

float ListScrollable::getContentHeight() const
{
    return list.getContentHeight() + 2.0f * getStyle().padding;
}

void ListScrollable::paint (juce::Graphics& g)
{
    Widget::paint (g);
    if (getStyle().showPanel)
        Panel::draw (g, getStyle().panelVariant, getLocalBounds());
}

void ListScrollable::resized()
{
    pane.setBounds (getLocalBounds().reduced (juce::roundToInt (getStyle().padding)));
    // The centring depends on the pane's size, so it is repeated after each resize.
    scrollToSelected();
}

} // namespace quarvel::kx
