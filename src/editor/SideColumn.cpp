/*
 * Turns four open-or-closed settings into what the right-hand column shows. Commands arrive
 * through modalEvents and end as writes to those settings; the watch on them leads to
 * followSettings, which first sets each panel's visibility and then runs its open or close
 * callback if its setting has changed. Keys reach the panels only while nothing covers the parent.
 */
#include "editor/SideColumn.h"

#include "plugin/OrvAudioProcessor.h"

#include "box-editors/BoxEditor.h"

#include "box-editors/page/PageEditor.h"

#include "media-explorer/MediaExplorer.h"

#include "timeline/TimelineEditor.h"

namespace quarvel
{

SideColumn::SideColumn (OrvAudioProcessor& processorToUse, juce::Component& parentToFill)
    : processor (processorToUse), context (processor.context), parent (parentToFill)
{
    addPanel<TimelineEditor> (setting::timelineActive, { 602, 20, 466, 662 });

    addPanel<BoxEditor> (setting::boxEdited, { 604, 20, 464, 677 });

    addPanel<PageEditor> (setting::pageEdited, { 604, 60, 464, 584 });

    addPanel<MediaExplorer> (setting::mediaExplorerActive, { 604, 20, 464, 677 });

    settingsSubscription = context.settings.watch (settingKeys(), [this] { followSettings(); });
    modalSubscription = context.modalEvents.subscribe ([this] (auto type, const auto&) { handleCommand (type); });

    if (! context.settings.get (setting::timelineActive))
        context.settings.set (setting::timelineEdited, false);

    // The watch answers later changes; settings that are already on are applied here, once the
    // panels exist.
    followSettings();
}

SideColumn::~SideColumn()
{
    // An open editor takes the controller's pads, and without a window nothing could hand them back.
    processor.closeEditors();
}

std::vector<SettingKey> SideColumn::settingKeys()
{
    // The plug-in window watches this same list for its layout, so the setting of a new panel
    // belongs here too.
    return { setting::boxEdited, setting::pageEdited, setting::timelineActive, setting::mediaExplorerActive };
}

bool SideColumn::isAnyPanelOpen() const
{
    return std::ranges::any_of (settingKeys(), [this] (auto key) { return context.settings.get<bool> ({ key }); });
}

bool SideColumn::offerKey (const juce::KeyPress& key)
{
    if (isCovered())
        return false;

    // The arranger fails the visibility test while another panel hides it, so its keys are not
    // taken from the page editor.
    for (const auto& panel : panels)
        if (panel.view->isVisible()
            && (panel.isWanted == setting::pageEdited || panel.isWanted == setting::timelineActive))
            return panel.view->keyPressed (key);

    return false;
}

template <typename View>
void SideColumn::addPanel (Setting<bool> isWanted, juce::Rectangle<int> bounds)
{
    auto view = std::make_unique<View> (processor);
    auto& added = *view;

    parent.addChildComponent (added);
    added.setBounds (bounds);
    added.addKeyListener (this);
    // The callbacks keep the concrete type, since Panel holds a plain Component without open or
    // close. The reference stays valid when the vector grows, because the view itself lives on the
    // heap.
    panels.push_back ({ isWanted, std::move (view), [&added] { added.open(); }, [&added] { added.close(); } });
}

void SideColumn::handleCommand (ModalTypes type)
{
    auto& settings = context.settings;

    switch (type)
    {
        case ModalTypes::OpenBoxEditor: return openBoxEditor();
        case ModalTypes::CloseBoxEditor: return settings.set (setting::boxEdited, false);
        case ModalTypes::OpenPageEditor: return openPageEditor();
        case ModalTypes::ClosePageEditor: return settings.set (setting::pageEdited, false);
        case ModalTypes::OpenMediaExplorer: return toggleMediaExplorer();
        case ModalTypes::CloseMediaExplorer: return settings.set (setting::mediaExplorerActive, false);
        case ModalTypes::CloseTimeline: return settings.set (setting::timelineActive, false);
        // An open media explorer would keep the arranger hidden, see shouldShow.
        case ModalTypes::OpenTimeline: closeMediaExplorer(); return settings.set (setting::timelineActive, true);
        default: return;
    }
}

void SideColumn::openBoxEditor()
{
    if (context.settings.get (setting::pageEdited))
        context.modalEvents.publish (ModalTypes::ClosePageEditor);

    closeMediaExplorer();
    // Emptied before the setting is written, because that write is what opens the editor.
    context.selection = {};
    context.settings.set (setting::boxEdited, true);
}

void SideColumn::openPageEditor()
{
    if (context.settings.get (setting::boxEdited))
        context.modalEvents.publish (ModalTypes::CloseBoxEditor);

    closeMediaExplorer();
    context.timelineClipboard.clear();
    context.undoHistory.clear();
    context.settings.set (setting::pageEdited, true);
}

void SideColumn::toggleMediaExplorer()
{
    // The open command also closes: sent while the explorer is open, it turns the setting off.
    const auto show = ! context.settings.get (setting::mediaExplorerActive);

    if (show)
        processor.closeEditors();

    context.settings.set (setting::mediaExplorerActive, show);
}

void SideColumn::closeMediaExplorer()
{
    if (context.settings.get (setting::mediaExplorerActive))
        context.modalEvents.publish (ModalTypes::CloseMediaExplorer);
}

void SideColumn::followSettings()
{
    auto& settings = context.settings;
    // Derived from the two editors on every pass, so a value written elsewhere lasts only until
    // the next one. It is not among settingKeys, so writing it does not call this method again.
    settings.set (setting::blockControllerInput,
                  settings.get (setting::boxEdited) || settings.get (setting::pageEdited));

    for (auto& panel : panels)
        panel.view->setVisible (shouldShow (panel));

    // The exchange records the new state before the callback runs, so a nested pass would not run
    // the same callback twice.
    for (auto& panel : panels)
        if (const auto wanted = settings.get (panel.isWanted); wanted != std::exchange (panel.isOpen, wanted))
            (wanted ? panel.open : panel.close)();
}

bool SideColumn::shouldShow (const Panel& panel) const
{
    const auto isOn = [this] (Setting<bool> key) { return context.settings.get (key); };
    const auto arrangerIsCovered =
        isOn (setting::boxEdited) || isOn (setting::pageEdited) || isOn (setting::mediaExplorerActive);

    // With timelineActive and boxEdited both on, only the box editor shows. The arranger's isOpen
    // stays true, so it reappears later without another call to open.
    return isOn (panel.isWanted) && ! (panel.isWanted == setting::timelineActive && arrangerIsCovered);
}

bool SideColumn::isCovered() const
{
    auto* window = parent.getParentComponent();
    // Probes the parent's top left corner: any other component found there counts as a cover. A
    // child of the parent at that corner would count too, so it must stay free; the panels begin
    // at x 602 or further right.
    return window != nullptr && window->getComponentAt (parent.getPosition()) != &parent;
}

} // namespace quarvel
