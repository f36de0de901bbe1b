/*
 * Shows the project's and the window's settings, and carries the edits over when Save is pressed.
 * The constructor fills the controls from the stored values, the drop-downs' callbacks note new
 * choices in members, and save() compares or writes them and then announces the change. The two
 * clear buttons work apart from this: each asks for confirmation through confirm() and then acts
 * at once, so closing without Save does not undo them. Both end by having updateSizes() refresh
 * the size labels.
 */
#include "dialogs/settings/SettingsContent.h"

#include "core/files/Folders.h"
#include "core/settings/ZoomSteps.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int leftX = 15, comboX = 80, rightX = 200;
constexpr int controllerY = 15, zoomY = 45, themeY = 75, clearY = 180;

enum ThemeId
{
    // These ids live only in the drop-down. save() goes by the item's text, which is the theme's
    // name, so they can be renumbered freely.
    light = 1,
    dark
};

// Adds up the sizes of the files that walkFolder() reports, hidden ones included. A path that is
// not an existing folder gives 0.
juce::int64 sizeOfFilesIn (const juce::File& folder)
{
    juce::int64 total = 0;

    const auto add = [&total] (const juce::File& file)
    {
        total += file.getSize();
        return true;
    };

    if (folder.isDirectory())
        walkFolder (folder, false, add, HiddenFiles::include);

    return total;
}
} // namespace

SettingsContent::SettingsContent (OrvAudioProcessor& processorToEdit)
    : DialogContent ("Project Settings", 390, 250),
      processor (processorToEdit),
      selectedLaunchpadType (processor.settings.get (setting::launchpadType)),
      selectedScale (processor.settings.get (setting::windowScale))
{
    initCombos();
    initCheckboxes();
    initButtons();
    updateSizes();
}

void SettingsContent::initCombos()
{
    launchpadTypeCombo.addItem ("No controller", controllerType::none);
    launchpadTypeCombo.addItem ("Launchpad X/Pro/MK3", controllerType::launchpad);
    launchpadTypeCombo.setSelectedId (selectedLaunchpadType);
    launchpadTypeCombo.onChange = [this] (int type, const auto&) { selectedLaunchpadType = type; };
    place (launchpadTypeCombo, { comboX, controllerY }, 180);

    // The steps are in hundredths of a percent, and the division is one of integers: a step of
    // 12500 would read "125%". The undivided step is the item's id, and so the value that is
    // stored.
    for (const auto scale : zoomSteps)
        rescaleCombo.addItem (juce::String (scale / 100) + "%", scale);

    rescaleCombo.setSelectedId (selectedScale);
    rescaleCombo.onChange = [this] (int scale, const auto&) { selectedScale = scale; };
    place (rescaleCombo, { comboX, zoomY }, 90);

    // Another instance may have switched the theme for all, so the choice starts from what is drawn.
    themeCombo.addItem (kx::ThemeRegistry::lightName, light);
    themeCombo.addItem (kx::ThemeRegistry::darkName, dark);
    // An active theme with any name other than the light one's is shown as dark.
    themeCombo.setSelectedId (kx::activeTheme().name == kx::ThemeRegistry::lightName ? light : dark);
    place (themeCombo, { comboX, themeY }, 90);
}

void SettingsContent::initCheckboxes()
{
    latencyCheckbox.setSelected (processor.settings.get (setting::latencyCom));
    relativePathsCheckbox.setSelected (processor.settings.get (setting::relativePaths));
    autoConvertTempoCheckbox.setSelected (processor.settings.get (setting::autoConvertTempo));

    place (latencyCheckbox, { leftX, 115 }, 160);
    place (relativePathsCheckbox, { rightX, 115 }, 180);
    place (autoConvertTempoCheckbox, { leftX, 145 }, 180);
}

void SettingsContent::initButtons()
{
    clearCacheBtn.onClick = [this]
    { confirm ("Clear Cache", "Are you sure you want to clear the cache?", &SettingsContent::clearCache); };

    clearMediaDbBtn.onClick = [this]
    {
        confirm ("Clear Media Database",
                 "This will delete the entire media database. All media folders will need to be scanned again.",
                 &SettingsContent::clearMediaDb);
    };

    saveBtn.onClick = [this] { save(); };

    place (clearCacheBtn, { leftX, clearY }, 100);
    place (clearMediaDbBtn, { rightX, clearY }, 110);
    placeButtons ({ &closeBtn, &saveBtn }, {});
}

