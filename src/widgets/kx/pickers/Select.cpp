/*
 * Implements two drop-downs over texts with ids, one plain and one with a search field. The list
 * holds the selection while the base shows the caption, so a change of selection must also set the
 * text. A user's choice runs through the list's callback, which sets the caption, closes the popup
 * and notifies the owner last.
 */
#include "widgets/kx/pickers/Select.h"

namespace quarvel::kx
{
namespace
{
constexpr float searchablePopupHeight = 200.0f;
constexpr int captionGaps = 2;

/** A select's popup is never narrower than the select. */
template <typename Popup>
juce::Rectangle<float> wantedSize (const Popup& popup, const juce::Component& select)
{
    // A select 150 wide asks for 150 if its content needs 90, and for 220 if its content needs
    // 220.
    return { std::max (popup.getContentWidth(), static_cast<float> (select.getWidth())), popup.getContentHeight() };
}
} // namespace

Select::Select() : DropDown (list, captionGaps)
{
    list.onChange = [this] (int id, const juce::String& text)
    {
        setText (text);
        closePopup();
        notify (onChange, id, text);
    };
}

void Select::clear()
{
    // The popup closes before its items go. Clearing the selection also blanks the caption, which
    // the list does not own.
    closePopup();
    list.clear();
    clearSelection();
}

void Select::setSelectedId (int id, bool shouldNotify)
{
    // Selected silently first, so the caption is right even for an id that reports nothing. The
    // second call reports through `list.onChange`, which closes the popup too.
    list.setSelectedId (id, false);
    setText (list.getSelectedText());

    if (shouldNotify)
        list.setSelectedId (id, true);
}

const DropDownStyle& Select::getStyle() const
{
    return activeTheme().selectStyles[SelectVariant::Default][getDropDownState()];
}

juce::Rectangle<float> Select::preparePopup()
{
    return wantedSize (list, *this);
}

SearchableSelect::SearchableSelect() : DropDown (filter, captionGaps)
{
    popupMaxHeight = searchablePopupHeight;

    filter.onChange = [this] (int id, const juce::String& text)
    {
        setText (text);
        closePopup();
        notify (onChange, id, text);
    };
}

void SearchableSelect::setSelectedId (int id)
{
    filter.setSelectedId (id);
    setText (filter.getSelectedText());
}

const DropDownStyle& SearchableSelect::getStyle() const
{
    return activeTheme().searchableSelectStyles[SearchableSelectVariant::Default][getDropDownState()];
}

juce::Rectangle<float> SearchableSelect::preparePopup()
{
    // Cleared before measuring, so the size is not taken from a list narrowed by the last search.
    filter.clearSearch();
    return wantedSize (filter, *this);
}

void SearchableSelect::popupOpened()
{
    filter.scrollToSelected();
    filter.focusSearch();
}

} // namespace quarvel::kx
