/*
 * Turns the note events addressed to this panel's group into MIDI on the panel's own channel,
 * queued until the audio thread writes them out.
 */
#include "engine/InstrumentPanelProcessor.h"

#include "core/settings/Settings.h"

namespace quarvel
{
InstrumentPanelProcessor::InstrumentPanelProcessor (const Settings& instanceSettings)
    : settings (instanceSettings),
      noteSubscription (subscribeNoteEvent ([this] (const NoteEvent& event) { onNoteEvent (event); }))
{
}

void InstrumentPanelProcessor::onNoteEvent (const NoteEvent& event)
{
    const auto ownGroup = settings.get (setting::groupNo);
    // A wildcard on either side matches, so a panel set to everyGroup also takes notes sent to
    // group 3.
    const auto isAddressed =
        event.group == ownGroup || event.group == NoteEvent::everyGroup || ownGroup == NoteEvent::everyGroup;

    if (isAddressed && settings.get (setting::panelType) == panel::instrument)
        notes.add (event.noteOn, settings.get (setting::channelNo), event.note, event.velocity, event.sampleOffset);
}
} // namespace quarvel