void SettingsContent::paintContent (juce::Graphics& g)
{
    constexpr int width = 70;

    drawLabel (g, "Controller", { leftX, controllerY }, width);
    drawLabel (g, "Zoom", { leftX, zoomY }, width);
    drawLabel (g, "Theme", { leftX, themeY }, width);
    drawLabel (g, cacheSizeText, { 125, clearY }, width);
    drawLabel (g, mediaDbSizeText, { 320, clearY }, width);
}

// The controller, the theme and the paths are acted on only if they differ from what is in force,
// because each sets off further work. The other settings are simply written.
void SettingsContent::save()
{
    auto& context = processor.context;
    auto& settings = processor.settings;

    if (settings.get (setting::launchpadType) != selectedLaunchpadType)
    {
        // Stored before the event goes out, so that whoever redraws the LEDs in response can
        // already read the new type.
        settings.set (setting::launchpadType, selectedLaunchpadType);
        context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
    }

    settings.set (setting::windowScale, selectedScale);

    // The items carry the themes' own names, so the text can be compared with the active theme and
    // passed on as it is.
    if (themeCombo.getText() != kx::activeTheme().name)
        processor.setTheme (themeCombo.getText());

    settings.set (setting::latencyCom, latencyCheckbox.isSelected());
    // The dialog has no control for this setting, so every Save resets it to false.
    settings.set (setting::strictMode, false);
    settings.set (setting::autoConvertTempo, autoConvertTempoCheckbox.isSelected());

    // Without a project folder there is nothing for a path to be relative to.
    if (const auto relative = relativePathsCheckbox.isSelected();
        relative != settings.get (setting::relativePaths) && context.getDocFolder() != juce::File())
        context.rebaseBoxPaths (context.getDocFolder(), relative);

    // Comes after all the changes above, so that a listener which reads the settings again finds
    // the new values.
    context.modalEvents.publish (ModalTypes::SettingsChanged);
    close();
}

// Takes the action as a pointer to a member, so that both clear buttons can share the question and
// the check after it. The answer may come when this dialog is gone, so the callback holds a
// SafePointer and does nothing if that has become null.
void SettingsContent::confirm (const juce::String& title, const juce::String& question,
                               void (SettingsContent::*action)())
{
    processor.showConfirm (title, question, "OK",
                           [self = SafePointer (this), action] (bool confirmed)
                           {
                               if (confirmed && self != nullptr)
                                   std::invoke (action, *self.getComponent());
                           });
}

// Runs in stages: the spinner appears, whenIdle() holds start back until the loader has no work,
// start requests the clearing, and finish tidies up. None of the three callbacks captures a bare
// pointer to this dialog.
void SettingsContent::clearCache()
{
    // The loader keeps these callbacks, so they may outlive the dialog, but never the processor.
    const auto showSpinner = [&owner = processor] { owner.showSpinner ("Clearing cache..."); };

    // The spinner belongs to the processor and must go even if the dialog has been closed
    // meanwhile. Only the button and the labels depend on the dialog, hence the check around them
    // alone.
    const auto finish = [self = SafePointer (this), &owner = processor]
    {
        owner.hideSpinnerOnly();

        if (self != nullptr)
        {
            self->clearCacheBtn.setEnabled (true);
            self->updateSizes();
        }
    };

    const auto start = [showSpinner, finish, &loader = processor.sampleLoader]
    {
        showSpinner(); // The job before this one hides it when it ends.
        loader.requestClearCache ([finish] (bool) { finish(); });
    };

    // Shown at once, as the wait for the loader may be long. The button stays disabled until
    // finish runs, which keeps a second click from queueing another request.
    showSpinner();
    clearCacheBtn.setEnabled (false);
    processor.sampleLoader.whenIdle (start, finish);
}

void SettingsContent::clearMediaDb()
{
    auto& cache = processor.context.mediaInfoCache;

    // In this order, no save can bring the old records back.
    cache.clear();
    cache.getDatabaseFile().deleteFile();
    updateSizes();
}

// Walks the whole cache folder, so it runs when the dialog opens and after a clearing, while
// paintContent() draws the stored texts. A database file that does not exist counts as 0 bytes.
void SettingsContent::updateSizes()
{
    const auto& context = processor.context;

    cacheSizeText = juce::File::descriptionOfSizeInBytes (sizeOfFilesIn (context.config.values().cacheFolder));
    mediaDbSizeText = juce::File::descriptionOfSizeInBytes (context.mediaInfoCache.getDatabaseFile().getSize());
    repaint();
}

} // namespace quarvel
