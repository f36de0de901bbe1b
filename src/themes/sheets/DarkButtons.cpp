/*
 * Gives the button records their dark colours, on top of the shapes that resetButtonShapes sets.
 * The boxed pass writes a base text, fill and shadow colour into all variants, flat ones included,
 * and the flat pass then replaces what differs. Most accents are derived from the theme's palette,
 * so the dark palette has to be in place before either pass runs.
 */
#include "themes/Theme.h"
#include "themes/sheets/Sheets.h"
#include "themes/sheets/StyleSheet.h"

// A list of five colours reads: normal, hover, pressed, disabled, selected.
namespace quarvel::kx::sheets
{
namespace
{
using S = ButtonStyle;
using enum ButtonVariant;
using enum ButtonState;

constexpr juce::uint32 black = 0xFF000000;
constexpr juce::uint32 white = 0xFFFFFFFF;
// Serves as the text colour of most disabled buttons, and also as the resting text of Solo and
// Mute.
constexpr juce::uint32 dimmed = 0xFF999999;
constexpr juce::uint32 body = 0xFF666666;
constexpr juce::uint32 disabledBody = 0xFF555555;
constexpr juce::uint32 soloGreen = 0xFF38C071;
constexpr juce::uint32 muteRed = 0xFFE34646;

// clang-format off
void colourBoxedButtons (Theme& theme)
{
    const auto text = theme.palette[ColourRole::text];
    const auto onAccent = theme.palette[ColourRole::textOnAccent];
    const auto accent = theme.palette[ColourRole::accent];
    const auto deep = theme.palette[ColourRole::accentDark];
    // Both ends of the primary gradient come from the accent. For its red part, 0x81 or 129,
    // brighter gives 255 - 126 / 1.15, about 145, and darker gives 129 / 1.15, about 112.
    const auto top = accent.brighter (0.15f);
    const auto bottom = accent.darker (0.15f);
    const auto lit = accent.brighter (0.25f);

    // Two rules share this border: the one for all selected buttons, and the one that gives it to
    // primary buttons in normal, hover and pressed. A disabled Primary is in neither and keeps the
    // grey disabled border.
    const std::vector<Change<S>> accentBorder {
        { &S::borderColour, deep }, { &S::borderTopColour, deep.brighter (2.0f) },
        { &S::borderBottomColour, deep.darker (1.0f) } };

    const Selector primaries { Primary, SmallPrimary };

    // Wide rules come first and narrow ones overwrite them. A selected SquareCompact, for example,
    // gets the accent as fill and the accent border, then its own rule replaces the fill with the
    // panel colour and borderColour with 0xFFCCCCCC. Rules for a single state, such as hover on
    // SmallWarning, must therefore follow the rule that fills all states of that variant.
    // SmallSquare also loses its gradient in all states here, where the shape sheet removes it
    // only for pressed and disabled.
    applyStateRules (theme.buttonStyles, {
        { every, every,
          { { &S::textColour, { text, white, white, dimmed, accent } },
            { &S::fillColour, { body, body, body, disabledBody, accent } },
            { &S::fillTopColour, { 0xFF7F7F7F, 0xFF7F7F7F, 0xFF737373, 0xFF7F7F7F, 0xFF797979 } },
            { &S::fillBottomColour, { body, body, body, body, 0xFF585858 } },
            { &S::shadowColour, 0x99000000 } } },
        { every, disabled,
          { { &S::borderColour, disabledBody }, { &S::borderTopColour, 0xFF646464 },
            { &S::borderBottomColour, 0xFF4D4D4D } } },
        { every, selected, accentBorder },

        { primaries, every,
          { { &S::textColour, { onAccent, black, black, dimmed, onAccent } },
            { &S::fillColour, { accent, lit, 0xFF616161, disabledBody, deep } },
            { &S::fillTopColour, { top, lit, 0xFF787878, top, deep.brighter (0.15f) } },
            { &S::fillBottomColour, { bottom, accent.darker (0.05f), 0xFF404040, bottom, deep.darker (0.15f) } } } },
        { primaries, { normal, hover, pressed }, accentBorder },
        { SmallPrimary, disabled,
          { { &S::textColour, 0xFFBBBBBB }, { &S::fillColour, 0xFFEEEEEE }, { &S::borderColour, 0xFFCCCCCC },
            { &S::borderTopColour, 0xFFA2A2A2 }, { &S::borderBottomColour, 0xFF8B8B8B } } },

        { Tile, every,
          { { &S::textColour, 0xFFEEEEEE }, { &S::borderBottomColour, 0xFF222222 },
            { &S::shadowColour, 0x55000000 } } },
        { Tile, disabled, { { &S::textColour, 0xFFAAAAAA } } },

        { SquareCompact, every,
          { { &S::fillColour, theme.palette[ColourRole::panel] }, { &S::borderColour, 0xFFCCCCCC } } },
        { SquareCompact, pressed, { { &S::fillColour, 0xFF333333 } } },

        { SmallSquare, every,
          { { &S::fillGradient, false }, { &S::fillColour, 0xFF555555 },
            { &S::borderTopColour, 0xFFA4A4A4 }, { &S::borderBottomColour, 0xFF777777 } } },
        { SmallSquare, pressed, { { &S::fillColour, 0xFF444444 } } },

        { SmallWarning, every, { { &S::textColour, black }, { &S::fillColour, 0xFFFFA500 } } },
        { SmallWarning, hover, { { &S::fillColour, 0xFFD48900 } } },
        { SmallDanger, every, { { &S::textColour, white }, { &S::fillColour, 0xFFFF0000 } } },
        { SmallDanger, hover, { { &S::fillColour, 0xFFD40000 } } },
    });
}

void colourFlatButtons (Theme& theme)
{
    const auto text = theme.palette[ColourRole::text];
    const auto accent = theme.palette[ColourRole::accent];
    // An amount of 1 halves each channel, so the dark text 0xFFE0E0E0 becomes 0xFF707070.
    const auto pale = text.darker (1.0f);
    // Alpha, not a darker shade, sets these two back, so what lies behind the icon shows through.
    const auto muted = text.withAlpha (0.75f);
    const auto faint = text.withAlpha (0.7f);
    // Strongly lightened: 2.5 divides each channel's distance from 255 by 3.5, so a red of 150
    // ends near 225.
    const auto wash = theme.palette[ColourRole::accentLight].brighter (2.5f);

    // Each flat variant gets its own text colour, but only some get a fill. A selected TinyToggle
    // draws its background with the accent that the boxed pass left there, under white text,
    // whereas Solo and Mute replace that fill with green and red under black text. ToolbarIcon
    // uses one fill, 0xFF4A4B4D, for the three states in which the shape sheet turns its
    // background on.
    applyStateRules (theme.buttonStyles, {
        { FlatText, every, { { &S::textColour, { accent, text, white, accent, accent } } } },
        { { FlatTextUnderlined, FlatTextHoverUnderline }, every,
          { { &S::textColour, { text, text, black, dimmed, text } } } },
        { Checkbox, every, { { &S::textColour, { text, text, white, dimmed, text } } } },
        { FilterClose, every, { { &S::textColour, { pale, text, white, pale, text } } } },
        { SmallToggle, every, { { &S::textColour, text } } },
        { LargeToggle, every, { { &S::textColour, { text, text, white, dimmed, accent } } } },
        { FlatCentred, every, { { &S::textColour, { text, text, text, dimmed, text } } } },

        { ListItem, every, { { &S::textColour, { text, white, accent, text, accent } } } },
        { { ListItemWide, MenuItem }, every, { { &S::textColour, { text, white, white, text, accent } } } },
        { MenuItem, every, { { &S::fillColour, { body, 0xFF777777, 0xFFEEEEEE, disabledBody, wash } } } },

        { ToolbarIcon, every,
          { { &S::textColour, { text, white, white, 0xFF888888, accent } },
            { &S::fillColour, { 0xFFE3E3E3, 0xFF4A4B4D, 0xFF4A4B4D, 0xFFE3E3E3, 0xFF4A4B4D } } } },

        { TinyToggle, every, { { &S::textColour, { body, accent, accent, body, white } } } },
        { Solo, every, { { &S::textColour, { dimmed, soloGreen, soloGreen, body, black } } } },
        { Solo, selected, { { &S::fillColour, soloGreen } } },
        { Mute, every, { { &S::textColour, { dimmed, muteRed, muteRed, body, black } } } },
        { Mute, selected, { { &S::fillColour, muteRed } } },

        { TransportIcon, every, { { &S::textColour, { text, text, accent, dimmed, accent } } } },
        { AccentIcon, every, { { &S::textColour, accent } } },
        { MutedIcon, every, { { &S::textColour, { muted, text, accent, muted, accent } } } },
        { StepIcon, every, { { &S::textColour, { faint, text, accent, faint, accent } } } },
    });
}
// clang-format on
} // namespace

// The order matters: the reset must not follow the colours, and the base colours of the boxed pass
// cover flat variants too, so running it last would overwrite their text.
void fillDarkButtonStyles (Theme& theme)
{
    resetButtonShapes (theme);
    colourBoxedButtons (theme);
    colourFlatButtons (theme);
}
} // namespace quarvel::kx::sheets
