#pragma once

#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/layers/Overlay.h"

namespace quarvel::kx
{

/** A message box with a title, a text and one or two buttons. Message thread only. */
class Alert final : public juce::Component
{
public:
    using OnResult = std::function<void (bool confirmed)>;

    /** Called by either button, before the result is reported. */
    std::function<void()> onClose;

    Alert();

    void setInfo (const juce::String& title, const juce::String& text);
    void setConfirm (const juce::String& title, const juce::String& text, OnResult, const juce::String& confirmCaption);

    juce::String getMessage() const { return messageView.getText(); }

    /** How much taller the box would have to be to show its text without scrolling. */
    int getMissingHeight() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void setContent (const juce::String& title, const juce::String& text, bool isConfirm);
    void finish (bool confirmed);
    void updateStyle();

    Button cancelButton { ButtonVariant::Default }, confirmButton { ButtonVariant::Primary };
    juce::TextEditor messageView;
    OnResult onConfirm;
    int themeId = 0;
};

/** The layer that dims the window and shows an alert until one of its buttons is pressed. */
class AlertOverlay final : public Overlay
{
public:
    static constexpr const char* id = "AlertOverlay";

    AlertOverlay();

    void showInfo (const juce::String& title, const juce::String& text);

    /** The result arrives with the alert already hidden, so the callback may show the next one. */
    void showConfirm (const juce::String& title, const juce::String& text, Alert::OnResult,
                      const juce::String& confirmCaption = "OK");

    const Alert& getAlert() const { return alert; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    Alert alert;
};

} // namespace quarvel::kx
