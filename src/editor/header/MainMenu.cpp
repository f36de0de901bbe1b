/*
 * Supplies the menu bar with its names and builds each menu from a list of items. JUCE asks for a
 * menu by its index, the matching builder returns rows of text, action, tick and enabled state,
 * and getMenuForIndex() turns them into a popup menu. Ticks, labels and enabled states are read
 * while the menu is built, whereas the actions run later, when an item is chosen. The small
 * helpers below make the kinds of item that several menus share.
 */
#include "editor/header/MainMenu.h"

#include "core/settings/ZoomSteps.h"
#include "editor/WindowFit.h"
#include "editor/developer/DebugReports.h"
#include "editor/header/PanelToggles.h"
#include "plugin/OrvAudioProcessor.h"
#include "themes/ThemeRegistry.h"

namespace quarvel
{
namespace
{
constexpr int logWidth = 580;
constexpr int logHeight = 500;

// JUCE has an application object only when the program runs as an application. Inside a host the
// pointer is null and the item does nothing.
void quit()
{
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        application->systemRequestedQuit();
}
} // namespace

// The later initialisers read processor and context, so those two members must stay declared
// before devFlag and gridTesting.
MainMenu::MainMenu (OrvAudioProcessor& processorToUse)
    : processor (processorToUse),
      context (processor.context),
      devFlag (processor.getDevFlag()),
      gridTesting (context.launchpadEvents)
{
    setOpaque (true);
    menuBar.setModel (this);
    addAndMakeVisible (menuBar);
}

void MainMenu::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));
}

juce::StringArray MainMenu::getMenuBarNames()
{
    juce::StringArray names { "File", "Edit", "View", "Help" };

    // This name must stay last. Without it there are four names, so index 4 fails the range check
    // in getMenuForIndex() and the developer items cannot be reached.
    if (devFlag)
        names.add ("Developer");

    return names;
}

juce::PopupMenu MainMenu::getMenuForIndex (int topLevelMenuIndex, const juce::String&)
{
    // The order must match getMenuBarNames(), since the index of a name picks its builder.
    constexpr std::array builders { &MainMenu::fileItems, &MainMenu::editItems, &MainMenu::viewItems,
                                    &MainMenu::helpItems, &MainMenu::developerItems };
    juce::PopupMenu menu;

    if (! juce::isPositiveAndBelow (topLevelMenuIndex, getMenuBarNames().size()))
        return menu;

    // The list lasts only as long as this loop, so the handler below takes its own copy of the
    // action.
    for (const auto& item : (this->*builders[static_cast<size_t> (topLevelMenuIndex)])())
    {
        // JUCE posts the action of a chosen item, so the window may have closed before it runs.
        const auto act = [self = SafePointer (this), action = item.action]
        {
            if (self != nullptr)
                action();
        };

        if (item.text.isEmpty())
            menu.addSeparator();
        else
            menu.addItem (item.text, item.enabled, item.ticked, act);
    }

    return menu;
}

//==============================================================================
MainMenu::Items MainMenu::fileItems()
{
    return {
        { "New Project", send (ModalTypes::NewProject) },
        { "Reload Project", send (ModalTypes::ReloadProject) },
        { "Open Project", send (ModalTypes::OpenProject) },
        { "Save", send (ModalTypes::SaveProject) },
        { "Save As", send (ModalTypes::SaveProjectAs) },
        {},
        { "Render Audio", send (ModalTypes::RenderProject) },
        { "Export Project", send (ModalTypes::ExportProject) },
        {},
        { "Exit", quit },
    };
}

MainMenu::Items MainMenu::editItems()
{
    constexpr LaunchpadEvent reloadPage { LaunchpadEvent::reinitialise, 1, 127 };

    Items items {
        { "Project Settings", processor.openSettingsDialog },
        {},
        { "Turn off All Sounds", [this] { processor.controllerPanel.allSoundsOff(); } },
        { "Refresh MIDI Grid Device", [this, reloadPage] { context.launchpadEvents.publish (reloadPage); } },
    };

    // Goes in at the front, above the project settings. In a host the audio device belongs to the
    // host, so the item is left out.
    if (processor.isStandalone)
        items.insert (items.begin(), { "Audio Settings", [this] { openAudioSettings(); } });

    return items;
}

MainMenu::Items MainMenu::viewItems()
{
    return {
        panelItem ("Media Explorer", setting::mediaExplorerActive, toggleMediaExplorer),
        {},
        panelItem ("Box Editor", setting::boxEdited, toggleBoxEditorFromMenu),
        panelItem ("Page Editor", setting::pageEdited, togglePageEditorFromMenu),
        panelItem ("Arranger", setting::timelineActive, toggleArrangerFromMenu),
        {},
        zoomItem ("Zoom In", +1),
        zoomItem ("Zoom Out", -1),
        {},
        themeItem (kx::ThemeRegistry::lightName),
        themeItem (kx::ThemeRegistry::darkName),
    };
}

MainMenu::Items MainMenu::helpItems()
{
    // Whether an update check is available is asked each time the menu opens, so the item needs no
    // listener to stay current.
    return {
        { "Project Notes", processor.openProjectInfoDialog },
        {},
        webItem ("Online Help", "manual"),
        webItem ("User Panel", "user-panel"),
        { .text = "Check for Updates",
          .action = [this] { processor.updateCheck.start(); },
          .enabled = processor.updateCheck.isAvailable() },
        { "About", processor.openAboutDialog },
    };
}

