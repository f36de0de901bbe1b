/*
 * Builds the light look of the widgets other than buttons. For each kind, fillWidgetStyles
 * replaces the theme's records with default ones and, where variants or states differ, applies a
 * list of rules on top, so a reset always comes before its rules. Selects and pickers share their
 * first steps through two templates, resetDropDown and resetPicker. The palette's accent and
 * panelFill are copied into the records, so both must be set beforehand.
 */
#include "themes/Theme.h"
#include "themes/sheets/Sheets.h"
#include "themes/sheets/StyleSheet.h"

// A default record already is its widget's first variant at rest, so the rules name only what departs from it.
namespace quarvel::kx::sheets
{
namespace
{
// clang-format off
void fillPanelStyles (Theme& theme)
{
    using S = PanelStyle;
    using enum PanelVariant;

    // The reset counts from zero up to the variant named here, so this must be the last
    // enumerator. A variant added behind it would get no fresh record, and rules only visit
    // records that are in the map.
    resetRecords (theme.panelStyles, InsetSquare);
    // Rules add up: InsetSquare matches the first for its square corners and the `Inset` one for
    // its fill. Gradient only needs the two flags, as PanelStyle already holds the graded colours.
    applyRules (theme.panelStyles, {
        { { Square, InsetSquare }, { { &S::cornerRadius, 0.0f } } },
        { Gradient, { { &S::fillGradient, true }, { &S::borderGradient, true } } },
        { Shaded, { { &S::fillColour, 0xFFDDDDDD } } },
        { { Borderless, Transparent }, { { &S::borderWidth, 0.0f } } },
        { Transparent, { { &S::fillColour, juce::Colours::transparentBlack } } },
        { { Inset, InsetSquare }, { { &S::fillColour, theme.palette[ColourRole::panelFill] } } },
        { Translucent, { { &S::fillColour, 0xAAFFFFFF }, { &S::borderColour, 0xFFAAAAAA } } },
    });
}

void fillScrollbarStyles (Theme& theme)
{
    using S = ScrollbarStyle;
    using enum ScrollbarVariant;
    using enum ScrollbarState;

    resetRecords (theme.scrollbarStyles, Trackless, dragging);
    // State rules set the thumb's colour and variant rules its shape, so they combine freely: a
    // dragged Trackless bar has an accent thumb, no track and a width of 8.5.
    applyStateRules (theme.scrollbarStyles, {
        { every, hover, { { &S::thumbColour, 0xFFBBBBBB } } },
        { every, dragging, { { &S::thumbColour, theme.palette[ColourRole::accent] } } },
        { Wide, every, { { &S::drawTrack, false }, { &S::width, 10.2f } } },
        { Trackless, every, { { &S::drawTrack, false }, { &S::width, 8.5f }, { &S::thumbCornerRadius, 2.55f } } },
    });
}

// Common start for selects and both pickers. The border fields belong to BoxStyle, yet &S:: works
// for each record type because Change deduces the owning struct separately.
template <typename S>
void resetDropDown (StateStyleMap<SoleVariant, DropDownState, S>& styles)
{
    using enum DropDownState;

    resetRecords (styles, SoleVariant::Default, disabled);
    // Hover sets all three border colours alike, so the border is one even grey whether or not it
    // is graded.
    applyStateRules (styles, {
        { every, hover,
          { { &S::textColour, 0xFF303030 }, { &S::borderColour, 0xFFAFAFAF },
            { &S::borderTopColour, 0xFFAFAFAF }, { &S::borderBottomColour, 0xFFAFAFAF } } },
        { every, disabled, { { &S::textColour, 0xFF999999 } } },
    });
}

void fillSelectStyles (Theme& theme)
{
    using S = SelectStyle;
    using enum DropDownState;

    resetDropDown (theme.selectStyles);
    // With the gradients on, the top and bottom colours would be painted in place of the two plain
    // ones set here.
    applyStateRules (theme.selectStyles, {
        { every, disabled,
          { { &S::fillGradient, false }, { &S::borderGradient, false },
            { &S::fillColour, 0xFFEEEEEE }, { &S::borderColour, 0xFFBBBBBB } } },
    });

    // Taken after the disabled rule, so that searchable selects get the grey disabled look too.
    theme.searchableSelectStyles = theme.selectStyles;
    applyStateRules (theme.selectStyles, { { every, hover, { { &S::borderColour, 0xFF888888 } } } });
}

template <typename S>
void resetPicker (StateStyleMap<SoleVariant, DropDownState, S>& styles)
{
    resetDropDown (styles);
    // The gradients stay on here, so equal top and bottom colours make the fill even. The bottom
    // border needs no entry: its default already is 0xFF717171.
    applyStateRules (styles, {
        { every, DropDownState::disabled,
          { { &S::fillColour, 0xFF555555 }, { &S::fillTopColour, 0xFF555555 }, { &S::fillBottomColour, 0xFF555555 },
            { &S::borderColour, 0xFF717171 }, { &S::borderTopColour, 0xFF717171 } } },
    });
}

void fillPickerStyles (Theme& theme)
{
    using S = ColorPickerStyle;
    using enum DropDownState;

    resetPicker (theme.iconPickerStyles);
    resetPicker (theme.colorPickerStyles);
    // Kept out of resetPicker because IconPickerStyle has no swatchBorderColour, and the template
    // would not compile for it.
    applyStateRules (theme.colorPickerStyles, {
        { every, hover, { { &S::swatchBorderColour, theme.palette[ColourRole::accent] } } },
        { every, disabled, { { &S::swatchBorderColour, 0xFF717171 } } },
    });
}

void fillTextFieldStyles (Theme& theme)
{
    using S = TextFieldStyle;
    using enum TextFieldVariant;
    using enum TextFieldState;

    resetRecords (theme.textFieldStyles, Large, disabled);
    // A disabled Large field matches three of these: grey colours from the first, no frame from
    // the second, and its size and font from the last. They write different fields, so none undoes
    // another.
    applyStateRules (theme.textFieldStyles, {
        { every, disabled,
          { { &S::textColour, 0xFF999999 }, { &S::backgroundColour, 0xFFEEEEEE }, { &S::borderColour, 0xFFBBBBBB } } },
        { { Frameless, Small, Large }, every,
          { { &S::drawFrame, false }, { &S::editorInsetX, 0.0f }, { &S::cornerRadius, 0.0f } } },
        { Small, every, { { &S::height, 16.49f }, { &S::fontSize, 11.9f } } },
        { Large, every,
          { { &S::height, 25.5f }, { &S::fontSize, 18.7f }, { &S::font, getFont (Face::robotoMonoSemiBold) } } },
    });
}

void fillKnobStyles (Theme& theme)
{
    using S = KnobStyle;
    using enum KnobVariant;
    using enum KnobState;

    resetRecords (theme.knobStyles, Mini, inactive);
    // Colours of Flat, Bare and Mini are limited to `active`; with `every` they would overwrite
    // the inactive greys above. Sizes and show flags do use `every`, so a knob keeps its shape
    // when it goes inactive. Bare gets no arc colour of its own since it shows no arc.
    applyStateRules (theme.knobStyles, {
        { every, inactive,
          { { &S::hasShadow, false }, { &S::bodyGradient, false }, { &S::ringGradient, false },
            { &S::bodyColour, 0xFFBBBBBB }, { &S::ringColour, 0xFFEEEEEE }, { &S::pointerColour, 0xFF666666 },
            { &S::valueArcColour, 0xFF999999 }, { &S::textColour, 0xFF999999 }, { &S::indicatorColour, 0xFF999999 } } },

        { { Flat, Bare, Mini }, active,
          { { &S::bodyGradient, false }, { &S::ringGradient, false },
            { &S::ringColour, 0xFF717171 }, { &S::indicatorColour, 0xFF777777 } } },
        { { Flat, Mini }, active,
          { { &S::bodyColour, 0xFF777777 }, { &S::pointerColour, 0xFFCCCCCC }, { &S::valueArcColour, 0xFF888888 } } },
        { Bare, active, { { &S::bodyColour, 0xFFBBBBBB }, { &S::pointerColour, 0xFF666666 } } },

        { { Bare, Mini }, every,
          { { &S::hasShadow, false }, { &S::showText, false }, { &S::showTicks, false },
            { &S::bodyTopExtraPercent, 0.0f }, { &S::ringWidthPercent, 0.0f }, { &S::valueGapPercent, 0.0f } } },
        { Bare, every,
          { { &S::showArc, false }, { &S::diameter, 20.4f }, { &S::bodyMarginPercent, 0.0f },
            { &S::pointerWidthPercent, 17.0f } } },
        { Mini, every, { { &S::diameter, 17.0f }, { &S::bodyMarginPercent, 17.0f } } },
    });
}

void fillListStyles (Theme& theme)
{
    using S = ListStyle;
    using enum ListVariant;

    resetRecords (theme.listStyles, Menu);
    // BareMenu matches all three: no panel, a padding of 1.7 and menu items without check marks.
    // Menu matches only the last and keeps its panel and the default padding of 3.4.
    applyRules (theme.listStyles, {
        { { Bare, Compact, BareMenu }, { { &S::showPanel, false } } },
        { { Compact, BareMenu }, { { &S::padding, 1.7f } } },
        { { BareMenu, Menu }, { { &S::itemButtonVariant, ButtonVariant::MenuItem }, { &S::checkSelected, false } } },
    });
}

void fillListScrollableStyles (Theme& theme)
{
    using S = ListScrollableStyle;
    using enum ListScrollableVariant;

    resetRecords (theme.listScrollableStyles, Bare);
    // The list variants chosen here, like the default Compact, have showPanel off in
    // fillListStyles, so a panel comes only from the scrollable itself. ListVariant is spelled out
    // because a plain `Bare` means the scrollable's own variant.
    applyRules (theme.listScrollableStyles, {
        { { Menu, EmbeddedMenu, Bare }, { { &S::scrollbarGap, 0.0f } } },
        { { Menu, EmbeddedMenu }, { { &S::listVariant, ListVariant::BareMenu } } },
        { EmbeddedMenu, { { &S::panelVariant, PanelVariant::Transparent }, { &S::padding, 0.0f } } },
        { Bare, { { &S::listVariant, ListVariant::Bare }, { &S::showPanel, false }, { &S::padding, 0.0f } } },
    });
}
// clang-format on

void fillIconGridStyles (Theme& theme)
{
    resetRecords (theme.iconGridStyles, IconGridVariant::Bare);
    // Must follow the reset, which would turn the panel on again. IconGridFilterStyle uses this
    // variant by default and names a panel of its own.
    theme.iconGridStyles[IconGridVariant::Bare].drawPanel = false;
}
} // namespace

void fillWidgetStyles (Theme& theme)
{
    // The helpers down to fillIconGridStyles write separate maps and refer to other kinds by
    // variant, not by record, so their order among themselves is free.
    fillPanelStyles (theme);
    fillScrollbarStyles (theme);
    fillSelectStyles (theme);
    fillPickerStyles (theme);
    fillTextFieldStyles (theme);
    fillKnobStyles (theme);
    fillListStyles (theme);
    fillListScrollableStyles (theme);
    fillIconGridStyles (theme);

    // For these kinds the defaults are the whole light look, so a changed default in their structs
    // shows up here directly.
    resetRecords (theme.spinnerStyles, SpinnerVariant::Default);
    resetRecords (theme.dialogStyles, DialogVariant::Default);
    resetRecords (theme.colorGridStyles, ColorGridVariant::Default);
    resetRecords (theme.iconGridFilterStyles, IconGridFilterVariant::Default);
    resetRecords (theme.listFilterStyles, ListFilterVariant::Default);
}
} // namespace quarvel::kx::sheets
