#pragma once

#include "core/voices/BoxVoice.h"
#include "core/voices/VoiceIds.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quarvel
{
/** The voices of one instance, the samples they play and the sample lock that guards them.

    Voices share their slots, and a slot lives as long as somebody holds it. Any thread but the audio thread may call
    the editing and copying functions: they take the lock themselves, and allocate and free only outside it. Do not
    call them with the lock held. The players use the last section.
*/
class SampleBank
{
public:
    SampleBank();

    bool hasBoxVoice (int voiceId) const;

    /** A copy of the voice, or a default record (voice id 0, no slot) when there is none. */
    BoxVoice getBoxVoice (int voiceId) const;

    /** Copies of all voices, in the order of their ids. */
    std::vector<BoxVoice> getBoxVoices() const;

    /** The sample of a voice, or null. */
    SampleSlotPtr getBoxSlot (int voiceId) const;

    /** Every sample in use, each once. */
    std::vector<SampleSlotPtr> getSlots() const;

    /** A sample in use that has this key and holds audio, or null. */
    SampleSlotPtr findSlot (const juce::String& slotKey) const;

    /** Makes a silent voice for the slot, in place of any that had the id. */
    void setBoxVoice (int voiceId, SampleSlotPtr slot, VoiceMix mix = {});

    /** Sets the mix of a voice and, for a box, of its mirrors. */
    void setBoxMix (int voiceId, VoiceMix mix);

    /** Gives every voice that plays one slot another, such as a resampled copy. */
    void replaceSlot (const SampleSlotPtr& oldSlot, const SampleSlotPtr& newSlot);

    /** Lets voices follow their boxes: each pair is (old id, new id). All move at once, so pairs may form a swap. */
    void moveBoxVoices (const std::vector<std::pair<int, int>>& moves);

    void removeBoxVoice (int voiceId);

    /** Removes the voices of all boxes but these. Mirrors and the preview stay. */
    void keepOnlyBoxVoices (const std::vector<int>& boxIds);

    void clear();

    /** Leaves exactly the mirrors among these voice ids whose box has a voice, each with that voice's sample and mix.
     */
    void createMirrorVoices (const std::vector<int>& usedVoiceIds);

    /** Gives every mirror the present sample and mix of its box. */
    void syncMirrorVoices();

    /** Stops every voice at once, without a fade. Safe on the audio thread. */
    void silenceAll() noexcept;

    //==============================================================================
    /** Re-entrant. It also guards the loop groups, the beat tracks and the controller's state. The audio thread waits
        for it, so hold it for a few assignments only, and never while publishing an event.
    */
    juce::CriticalSection sampleLock;

    /** The live record, or null. The caller holds the lock, and leaves the record's slot alone. */
    BoxVoice* findBoxVoice (int voiceId) noexcept;
    const BoxVoice* findBoxVoice (int voiceId) const noexcept;

    /** Grows with every voice that is made or given another sample, so that a player that waits for audio can tell
        when to look again. The caller holds the lock. */
    unsigned countVoiceChanges() const noexcept { return voiceChanges; }

    /** Enters a voice that has just been started into the list that forEachSoundingVoice() walks. */
    void markSounding (const BoxVoice& voice) noexcept;

    /** Visits the voices that play or fade, without searching the table. The caller holds the lock. */
    template <typename Visitor>
    void forEachSoundingVoice (Visitor&& visit)
    {
        std::erase_if (sounding, [] (const BoxVoice* voice) { return ! voice->isSounding(); });

        for (auto* voice : sounding)
            visit (*voice);
    }

private:
    BoxVoice& record (int voiceId) noexcept { return boxVoices[static_cast<size_t> (voiceId)]; }
    void refreshMirror (int mirrorId, bool createIfMissing);

    std::vector<BoxVoice> boxVoices; // Indexed by voice id and never resized.
    std::vector<BoxVoice*> sounding;
    unsigned voiceChanges = 0;

    JUCE_DECLARE_NON_COPYABLE (SampleBank)
};
} // namespace quarvel
