#pragma once

#include "dialogs/DialogContent.h"
#include "widgets/kx/inputs/TextField.h"

// The dialogs that only tell the user something. Message thread.
namespace quarvel
{

/** The least that a dialog consists of, for the Developer menu. */
class ExampleDialogContent final : public DialogContent
{
public:
    ExampleDialogContent();

private:
    void paintContent (juce::Graphics&) override;
};

/** The product's version, maker and build date. */
class AboutContent final : public DialogContent
{
public:
    AboutContent();

private:
    void paintContent (juce::Graphics&) override;
};

/** A text of any length, to scroll through and copy from. */
class GenericTextContent : public DialogContent
{
public:
    GenericTextContent (const juce::String& title, const juce::String& text, int width, int height);

private:
    kx::TextField messageField { kx::TextFieldVariant::Small };
};

/** The outcome of the update check, with a Download button if there is a link. */
class CheckForUpdatesContent final : public GenericTextContent
{
public:
    CheckForUpdatesContent (const juce::String& title, const juce::String& message, const juce::String& link);

private:
    kx::Button downloadBtn { kx::ButtonVariant::Default, "Download" };
};

} // namespace quarvel
