/*
 * Opens and closes four side panels by publishing modal events, and reads whether one is open from
 * its setting. Nothing here writes those settings, so the code that handles the events has to keep
 * them in step. The menu functions go through toggleAlone, unless there is an arranger to uncover,
 * while the tool bar ones may also clear the selection or stop the player.
 */
#include "editor/header/PanelToggles.h"

#include "core/Context.h"
#include "core/events/ProcessEvents.h"

namespace quarvel
{
namespace
{
struct SidePanel
{
    bool isOpen (const Context& context) const { return context.settings.get (key); }
    void toggle (Context& context) const { context.modalEvents.publish (isOpen (context) ? close : open); }

    void closeIfOpen (Context& context) const
    {
        if (isOpen (context))
            context.modalEvents.publish (close);
    }

    // A reference, so the setting object must live as long as the panel.
    const Setting<bool>& key;
    ModalTypes open, close;
};

using enum ModalTypes;

constexpr SidePanel boxEditor { setting::boxEdited, OpenBoxEditor, CloseBoxEditor };
constexpr SidePanel pageEditor { setting::pageEdited, OpenPageEditor, ClosePageEditor };
constexpr SidePanel arranger { setting::timelineActive, OpenTimeline, CloseTimeline };
constexpr SidePanel mediaExplorer { setting::mediaExplorerActive, OpenMediaExplorer, CloseMediaExplorer };

void closeAllPanels (Context& context)
{
    for (const auto& panel : { arranger, pageEditor, boxEditor, mediaExplorer })
        panel.closeIfOpen (context);
}

void toggleAlone (Context& context, const SidePanel& panel)
{
    // Read before the closing, because a handler of the close event may clear the setting, and the
    // panel would then open again.
    const auto wasOpen = panel.isOpen (context);
    closeAllPanels (context);

    if (! wasOpen)
        context.modalEvents.publish (panel.open);
}

/** An arranger that the explorer hides is brought back, not closed. False when that is not the case. */
bool uncoverArranger (Context& context)
{
    if (! arranger.isOpen (context) || ! mediaExplorer.isOpen (context))
        return false;

    mediaExplorer.closeIfOpen (context);
    return true;
}
} // namespace

void toggleMediaExplorer (Context& context)
{
    pageEditor.closeIfOpen (context);
    boxEditor.closeIfOpen (context);
    // An open arranger is left as it is, which gives the covered state that uncoverArranger looks
    // for.
    mediaExplorer.toggle (context);
}

void toggleBoxEditorFromMenu (Context& context)
{
    toggleAlone (context, boxEditor);
}

void togglePageEditorFromMenu (Context& context)
{
    toggleAlone (context, pageEditor);
}

void toggleArrangerFromMenu (Context& context)
{
    if (! uncoverArranger (context))
        toggleAlone (context, arranger);
}

void toggleBoxEditorFromToolbar (Context& context)
{
    // With the arranger open, a lone selected box is deselected whether the editor is about to
    // open or close.
    if (arranger.isOpen (context) && context.selectedBoxIds().size() == 1)
        context.selection = {};

    pageEditor.closeIfOpen (context);
    boxEditor.toggle (context);
}

void togglePageEditorFromToolbar (Context& context)
{
    boxEditor.closeIfOpen (context);
    pageEditor.toggle (context);
}

void toggleArrangerFromToolbar (Context& context)
{
    if (uncoverArranger (context))
        return;

    boxEditor.closeIfOpen (context);
    pageEditor.closeIfOpen (context);

    // Tested before the toggle, so the selection is dropped when the arranger closes and kept when
    // it opens.
    if (arranger.isOpen (context))
        context.selection = {};

    publishPlayerEvent ({ PlayerEvent::Stop });
    arranger.toggle (context);
}

} // namespace quarvel
