#pragma once

#include "editor/ClickFocus.h"
#include "editor/ControllerPanelEditor.h"
#include "editor/DropRecovery.h"
#include "editor/InstrumentPanelEditor.h"
#include "editor/Tooltips.h"
#include "editor/WindowStartup.h"
#include "editor/XEventPump.h"
#include "widgets/kx/KXLookAndFeel.h"
#include "widgets/kx/layers/Alert.h"
#include "widgets/kx/layers/Dialog.h"
#include "widgets/kx/layers/Spinner.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace quarvel
{
class ProjectFileHandler;
class Settings;

/** The window of one instance: the panel that "panelType" asks for, under the layers for dialogs, popups, alerts and
    the spinner. While it lives, the processor's hooks lead here. Message thread. */
class OrvAudioProcessorEditor final : public juce::AudioProcessorEditor, private juce::AsyncUpdater
{
public:
    explicit OrvAudioProcessorEditor (OrvAudioProcessor&);
    ~OrvAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** A host or the application puts the window on the screen in one of these ways. */
    void visibilityChanged() override;
    void parentHierarchyChanged() override;

    /** The user's zoom is the only scale, so a host's suggestion merely lays the window out again. */
    void setScaleFactor (float) override { applyWindowScale(); }

    ProjectFileHandler& getProjectFileHandler();

private:
    void initAlertAndConfirm();
    void subscribeEvents();
    void handleCommand (ModalTypes, const juce::var& payload);
    void applyTheme();

    void applyWindowScale();
    void fitToDisplay();
    void showPanel();
    void handleAsyncUpdate() override { showPanel(); }

    OrvAudioProcessor& owner;
    Settings& settings;

    kx::KXLookAndFeel lookAndFeel;
    kx::WidgetOverlay widgetOverlay;
    kx::DialogOverlay dialogOverlay;
    kx::AlertOverlay alertOverlay;
    kx::Spinner spinner;
    Tooltips tooltips { *this };
    ClickFocus clickFocus { *this };
    DropRecovery dropRecovery { *this };
    XEventPump eventPump;

    ControllerPanelEditor controllerPanel { owner };
    InstrumentPanelEditor instrumentPanel { owner };

    /** The parts from other folders that answer the processor's hooks and commands. */
    struct Services;
    std::unique_ptr<Services> services;

    std::optional<WindowStartup> startup;

    kx::ThemeListener themeListener { [this] { applyTheme(); } };
    Subscription layoutSubscription, zoomSubscription, scaleSubscription, modalSubscription;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvAudioProcessorEditor)
};

} // namespace quarvel
