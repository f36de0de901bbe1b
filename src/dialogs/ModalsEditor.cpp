/*
 * Fills the processor's dialog hooks with functions that build a content and pass it to open(),
 * which stacks it in openDialogs and shows it in the overlay. Closing a content takes it off the
 * stack and shows the newest of the rest, or gives the focus back once none is left. The audio
 * settings stay out of this stack: they have a window of their own, and a second request brings
 * the open one to the front.
 */
#include "dialogs/ModalsEditor.h"

#include "dialogs/boxes/ChangeTempoContent.h"
#include "dialogs/boxes/EditBoxContent.h"
#include "dialogs/settings/AudioSettings.h"
#include "dialogs/settings/RenderContent.h"
#include "dialogs/settings/SettingsContent.h"
#include "dialogs/texts/ProjectInfoContent.h"
#include "dialogs/texts/TextContents.h"
#include "plugin/OrvAudioProcessor.h"
#include "widgets/kx/layers/Dialog.h"

namespace quarvel
{

template <typename Content, typename Hook, typename... Leading>
void ModalsEditor::install (Hook& hook, Leading&... leading)
{
    // The leading arguments are captured by reference, so they must live as long as the hook does.
    // The hook's own arguments arrive with each call, and each call builds a new content.
    hook = [this, &leading...] (const auto&... arguments)
    { open (std::make_unique<Content> (leading..., arguments...)); };
}

ModalsEditor::ModalsEditor (OrvAudioProcessor& processorToServe, kx::DialogOverlay& overlay)
    : processor (processorToServe), dialogOverlay (overlay)
{
    install<ExampleDialogContent> (processor.openExampleDialog);
    install<GenericTextContent> (processor.openGenericTextDialog);
    install<ChangeTempoContent> (processor.openChangeTempoDialog, processor);
    install<EditBoxContent> (processor.openEditBoxDialog, processor);
    install<SettingsContent> (processor.openSettingsDialog, processor);
    install<AboutContent> (processor.openAboutDialog);
    install<ProjectInfoContent> (processor.openProjectInfoDialog, processor.settings);
    install<RenderContent> (processor.openRenderDialog, processor);
    install<CheckForUpdatesContent> (processor.openCheckForUpdatesDialog);
    processor.openAudioSettingsDialog = [this] { openAudioSettings(); };
}

ModalsEditor::~ModalsEditor()
{
    // It must not outlive the devices that it shows.
    audioSettingsWindow.deleteAndZero();
}

void ModalsEditor::open (std::unique_ptr<DialogContent> content)
{
    // Only the first dialog records the focus. When a second one opens, the focus may lie inside
    // the first, which is gone by the time the stack is empty.
    if (openDialogs.empty())
        previousFocus = juce::Component::getCurrentlyFocusedComponent();

    // A drop-down's popup would stay in front of the new dialog.
    if (auto* popups = kx::WidgetOverlay::findFor (dialogOverlay))
        popups->close();

    // Moving the unique_ptr below leaves the content at its address, so the captured reference
    // stays good.
    content->onClose = [this, &closing = *content] { close (closing); };
    openDialogs.push_back (std::move (content));
    showNewest();
}

void ModalsEditor::close (const DialogContent& closing)
{
    // The overlay closes before the next line deletes the content. After that, `closing` refers to
    // nothing and must not be used.
    dialogOverlay.close();
    std::erase_if (openDialogs, [&] (const auto& content) { return content.get() == &closing; });

    if (! openDialogs.empty())
        showNewest();
    else if (previousFocus != nullptr && previousFocus->isShowing())
        previousFocus->grabKeyboardFocus();
}

void ModalsEditor::showNewest()
{
    auto& content = *openDialogs.back();
    dialogOverlay.showDialog (content, content.getTitle(), content.getWidth(), content.getHeight());

    // Keys must not go on editing the grid behind the dialog, but the focus is not taken away from the host.
    if (dialogOverlay.getTopLevelComponent()->hasKeyboardFocus (true))
        content.grabKeyboardFocus();
}

void ModalsEditor::openAudioSettings()
{
    if (audioSettingsWindow != nullptr)
        audioSettingsWindow->toFront (true);
    else if (auto* devices = processor.findDeviceManager())
        audioSettingsWindow = showAudioSettingsDialog (*devices, processor);
}

} // namespace quarvel
