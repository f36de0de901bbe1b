/*
 * Holds the colours and measures that the My* widgets paint with, as compile-time constants. A
 * private palette comes first, then colour triples and building blocks for lists, scroll frames
 * and headers, and the public themes are put together from these. A change to a private constant
 * therefore reaches the themes built from it. Constants are evaluated from those above them, so
 * the order of declaration matters.
 */
#pragma once

#include "widgets/my/WidgetParts.h"

namespace quarvel
{
/** The look of the My* widgets, which is the same in the Dark and the Light theme. Every part is a constant, so
    nobody needs to own one: `MyButton ok { WidgetTheme::button1, "OK", 10, 10, 60 }`. */
class WidgetTheme
{
    // The first byte is the opacity: `softWhite` has 0xC0, or 192 of 255, about 75 percent. `none`
    // has an opacity of 0, which is how a theme leaves out a stroke or a track.
    static constexpr Argb none = 0x00000000, white = 0xFFFFFFFF, orange = 0xFFFFA500, softWhite = 0xC0FFFFFF,
                          lightGrey = 0xFFCBCED0, slate = 0xFF323E44, darkSlate = 0xFF1F2A2F, outline = 0xFF576E7A,
                          brightOutline = 0xFF6F8895;

    // The three colours are text, fill and stroke, in that order. Hover keeps the fill and
    // brightens the other two, while pressed changes all three.
    static constexpr StateColours outlinedNormal { softWhite, darkSlate, outline };
    static constexpr StateColours outlinedHover { white, darkSlate, brightOutline };
    // `forState` gives a selected button its pressed colours, so an enabled button with this
    // triple stays orange for as long as it is selected.
    static constexpr StateColours outlinedPressed { orange, 0xFF474027, orange };
    // The themes below that use the cell triples have a `cellStrokeWidth` of 0, so a new stroke
    // colour here needs a width there as well.
    static constexpr StateColours cellNormal { 0x99FFFFFF, slate, outline };
    static constexpr StateColours cellHover { white, slate, brightOutline };
    static constexpr StateColours cellSelected { white, darkSlate, brightOutline };
    static constexpr StateColours flat { lightGrey, slate, none };
    // Differs from `flat` in the text colour alone.
    static constexpr StateColours flatLit { white, slate, none };

    // A lambda, because a static member function could not be called here at compile time: its
    // body counts as undefined until the class is complete.
    static constexpr auto listIn = [] (float cornerRadius, Argb borderColour, float borderWidth)
    {
        // The glyph of the selected row takes 5 to 21, and the text starts at 26, which leaves 5
        // between them. Designated initialisers must keep the order of the struct's members.
        // `borderWidth` goes into `padding`, which serves as both.
        return ListTheme {
            .cells = { .cornerRadius = cornerRadius,
                       .cellStrokeWidth = 0.0f,
                       .cellHeight = 28,
                       .backgroundFill = slate,
                       .backgroundStroke = borderColour,
                       .padding = borderWidth,
                       .normal = cellNormal,
                       .hover = cellHover,
                       .selected = cellSelected },
            .font = Face::robotoMedium,
            .fontHeight = 15.4f,
            .textPaddingLeft = 26,
            .textPaddingRight = 8,
            .glyphX = 5,
            .glyphSize = 16.0f,
            .glyph = Glyph::check,
        };
    };

    // The four scroll bar colours are the fill and stroke of the thumb, then those of the track.
    // The track is transparent in all three states. The thumb's hover stroke is `slate` with an
    // opacity of 0xBB, about 73 percent, written out by hand, so it does not follow a change of
    // `slate`.
    static constexpr ScrollFrameTheme scrollFrame {
        .scrollbar = { .width = 12,
                       .minThumbLength = 30,
                       .thumbCornerRadius = 5.0f,
                       .thumbStrokeWidth = 1.0f,
                       .padding = 0.0f,
                       .trackCornerRadius = 2.0f,
                       .normal = { outline, slate, none, none },
                       .hover = { brightOutline, 0xBB323E44, none, none },
                       .dragging = { brightOutline, slate, none, none } },
        .fill = slate,
        .cornerRadius = 4.0f,
        .borderWidth = 1,
        .borderColour = outline,
        .padding = 1,
        .gapWidth = 1,
        .gapColour = outline,
    };

    // The members left out take the defaults of `ComboHeaderTheme`, such as a height of 24 and a
    // stroke width of 0. All four states are equal, so the header's colours do not react to
    // hovering, opening or disabling.
    static constexpr ComboHeaderTheme flatHeader {
        .font = Face::robotoMonoSemiBold,
        .normal = flat,
        .hover = flat,
        .open = flat,
        .disabled = flat,
    };

public:
    // Normal, hover and pressed share one colour, so a tick shows in the glyph alone. A different
    // pressed colour would also tint each ticked box, since `forState` treats selected as pressed.
    static constexpr CheckboxTheme checkbox {
        .font = Face::roboto,
        .fontHeight = 15.0f,
        .height = 24,
        .checkedGlyph = Glyph::checkBox,
        .uncheckedGlyph = Glyph::checkBoxBlank,
        .glyphSize = 18.0f,
        .normalColour = softWhite,
        .hoverColour = softWhite,
        .pressedColour = softWhite,
        .disabledColour = 0x55FFFFFF,
    };

    /** Flat and grey. */
    static constexpr ButtonTheme button1 {
        .font = Face::roboto,
        .fontHeight = 15.4f,
        .cornerRadius = 3.0f,
        .strokeWidth = 0.0f,
        .height = 26,
        .normal = { lightGrey, 0xFF3F4A50, none },
        .hover = { white, 0xFF3F4A50, 0xFF808689 },
        .pressed = { lightGrey, 0xFF222121, none },
        .disabled = { 0x33CBCED0, 0xFF3F4A50, 0xFF000000 },
    };

