/*
 * Keeps the full set of items apart from the list that shows them: additions and every search go
 * through one matching test, which copies an entry into the list only if it contains the typed
 * text. A search empties the list and refills it from the full set, in the order of adding.
 * Choices made in the list are passed on to the owner's callback.
 */
#include "widgets/kx/lists/ListFilter.h"

#include "widgets/kx/Panel.h"

namespace quarvel::kx
{

ListFilter::ListFilter()
{
    searchRow.onSearch = [this] (const juce::String&) { filterItems(); };
    list.onChange = [this] (int id, const juce::String& text) { notify (onChange, id, text); };

    addAndMakeVisible (searchRow);
    addAndMakeVisible (list);
}

void ListFilter::addItem (const juce::String& text, int id)
{
    showIfMatching (allItems.emplace_back (Entry { text, id }));
}

juce::String ListFilter::getSelectedText() const
{
    // Looks through all items rather than the shown ones, so the text is found even while a search
    // hides it. With duplicate ids the first added wins.
    const auto found = std::ranges::find (allItems, getSelectedId(), &Entry::id);
    return found != allItems.end() ? found->text : juce::String();
}

float ListFilter::getContentWidth() const
{
    return list.getContentWidth() + 2.0f * getStyle().padding;
}

float ListFilter::getContentHeight() const
{
    // Rounds the gap and each padding separately to agree with resized(): a padding of 4.4 takes 4
    // + 4 = 8 pixels, not 9.
    return list.getContentHeight() + static_cast<float> (searchRow.getPreferredHeight())
           + std::round (getStyle().searchGap) + 2.0f * std::round (getStyle().padding);
}

void ListFilter::paint (juce::Graphics& g)
{
    Widget::paint (g);
    Panel::draw (g, getStyle().panelVariant, getLocalBounds());
}

void ListFilter::resized()
{
    auto area = getLocalBounds().reduced (juce::roundToInt (getStyle().padding));
    searchRow.setBounds (area.removeFromTop (searchRow.getPreferredHeight()));
    list.setBounds (area.withTrimmedTop (juce::roundToInt (getStyle().searchGap)));
}

SearchRow::Look ListFilter::getSearchLook()
{
    return { getStyle().searchFieldColour, getStyle().searchIconColour, getStyle().searchIconInset };
}

void ListFilter::filterItems()
{
    list.clear();
    for (const auto& entry : allItems)
        showIfMatching (entry);

    list.scrollToSelected();
}

void ListFilter::showIfMatching (const Entry& entry)
{
    if (entry.text.toLowerCase().contains (searchRow.getText().toLowerCase()))
        list.addItem (entry.text, entry.id);
}

} // namespace quarvel::kx
