/*
 * Turns the light records of the widgets other than buttons into dark ones. Nothing is reset: each
 * helper writes selected fields over what the Theme constructor filled in, so sizes and any field
 * not named here carry over from the light look. Colours come from the theme's palette where a
 * role fits and are literal otherwise, which is why the palette must already be the dark one.
 */
#include "themes/Theme.h"
#include "themes/sheets/Sheets.h"
#include "themes/sheets/StyleSheet.h"

// A list of colours gives one for each of the widget's states, in their order.
namespace quarvel::kx::sheets
{
namespace
{
constexpr juce::uint32 hoverText = 0xFFEAEAEA;
constexpr juce::uint32 hoverFill = 0xFF6B6B6C;
// Shared by the last state of drop-downs, by disabled text fields and by the search fields of both
// filters, so a change here shows in all of them.
constexpr juce::uint32 sunkenFill = 0xFF555555;

// clang-format off
void fillDarkPanelStyles (Theme& theme)
{
    using S = PanelStyle;
    using enum PanelVariant;
    const auto& palette = theme.palette;

    // The first rule covers gradient ends and borders, and the groups below add the plain fill.
    // Shaded and the inset group also replace the border from the first rule: Shaded goes from
    // 0xFF666666 to 0xFF444444.
    applyRules (theme.panelStyles, {
        { every,
          { { &S::fillTopColour, palette[ColourRole::surfaceTop] },
            { &S::fillBottomColour, palette[ColourRole::surfaceBottom] },
            { &S::borderColour, 0xFF666666 },
            { &S::borderTopColour, palette[ColourRole::borderTop] },
            { &S::borderBottomColour, palette[ColourRole::borderBottom] } } },
        { { Default, Square, Gradient, Borderless }, { { &S::fillColour, 0xFF444444 } } },
        { Shaded, { { &S::fillColour, 0xFF333333 }, { &S::borderColour, 0xFF444444 } } },
        { { Inset, Translucent, InsetSquare },
          { { &S::fillColour, palette[ColourRole::panelFill] },
            { &S::borderColour, palette[ColourRole::panelOutline] } } },
    });
}

void fillDarkScrollbarStyles (Theme& theme)
{
    using S = ScrollbarStyle;
    // The track and its border take the same colour, so the border does not stand out from the
    // track.
    const auto track = theme.palette[ColourRole::surface];

    applyStateRules (theme.scrollbarStyles, {
        { every, every,
          { { &S::trackColour, track }, { &S::trackBorderColour, track },
            { &S::thumbColour, { 0xFF666666, 0xFF7F7F7F, theme.palette[ColourRole::accent] } },
            { &S::thumbBorderColour, { 0xFF777777, 0xFF8D8D8D, 0xFF777777 } } } },
    });
}

template <typename S>
void darkenDropDown (StateStyleMap<SoleVariant, DropDownState, S>& styles, const Palette& palette)
{
    // One fill for each state, used for the plain colour and for both gradient ends, so a gradient
    // drawn from them comes out flat. Text is set only for normal and hover; the disabled text
    // keeps the colour it had.
    const Ink fills[] { palette[ColourRole::control], hoverFill, sunkenFill };

    applyStateRules (styles, {
        { every, every, { { &S::fillColour, fills }, { &S::fillTopColour, fills }, { &S::fillBottomColour, fills } } },
        { every, DropDownState::normal, { { &S::textColour, palette[ColourRole::text] } } },
        { every, DropDownState::hover, { { &S::textColour, hoverText } } },
    });
}

void fillDarkSelectStyles (Theme& theme)
{
    using S = SelectStyle;
    using enum DropDownState;
    const auto control = theme.palette[ColourRole::control];

    // The shared rules have to run before the searchable select's own. In the other order its
    // hover fill of 0xFF979798 would be overwritten with hoverFill, 0xFF6B6B6C.
    darkenDropDown (theme.selectStyles, theme.palette);
    darkenDropDown (theme.searchableSelectStyles, theme.palette);
    applyStateRules (theme.searchableSelectStyles, {
        // A hovered searchable select lights up to mid grey. Its caption keeps the light hover text: a grey caption
        // on it, of nearly the fill's own shade, could not be read at all.
        { every, hover,
          { { &S::fillColour, 0xFF979798 }, { &S::fillTopColour, 0xFF979798 }, { &S::fillBottomColour, 0xFF979798 },
            { &S::textColour, hoverText } } },
        { every, disabled,
          { { &S::fillColour, 0xFFEEEEEE }, { &S::fillTopColour, control }, { &S::fillBottomColour, control } } },
    });
}

template <typename S>
void darkenPicker (StateStyleMap<SoleVariant, DropDownState, S>& styles, const Palette& palette)
{
    // A picker is a drop-down with a different border on hover: the shared fills and text go in
    // first, and only the hover border is added. Its other states keep their earlier border.
    darkenDropDown (styles, palette);
    applyStateRules (styles, {
        { every, DropDownState::hover,
          { { &S::borderColour, 0xFF9B9B9B }, { &S::borderTopColour, 0xFF9B9B9B },
            { &S::borderBottomColour, 0xFF717171 } } },
    });
}

void fillDarkPickerStyles (Theme& theme)
{
    darkenPicker (theme.iconPickerStyles, theme.palette);
    darkenPicker (theme.colorPickerStyles, theme.palette);
    // The colour picker has a swatch, which the icon picker's rules do not mention, so its border
    // cannot be set in the shared template.
    applyStateRules (theme.colorPickerStyles, {
        { every, DropDownState::hover,
          { { &ColorPickerStyle::swatchBorderColour, theme.palette[ColourRole::accent] } } },
    });
}

void fillDarkTextFieldStyles (Theme& theme)
{
    using S = TextFieldStyle;
    using enum TextFieldState;
    const auto& palette = theme.palette;

    // The two background colours are for enabled and disabled, in that order. Text is set for
    // enabled only, so disabled text keeps its earlier colour, and only Frameless gets a new
    // border, when disabled.
    applyStateRules (theme.textFieldStyles, {
        { every, every,
          { { &S::backgroundColour, { palette[ColourRole::control], sunkenFill } },
            { &S::highlightedTextColour, 0xFFFFFFFF }, { &S::highlightColour, 0xFF568CBE },
            { &S::caretColour, palette[ColourRole::accent] }, { &S::placeholderColour, 0xFFCCCCCC } } },
        { every, enabled, { { &S::textColour, palette[ColourRole::text] } } },
        { TextFieldVariant::Frameless, disabled, { { &S::borderColour, 0xFF888888 } } },
    });
}

void fillDarkKnobStyles (Theme& theme)
{
    using S = KnobStyle;
    using enum KnobVariant;
    using enum KnobState;
    const auto accent = theme.palette[ColourRole::accent];

    // All knobs share the gradient ends of body and ring. Default and Flat then share their
    // inactive look and differ when active: Default uses the accent for pointer, value arc and
    // indicator, while Flat stays grey. Bare has a rule for active only, so its inactive record
    // changes in nothing but those shared gradient ends.
    applyStateRules (theme.knobStyles, {
        { every, every,
          { { &S::bodyTopColour, 0xFF979798 }, { &S::bodyBottomColour, 0xFF5A5A5B },
            { &S::ringTopColour, 0xFFCCCCCC }, { &S::ringBottomColour, 0xFF111111 } } },
        { { Default, Flat }, active, { { &S::trackArcColour, 0xFF777777 }, { &S::textColour, 0xFFBBBBBB } } },
        { { Default, Flat }, inactive,
          { { &S::bodyColour, 0xFF555555 }, { &S::ringColour, 0xFF444444 }, { &S::pointerColour, 0xFF888888 },
            { &S::trackArcColour, 0xFF555555 }, { &S::valueArcColour, 0xFF777777 }, { &S::tickColour, 0xFF666666 } } },
        { Default, active,
          { { &S::bodyColour, theme.palette[ColourRole::control] }, { &S::pointerColour, accent },
            { &S::valueArcColour, accent }, { &S::indicatorColour, accent } } },
        { Flat, active,
          { { &S::bodyColour, 0xFFAAAAAA }, { &S::pointerColour, 0xFF444444 },
            { &S::valueArcColour, 0xFF999999 }, { &S::indicatorColour, 0xFFBBBBBB } } },
        { Bare, active,
          { { &S::bodyColour, 0xFF777777 }, { &S::pointerColour, 0xFFCCCCCC }, { &S::valueArcColour, 0xFF888888 } } },
    });
}
// clang-format on

void fillDarkDialogStyles (Theme& theme)
{
    // A reference, so that the assignments reach the theme's own record and not a copy.
    auto& style = theme.dialogStyles[DialogVariant::Default];
    style.backgroundColour = theme.palette[ColourRole::panel];
    style.borderColour = juce::Colour (0xFF777777);
    style.titleBarColour = juce::Colour (0xFF3E3E3E);
    style.titleBarTopColour = juce::Colour (0xFF434343);
    style.titleBarBottomColour = juce::Colour (0xFF373737);
    style.titleTextColour = theme.palette[ColourRole::text];
    style.separatorColour = juce::Colours::black;
}

void fillDarkGridStyles (Theme& theme)
{
    theme.colorGridStyles[ColorGridVariant::Default].highlightColour = juce::Colours::white;

    // Selected icons take the dark surface colour because the highlight is the pale accent:
    // 0xFF313234 on 0xFF81CDF4 stays readable, where the normal light icon colour would fade.
    for (auto& [variant, style] : theme.iconGridStyles)
    {
        style.iconColour = theme.palette[ColourRole::text];
        style.selectedIconColour = theme.palette[ColourRole::surface];
        style.highlightColour = theme.palette[ColourRole::accent];
    }
}

void fillDarkFilterStyles (Theme& theme)
{
    auto& icons = theme.iconGridFilterStyles[IconGridFilterVariant::Default];
    icons.searchFieldColour = juce::Colour (sunkenFill);
    icons.searchIconColour = juce::Colour (0xFF959595);

    auto& list = theme.listFilterStyles[ListFilterVariant::Default];
    list.searchFieldColour = juce::Colour (sunkenFill);
    // An amount of 1 moves each channel halfway to 255, so 224 becomes 239 and the icon is a
    // little lighter than the text.
    list.searchIconColour = theme.palette[ColourRole::text].brighter (1.0f);
}
} // namespace

// The helpers write to separate style maps and read only the palette, so their order is free.
// Spinners, tooltips, lists and scrollable lists have no helper here and keep the records that the
// constructor gave them.
void darkenWidgetStyles (Theme& theme)
{
    fillDarkPanelStyles (theme);
    fillDarkScrollbarStyles (theme);
    fillDarkSelectStyles (theme);
    fillDarkPickerStyles (theme);
    fillDarkTextFieldStyles (theme);
    fillDarkKnobStyles (theme);
    fillDarkDialogStyles (theme);
    fillDarkGridStyles (theme);
    fillDarkFilterStyles (theme);
}
} // namespace quarvel::kx::sheets
