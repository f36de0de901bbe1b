#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace quarvel
{

/** How any part of an instance asks the window for an alert or a dialog. Message thread.

    The window fills the hooks and resets them when it closes. They can always be called: without a window nothing
    happens, and a question is never answered.
*/
struct EditorHooks
{
    template <typename... Args>
    struct Hook : std::function<void (Args...)>
    {
        Hook() : std::function<void (Args...)> ([] (Args...) {}) {}
        using std::function<void (Args...)>::operator=;
    };

    using Text = const juce::String&;

    void resetEditorHooks() { *this = {}; }

    /** Set once the window that filled the hooks is on the screen; a report that finds none is kept for it. */
    bool hasWindow = false;

    Hook<Text /*title*/, Text /*message*/> showAlert;
    Hook<Text /*title*/, Text /*message*/, Text /*okText*/, std::function<void (bool confirmed)>> showConfirm;
    Hook<> onThemeChanged;

    Hook<> openExampleDialog;
    Hook<Text /*title*/, Text /*text*/, int /*width*/, int /*height*/> openGenericTextDialog;
    Hook<> openChangeTempoDialog;
    Hook<> openEditBoxDialog;
    Hook<> openSettingsDialog;
    Hook<> openAboutDialog;
    Hook<> openProjectInfoDialog;
    Hook<std::function<void (juce::String format, int bitrate)>> openRenderDialog;
    Hook<Text /*title*/, Text /*message*/, Text /*link*/> openCheckForUpdatesDialog;
    Hook<> openAudioSettingsDialog;
};

} // namespace quarvel
