#pragma once

#include "core/beat/BeatData.h"

namespace quarvel
{
/** A stored beat together with its decoded form, for the views that show or edit one. Message thread. */
class BeatEncoder
{
public:
    /** Keeps `beat`, sharing its object with the caller, and decodes it. */
    void decodeTracks (const juce::var& beat);

    /** A new object for the library or for export, without the keys that hold their defaults. */
    juce::var toBeatJson() const;

    const juce::var& getStored() const { return stored; }
    const BeatData& getDecoded() const { return decoded; }

private:
    juce::var stored;
    BeatData decoded;
};
} // namespace quarvel
