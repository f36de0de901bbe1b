#pragma once

#include "core/events/EventEmitter.h"

namespace quarvel
{

/** Commands and notifications for the user interface. A value carries no payload unless its comment names one. */
enum class ModalTypes
{
    ExportLoop = 3, ///< the box as JSON text
    CloseExportLoop = 4,
    SettingsChanged = 6,
    OpenLoadBeat = 8,
    BeatLoaded = 9, ///< the chosen beat
    BeatModalClosed = 10,
    OpenSaveBeat = 11, ///< the beat to save
    CloseModal = 12,
    RefreshViews = 15,
    ShowModal = 18,   ///< a record of the modal's size, title and text
    ShowSpinner = 20, ///< a SpinnerMessage
    HideSpinner = 21,
    OpenBoxEditor = 22,
    CloseBoxEditor = 23,
    OpenPageEditor = 24,
    ClosePageEditor = 25,
    OpenTimeline = 26,
    CloseTimeline = 27,
    LaunchpadMessage = 28, ///< { "msg": a command for the grid }
    BoxesChanged = 29,
    ConversionDone = 33,
    SetWindowTitle = 34, ///< the title
    NewProject = 35,
    OpenProject = 36,
    ReloadProject = 37,
    SaveProject = 38,
    SaveProjectAs = 39,
    RenderProject = 40,
    OpenProjectFile = 41, ///< the file's path
    OpenMediaExplorer = 44,
    CloseMediaExplorer = 45,
    ExportProject = 46
};

/** The bus that carries ModalTypes. Message thread only, so its listeners may touch components. */
class ModalEvents : public EventEmitter<ModalTypes, const juce::var&>
{
public:
    void publish (ModalTypes type, const juce::var& payload = {}) { EventEmitter::publish (type, payload); }
};

/** The payload of ModalTypes::ShowSpinner. */
struct SpinnerMessage
{
    static SpinnerMessage fromVar (const juce::var& payload)
    {
        return { payload["title"].toString(), payload["message"].toString() };
    }

    juce::var toVar() const
    {
        auto* payload = new juce::DynamicObject();
        payload->setProperty ("title", title);
        payload->setProperty ("message", message);
        return payload;
    }

    juce::String title;
    juce::String message;
};

} // namespace quarvel