    /** Outlined, and orange while pressed. */
    static constexpr ButtonTheme button2 {
        .font = Face::robotoMedium,
        .fontHeight = 15.4f,
        .cornerRadius = 3.0f,
        .strokeWidth = 1.0f,
        .height = 24,
        .normal = outlinedNormal,
        .hover = outlinedHover,
        .pressed = outlinedPressed,
        .disabled = { white, 0xFF444444, 0xFF000000 },
    };

    /** The buttons at the foot of a modal. */
    static constexpr ButtonTheme button8 {
        .font = Face::roboto,
        .fontHeight = 15.4f,
        .cornerRadius = 3.0f,
        .strokeWidth = 1.0f,
        .height = 24,
        .normal = { 0xFFBFCDD3, slate, 0xFF0B0F11 },
        .hover = { orange, 0xFF262F34, 0xFF0B0F11 },
        .pressed = { orange, 0xFF191F22, 0xFF343020 },
        .disabled = { 0x33FFFFFF, 0xFF3F4C53, 0xFF3F4C53 },
    };

    // The disabled fill and stroke are `darkSlate` and `outline` at an opacity of 0x66, or 40
    // percent. They are written out, so a change to either colour has to be repeated here.
    static constexpr IconButtonTheme iconButton1 {
        .button = { .font = Face::robotoMedium,
                    .fontHeight = 15.4f,
                    .cornerRadius = 3.0f,
                    .strokeWidth = 1.0f,
                    .height = 24,
                    .normal = outlinedNormal,
                    .hover = outlinedHover,
                    .pressed = outlinedPressed,
                    .disabled = { 0x66FFFFFF, 0x661F2A2F, 0x66576E7A } },
        .iconX = 4,
        .iconSize = 16.0f,
    };

    // The list brings its own outlined box, because a `ComboTheme` has no scroll frame to supply
    // one.
    static constexpr ComboTheme combo1 { listIn (3.0f, outline, 1.0f), flatHeader };

    // Hover and open share a triple, so an open header looks hovered. The header's font height is
    // the default of 15.4, which the grid states itself; to keep the two alike, change both.
    static constexpr ComboGridTheme comboGrid2 {
        .grid = { .cells = { .cornerRadius = 3.0f,
                             .cellStrokeWidth = 0.0f,
                             .cellHeight = 28,
                             .backgroundFill = 0xFF273339,
                             .backgroundStroke = outline,
                             .padding = 1.0f,
                             .normal = cellNormal,
                             .hover = cellHover,
                             .selected = cellSelected },
                  .font = Face::robotoMedium,
                  .fontHeight = 15.4f },
        .header = { .font = Face::robotoMedium,
                    .cornerRadius = 3.0f,
                    .strokeWidth = 1.0f,
                    .normal = { 0x9AFFFFFF, darkSlate, outline },
                    .hover = outlinedHover,
                    .open = outlinedHover },
    };

    // The list has square corners and no border, since the frame around it has a radius of 4 and a
    // border of 1.
    static constexpr ScrollableList scrollableList { listIn (0.0f, none, 0.0f), scrollFrame };
    // Copies the list theme above, so the rows and frame of a scrolling combo match those of a
    // standalone list.
    static constexpr ScrollableComboTheme scrollableCombo { scrollableList, flatHeader };

    // The focused colours equal the unfocused ones, so focus does not show in the box.
    // `MyLookAndFeel` already chooses between the pairs, so other values here are enough to show
    // it; a stroke also needs a width above 0.
    static constexpr TextFieldTheme textField {
        .font = Face::robotoMonoSemiBold,
        .fontHeight = 15.4f,
        .cornerRadius = 0.0f,
        .strokeWidth = 0.0f,
        .textColour = lightGrey,
        .fill = slate,
        .stroke = none,
        .focusedFill = slate,
        .focusedStroke = none,
    };

    // The cell states name only a stroke, and their text and fill stay 0. The stroke goes from
    // invisible to black at 0x77, about 47 percent, on hover, and to solid black when selected.
    static constexpr ColourPickerTheme colourPicker {
        .grid = { .cornerRadius = 2.0f,
                  .cellStrokeWidth = 2.0f,
                  .cellHeight = 22,
                  .backgroundFill = 0xFF273339,
                  .backgroundStroke = 0xFF000000,
                  .padding = 0.0f,
                  .normal = { .stroke = none },
                  .hover = { .stroke = 0x77000000 },
                  .selected = { .stroke = 0xFF000000 } },
        .header = { .normal = flat, .hover = flatLit, .open = flatLit },
        .width = 49,
    };

    // The selected cell has its own dark text on an orange fill, so a change to `cellSelected`
    // does not reach this grid. Its `backgroundStroke` has no width, because `padding` is also the
    // border's width and is 0 here; the border comes from the scroll frame.
    static constexpr IconPickerTheme iconPicker {
        .grid = { .grid = { .cells = { .cornerRadius = 3.0f,
                                       .cellStrokeWidth = 0.0f,
                                       .cellHeight = 0,
                                       .backgroundFill = slate,
                                       .backgroundStroke = outline,
                                       .padding = 0.0f,
                                       .normal = cellNormal,
                                       .hover = cellHover,
                                       .selected = { 0xFF442400, 0xFFFF8800, brightOutline } },
                            .iconMargin = 2 },
                  .frame = scrollFrame },
        .header = flatHeader,
        .width = 49,
    };
};
} // namespace quarvel
