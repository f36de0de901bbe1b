#pragma once

#include "widgets/kx/buttons/ButtonBase.h"
#include "widgets/kx/layers/Overlay.h"

namespace quarvel::kx
{

/** Which side of its drop-down a popup opens on, and which edges line up. */
enum class PopupPlacement
{
    belowLeft,
    belowCentre,
    belowRight,
    aboveLeft,
    aboveCentre,
    aboveRight,
    automatic, ///< Left-aligned; above only if it does not fit below and there is more room there.
};

/** Where a popup of some size opens. It is pushed inside the window, so that all of it can be reached. */
juce::Rectangle<int> placePopup (int width, int height, PopupPlacement, juce::Rectangle<int> anchor,
                                 juce::Rectangle<int> window);

/** The base of the selects and pickers: a box with a caption and an arrow that opens a popup on the window's
    WidgetOverlay. The popup is closed before a choice is reported. Message thread only. */
class DropDown : public ButtonBase
{
public:
    /** How wide the popup may grow to fit its content. */
    float popupWidth = 250.0f;
    float popupMaxHeight = 150.0f;
    PopupPlacement placement = PopupPlacement::belowLeft;

    /** Does nothing in a window without a WidgetOverlay. */
    void showPopup();
    void closePopup();
    bool isPopupOpen() const { return overlay != nullptr && overlay->getContent() == &popup; }

    int getPreferredHeight() const { return juce::roundToInt (getStyle().height); }
    float getContentWidth() const override;

    void paint (juce::Graphics&) override;

protected:
    /** The popup is a member of the subclass, so it is only remembered here. A list's caption keeps two gaps from
        the arrow, a picker's, which has its picture in front, one. */
    explicit DropDown (juce::Component& popupToShow, int captionGaps = 1)
        : popup (popupToShow), gapsBeforeIndicator (captionGaps)
    {
    }

    DropDownState getDropDownState() const;
    virtual const DropDownStyle& getStyle() const = 0;

    /** Readies the popup for opening and returns the size it would like. */
    virtual juce::Rectangle<float> preparePopup() = 0;
    virtual void popupOpened() {}

    /** For a picture of the choice before the caption: the room it takes, and its drawing at the left of an area. */
    virtual float getPreviewWidth() const { return 0.0f; }
    virtual void drawPreview (juce::Graphics&, juce::Rectangle<float>) const {}

private:
    void clicked() override { showPopup(); }
    juce::Font getFont() const;
    juce::Rectangle<int> getCaptionArea() const;

    juce::Component& popup;
    const int gapsBeforeIndicator;
    SafePointer<WidgetOverlay> overlay;
};

} // namespace quarvel::kx