MainMenu::Items MainMenu::developerItems()
{
    // Label and action share one reading, taken when the menu is built. The item therefore does
    // what its text says, even if the state changes while the menu is open.
    const auto testing = gridTesting.isRunning();
    const auto showsGrid = context.settings.get (setting::panelType) == panel::controller;
    const auto otherPanel = showsGrid ? panel::developer : panel::controller;

    return {
        { testing ? "Stop Grid Test" : "Start Grid Test", [this, testing] { gridTesting.setRunning (! testing); } },
        { showsGrid ? "Developer Tools" : "Controller Panel",
          [this, otherPanel] { context.settings.set (setting::panelType, otherPanel); } },
        { "Show Example Dialog", processor.openExampleDialog },
        {},
        reportItem ("Debug Sample Processor", reportVoices),
        reportItem ("Debug Undo", reportUndoHistory),
        reportItem ("Debug Sample Load", reportLoadedSamples),
        reportItem ("Debug BPM / Settings", reportSettings),
        {},
        reportItem ("Debug Buffers", reportBuffers),
        { "Show Log", [this] { showLog(); } },
        { "Clear Log", [this] { context.debugLog.clear(); } },
    };
}

//==============================================================================
MainMenu::Action MainMenu::send (ModalTypes type)
{
    return [this, type] { context.modalEvents.publish (type); };
}

// The tick shows the setting as it was when the menu opened. The toggle is handed the context at
// the click and works from the state at that time.
MainMenu::Item MainMenu::panelItem (const juce::String& text, Setting<bool> isOpen, void (*toggle) (Context&))
{
    return { .text = text, .action = [this, toggle] { toggle (context); }, .ticked = context.settings.get (isOpen) };
}

// Moves one place through zoomSteps, with +1 for in and -1 for out. The item is disabled at both
// ends of the list and where the window could not be shown at the next step.
MainMenu::Item MainMenu::zoomItem (const juce::String& text, int direction)
{
    // The steps go from the zoom that the window is shown at. A scale between the steps counts as the first of them.
    const auto& window = *getTopLevelComponent();
    // The stored scale may be larger than what fits. Counting from it could make Zoom Out pick a
    // step that still does not fit, and the window would not change.
    const auto shown = windowFit::largestZoomThatFits (context.settings.get (setting::windowScale), window);
    const auto current = std::ranges::find (zoomSteps, shown);
    // With the shown zoom at index 2, zooming in gives 3 and zooming out gives 1. A scale that is
    // not in the list counts as index 0, so zooming in gives 1 and zooming out gives -1, which is
    // no step.
    const auto next = (current != zoomSteps.end() ? current - zoomSteps.begin() : 0) + direction;
    // std::ssize is signed, so a next of -1 is compared as a negative number.
    const auto isStep = next >= 0 && next < std::ssize (zoomSteps);

    // isStep has to be tested before zoomSteps is indexed. The action indexes without a test of
    // its own and relies on the item being disabled when next is outside the list. A step counts
    // as fitting when the fit function returns it unchanged.
    return { .text = text,
             .action = [this, next] { context.settings.set (setting::windowScale, zoomSteps[size_t (next)]); },
             .enabled =
                 isStep
                 && windowFit::largestZoomThatFits (zoomSteps[size_t (next)], window) == zoomSteps[size_t (next)] };
}

MainMenu::Item MainMenu::themeItem (const juce::String& name)
{
    // The theme is set before the event goes out, so whoever redraws the LEDs in response finds
    // the new theme in place.
    const auto select = [this, name]
    {
        processor.setTheme (name);
        context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
    };

    // Another instance may have switched the theme for all, so the tick goes by what is drawn.
    return { .text = name + " Theme", .action = select, .ticked = kx::activeTheme().name == name };
}

MainMenu::Item MainMenu::webItem (const juce::String& text, const juce::String& path)
{
    const juce::URL site (buildSettings.webSite);

    // With no site in the build settings the item still shows, but disabled. The handler keeps its
    // own copies of the address and the path.
    return { .text = text,
             .action = [site, path] { site.getChildURL (path).launchInDefaultBrowser(); },
             .enabled = ! site.isEmpty() };
}

// The report is composed when the item is chosen, not when the menu opens, so it shows the state
// at the click. A heading line with the item's text goes before it in the log.
MainMenu::Item MainMenu::reportItem (const juce::String& text, juce::StringArray (*compose) (const Context&))
{
    const auto writeToLog = [this, text, compose]
    {
        context.appendReportLine ("== " + text);

        for (const auto& line : compose (context))
            context.appendReportLine (line);
    };

    return { text, writeToLog };
}

//==============================================================================
void MainMenu::openAudioSettings()
{
    // The loop player and the preview voice are ended before the dialog opens, so neither carries
    // on behind it.
    processor.loopPlayer.stop();
    context.samples.removeBoxVoice (previewVoiceId);
    processor.openAudioSettingsDialog();
}

void MainMenu::showLog()
{
    // The dialog gets the log joined into one string at this moment, so lines added later do not
    // appear in it.
    processor.openGenericTextDialog ("Log", context.debugLog.joinIntoString ("\n"), logWidth, logHeight);
}

} // namespace quarvel
