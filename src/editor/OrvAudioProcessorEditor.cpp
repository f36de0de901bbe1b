#include "editor/OrvAudioProcessorEditor.h"

#include "dialogs/ModalsEditor.h"
#include "dialogs/beats/ModalsOld.h"
#include "editor/WindowFit.h"
#include "plugin/OrvAudioProcessor.h"
#include "plugin/project/ProjectFileHandler.h"

namespace quarvel
{
namespace
{
/** The desktop's scale holds for the windows of every instance in the process, so each must hear of a change. */
EventEmitter<>& scaleChanges()
{
    static EventEmitter<> emitter;
    return emitter;
}

/** The zoom that the user last chose in any instance, which the windows are shown at where their displays hold them. */
int& chosenZoom()
{
    static int zoom = ConfigValues::defaultWindowScale;
    return zoom;
}
} // namespace

juce::AudioProcessorEditor* OrvAudioProcessor::createEditor()
{
    return new OrvAudioProcessorEditor (*this);
}

struct OrvAudioProcessorEditor::Services
{
    explicit Services (OrvAudioProcessorEditor& windowToServe) : window (windowToServe)
    {
        window.addChildComponent (modalsOld);
    }

    OrvAudioProcessorEditor& window;

    ModalsOld modalsOld { window.owner };

    ProjectFileHandler projectFileHandler { window.owner };

    ModalsEditor modalsEditor { window.owner, window.dialogOverlay };
};

OrvAudioProcessorEditor::OrvAudioProcessorEditor (OrvAudioProcessor& processorToEdit)
    : AudioProcessorEditor (processorToEdit), owner (processorToEdit), settings (owner.settings)
{
    setOpaque (true);
    setName ("PluginEditor");
    setComponentID ("PluginEditor");
    setLookAndFeel (&lookAndFeel);

    initAlertAndConfirm();
    subscribeEvents();

    // From back to front.
    addChildComponent (controllerPanel);
    addChildComponent (instrumentPanel);
    services = std::make_unique<Services> (*this);
    addChildComponent (dialogOverlay);
    addChildComponent (widgetOverlay);
    addChildComponent (alertOverlay);
    addChildComponent (spinner);
    spinner.setAlwaysOnTop (true);

    applyWindowScale();
    startup.emplace (owner, *this);
}

OrvAudioProcessorEditor::~OrvAudioProcessorEditor()
{
    layoutSubscription.unsubscribe();
    modalSubscription.unsubscribe();
    owner.resetEditorHooks();
    setLookAndFeel (nullptr);
}

void OrvAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));
}

void OrvAudioProcessorEditor::resized()
{
    controllerPanel.setBounds (getLocalBounds());
    instrumentPanel.setBounds (getLocalBounds());
}

void OrvAudioProcessorEditor::visibilityChanged()
{
    if (startup)
        startup->windowMayHaveShown();
}

void OrvAudioProcessorEditor::parentHierarchyChanged()
{
    if (startup)
        startup->windowMayHaveShown();
}

ProjectFileHandler& OrvAudioProcessorEditor::getProjectFileHandler()
{
    return services->projectFileHandler;
}

void OrvAudioProcessorEditor::initAlertAndConfirm()
{
    owner.showAlert = [this] (const auto& title, const auto& message) { alertOverlay.showInfo (title, message); };

    owner.showConfirm = [this] (const auto& title, const auto& message, const auto& okText, auto onResult)
    { alertOverlay.showConfirm (title, message, std::move (onResult), okText); };
}

void OrvAudioProcessorEditor::subscribeEvents()
{
    owner.onThemeChanged = [this] { applyTheme(); };

    // One panel often closes just before another opens; waiting for both spares the host a needless resize.
    auto layoutSettings = SideColumn::settingKeys();
    layoutSettings.push_back (setting::panelType);
    layoutSubscription = settings.watch (layoutSettings, [this] { triggerAsyncUpdate(); });

    zoomSubscription = settings.watch ({ setting::windowScale }, [this] { applyWindowScale(); });
    scaleSubscription = scaleChanges().subscribe ([this] { showPanel(); });

    modalSubscription = owner.context.modalEvents.subscribe ([this] (ModalTypes type, const juce::var& payload)
                                                             { handleCommand (type, payload); });
}

void OrvAudioProcessorEditor::handleCommand (ModalTypes type, const juce::var& payload)
{
    if (type == ModalTypes::ShowSpinner)
    {
        const auto text = SpinnerMessage::fromVar (payload);
        spinner.show (text.title, text.message);
    }
    else if (type == ModalTypes::HideSpinner)
    {
        spinner.hide();
    }
    else if (type == ModalTypes::SetWindowTitle)
    {
        getTopLevelComponent()->setName (payload.toString());
    }
}

void OrvAudioProcessorEditor::applyTheme()
{
    lookAndFeel.applyTheme();
    sendLookAndFeelChange();
}

void OrvAudioProcessorEditor::showPanel()
{
    const auto panelType = settings.get (setting::panelType);

    if (panelType == panel::instrument && controllerPanel.isVisible())
        owner.sampleLoader.stopJob();

    controllerPanel.setVisible (panelType == panel::controller);
    instrumentPanel.setVisible (panelType == panel::instrument);
    const auto oldSize = getBounds().getBottomRight();

    if (panelType == panel::instrument)
        setSize (InstrumentPanelEditor::preferredWidth, InstrumentPanelEditor::preferredHeight);
    else if (panelType == panel::controller || getBounds().isEmpty())
        setSize (controllerPanel.getPreferredWidth(), ControllerPanelEditor::preferredHeight);

    if (getBounds().getBottomRight() != oldSize)
        fitToDisplay();

    // JUCE repaints a growing window before the system has enlarged it, which can leave the new part blank.
    getTopLevelComponent()->repaint();
}

void OrvAudioProcessorEditor::applyWindowScale()
{
    chosenZoom() = settings.get (setting::windowScale);
    fitToDisplay();
}

/** The chosen zoom, or less where the display cannot hold the window at it, which it then stays within. */
void OrvAudioProcessorEditor::fitToDisplay()
{
    auto& window = *getTopLevelComponent();
    const auto zoom = windowFit::largestZoomThatFits (chosenZoom(), window);
    const auto scale = static_cast<float> (zoom) / ConfigValues::defaultWindowScale;

    juce::Desktop::getInstance().setGlobalScaleFactor (scale);
    scaleChanges().publish();

    // Inside a host the window is the host's to place.
    if (window.isOnDesktop() && (&window == this || dynamic_cast<juce::TopLevelWindow*> (&window) != nullptr))
        windowFit::keepOnDisplay (window);
}

} // namespace quarvel
