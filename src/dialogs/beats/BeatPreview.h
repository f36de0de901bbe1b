#pragma once

#include "core/beat/BeatEncoder.h"
#include "engine/keymaps/KeyMap.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace quarvel
{
/** A small picture of a beat's steps, with a playhead while it is auditioned. It only draws. Message thread. */
class BeatPreview final : public juce::Component, private BeatEncoder
{
public:
    void setBeat (const juce::var& beat);

    /** Tracks without a colour of their own take it from the note they are mapped to. */
    void setNoteMap (const NoteTable&);

    /** In steps; nothing hides the playhead. */
    void setPlayhead (std::optional<double> position);

    void paint (juce::Graphics&) override;

private:
    NoteTable noteMap = identityNoteTable();
    std::optional<double> playhead;
};
} // namespace quarvel
