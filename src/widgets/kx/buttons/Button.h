#pragma once

#include "assets/IconIndex.h"
#include "widgets/kx/buttons/ButtonBase.h"

namespace quarvel::kx
{

/** A push button: a themed box with an optional icon and a one-line caption. Message thread only. */
class Button : public ButtonBase
{
public:
    explicit Button (ButtonVariant = ButtonVariant::Default, const juce::String& text = {},
                     int iconIndex = icon::blank);

    void setIcon (int newIconIndex);
    /** Icons that replace the main one while the button is, or is not, selected. */
    void setToggleIcons (int whileSelected, int whileUnselected);
    /** Overrides the style's icon size. */
    void setIconSize (float);

    /** The icon for the present state; `icon::blank` when there is none. */
    int getShownIcon() const;

    const ButtonStyle& getStyle() const { return activeTheme().buttonStyles[variant][getState()]; }
    float getContentWidth() const override;
    int getPreferredHeight() const { return getStyle().outerHeight(); }

    void paint (juce::Graphics&) override;
    void resized() override { appearanceChanged(); }

protected:
    void appearanceChanged() override;

private:
    /** What painting needs beyond the style record, kept until the record, the size or the content changes. */
    struct Layout
    {
        const ButtonStyle* style;
        juce::Font font;
        juce::Rectangle<int> textBounds;
        juce::Path iconPath;
    };

    bool hasIcon() const;
    float getIconSize() const { return iconSize.value_or (getStyle().iconSize); }
    juce::Font getFont() const;
    juce::Rectangle<float> getBox() const;
    juce::Rectangle<int> getTextBounds() const;
    juce::Rectangle<float> getIconBounds() const;
    void drawShadow (juce::Graphics&) const;

    const ButtonVariant variant;
    int iconIndex, selectedIconIndex = icon::blank, unselectedIconIndex = icon::blank;
    std::optional<float> iconSize;
    std::optional<Layout> layout;
};

/** A button whose tick is its selected flag. A click flips the tick and then calls `onClick`. */
class Checkbox : public Button
{
public:
    explicit Checkbox (const juce::String& text = {});

private:
    void clicked() override;
};

} // namespace quarvel::kx
