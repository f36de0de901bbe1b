/*
 * Keeps one record per voice id in a table of fixed size, guarded by the sample lock. Readers work
 * on copies taken under the lock, so they can go through voices while others are replaced. Changes
 * of a voice's audio mostly go through setBoxVoice, which lets the old sound die away, while
 * refreshMirror and replaceSlot exchange the slot under a running playback. Mirror voices take
 * their slot and mix from the voice of their box and have a playback state of their own.
 */
#include "core/voices/SampleBank.h"

#include <bitset>

namespace quarvel
{
namespace
{
// Ids index the table directly, so it needs one entry more than the highest id.
constexpr size_t tableSize = previewVoiceId + 1;

std::bitset<tableSize> toSet (const std::vector<int>& voiceIds)
{
    std::bitset<tableSize> set;

    // Ids out of range are dropped and duplicates fall together, so callers may pass either.
    for (const auto id : voiceIds)
        if (isVoiceId (id))
            set.set (static_cast<size_t> (id));

    return set;
}
} // namespace

SampleBank::SampleBank() : boxVoices (tableSize)
{
    // Room for every entry once, which is the most that markSounding adds, so its push_back does
    // not allocate.
    sounding.reserve (tableSize);
}

// Takes no lock: the pointer is into the table, so the caller holds the sample lock for as long as
// it uses it.
const BoxVoice* SampleBank::findBoxVoice (int voiceId) const noexcept
{
    if (! isVoiceId (voiceId))
        return nullptr;

    const auto& voice = boxVoices[static_cast<size_t> (voiceId)];
    return voice.slot != nullptr ? &voice : nullptr;
}

BoxVoice* SampleBank::findBoxVoice (int voiceId) noexcept
{
    return const_cast<BoxVoice*> (std::as_const (*this).findBoxVoice (voiceId));
}

bool SampleBank::hasBoxVoice (int voiceId) const
{
    const juce::ScopedLock lock (sampleLock);
    return findBoxVoice (voiceId) != nullptr;
}

BoxVoice SampleBank::getBoxVoice (int voiceId) const
{
    const juce::ScopedLock lock (sampleLock);
    const auto* voice = findBoxVoice (voiceId);
    return voice != nullptr ? *voice : BoxVoice {};
}

std::vector<BoxVoice> SampleBank::getBoxVoices() const
{
    std::vector<BoxVoice> copies;
    // Reserved before the lock is taken, to keep the allocation out of the locked part.
    copies.reserve (tableSize);

    const juce::ScopedLock lock (sampleLock);
    std::ranges::copy_if (boxVoices, std::back_inserter (copies), [] (auto& voice) { return voice.slot != nullptr; });
    return copies;
}

SampleSlotPtr SampleBank::getBoxSlot (int voiceId) const
{
    return getBoxVoice (voiceId).slot;
}

std::vector<SampleSlotPtr> SampleBank::getSlots() const
{
    std::vector<SampleSlotPtr> slots;

    for (const auto& voice : getBoxVoices())
        if (std::ranges::find (slots, voice.slot) == slots.end())
            slots.push_back (voice.slot);

    return slots;
}

SampleSlotPtr SampleBank::findSlot (const juce::String& slotKey) const
{
    // getBoxVoices leaves out voices without a slot, so the slot needs no null check. One without
    // playable audio is passed over.
    for (const auto& voice : getBoxVoices())
        if (voice.slot->slotKey == slotKey && voice.sampleLength() > 0)
            return voice.slot;

    return nullptr;
}

void SampleBank::setBoxVoice (int voiceId, SampleSlotPtr slot, VoiceMix mix)
{
    if (! isVoiceId (voiceId))
        return;

    // Declared before the lock, so the audio that it takes over in the swap is freed after the lock is released.
    BoxVoice voice;
    voice.voiceId = voiceId;
    voice.slot = std::move (slot);
    voice.mix = mix;
    // Needs the slot set above; a null slot gives 0.
    voice.playback.endPosition = voice.sampleLength();

    const juce::ScopedLock lock (sampleLock);

    // What sounds dies away over the audio that it began on, rather than stopping dead: a loop converted to a new tempo
    // while it plays.
    if (const auto& old = record (voiceId); old.isSounding() && old.slot != nullptr && voice.slot != nullptr)
    {
        // The fade must stay with the audio it began on. Say A is playing and B replaces it: A's
        // playback becomes an owed fade over A. If C replaces B before the mixer has acted, B is
        // not playing and fades old audio, so the fade over A is carried on, still owed. A voice
        // fading over its own audio passes on its slot instead.
        const auto fadesOld = ! old.playing && old.fadesOldAudio;
        voice.fadeSlot = fadesOld ? old.fadeSlot : old.slot;
        voice.fade = old.playing ? old.playback : old.fade;
        voice.fadeOwed = old.playing || old.fadeOwed;
        voice.fadesOldAudio = voice.fading = true;
    }

    std::swap (record (voiceId), voice);
    ++voiceChanges;
}

void SampleBank::setBoxMix (int voiceId, VoiceMix mix)
{
    // A box passes its mix on to its mirrors as well; any other id gets just the pass for group 0.
    const auto numMirrors = voiceId >= 1 && voiceId <= numBoxVoices ? mirrorsPerBox : 0;
    const juce::ScopedLock lock (sampleLock);

    for (int group = 0; group <= numMirrors; ++group)
        if (auto* voice = findBoxVoice (mirrorVoiceId (voiceId, group)))
            voice->mix = mix;
}

// Exchanges the audio in every voice that shares the slot. Unlike setBoxVoice it keeps the
// playback state, so a sounding voice carries on at its position in the new slot.
void SampleBank::replaceSlot (const SampleSlotPtr& oldSlot, const SampleSlotPtr& newSlot)
{
    if (oldSlot == nullptr || newSlot == nullptr)
        return;

    const juce::ScopedLock lock (sampleLock);

    for (auto& voice : boxVoices)
        if (voice.slot == oldSlot)
            voice.slot = newSlot;
}

void SampleBank::moveBoxVoices (const std::vector<std::pair<int, int>>& moves)
{
    // All sources are copied before anything is removed, so that moves may swap or chain. With 1
    // to 2 and 2 to 1, moving one at a time would overwrite voice 2 before it was read. Slot and
    // mix travel, the playback does not, and an empty source leaves its target empty.
    std::vector<std::pair<int, BoxVoice>> arrivals;

    for (const auto& [from, to] : moves)
        arrivals.emplace_back (to, getBoxVoice (from));

    for (const auto& [from, to] : moves)
        removeBoxVoice (from);

    for (const auto& [to, voice] : arrivals)
        setBoxVoice (to, voice.slot, voice.mix);
}

void SampleBank::removeBoxVoice (int voiceId)
{
    // With no new slot there is no fade, so a voice that sounds stops at once.
    setBoxVoice (voiceId, nullptr);
}

void SampleBank::keepOnlyBoxVoices (const std::vector<int>& boxIds)
{
    const auto kept = toSet (boxIds);

    // Ids above numBoxVoices, the mirrors among them, are left as they are.
    for (const auto& voice : getBoxVoices())
        if (voice.voiceId <= numBoxVoices && ! kept[static_cast<size_t> (voice.voiceId)])
            removeBoxVoice (voice.voiceId);
}

void SampleBank::clear()
{
    for (const auto& voice : getBoxVoices())
        removeBoxVoice (voice.voiceId);
}

void SampleBank::createMirrorVoices (const std::vector<int>& usedVoiceIds)
{
    const auto used = toSet (usedVoiceIds);

    // Mirrors that are no longer used, or whose box has lost its voice, go first. The loop below
    // then creates the missing ones and refreshes the rest; a used mirror of an empty box is not
    // created.
    for (const auto& voice : getBoxVoices())
        if (isMirrorVoice (voice.voiceId)
            && ! (used[static_cast<size_t> (voice.voiceId)] && hasBoxVoice (boxOfVoice (voice.voiceId))))
            removeBoxVoice (voice.voiceId);

    for (int id = numBoxVoices + 1; id <= lastMirrorVoiceId; ++id)
        if (used[static_cast<size_t> (id)])
            refreshMirror (id, true);
}

void SampleBank::syncMirrorVoices()
{
    for (const auto& voice : getBoxVoices())
        if (isMirrorVoice (voice.voiceId))
            refreshMirror (voice.voiceId, false);
}

void SampleBank::refreshMirror (int mirrorId, bool createIfMissing)
{
    // Declared before the lock, so it is destroyed after the lock is released and the old audio is
    // not freed under it.
    SampleSlotPtr freedAfterUnlocking;
    const juce::ScopedLock lock (sampleLock);

    const auto* original = findBoxVoice (boxOfVoice (mirrorId));
    auto& mirror = record (mirrorId);

    if (original == nullptr || (mirror.slot == nullptr && ! createIfMissing))
        return;

    // The playback state is left alone: a clip keeps running while the arrangement around it is edited.
    mirror.voiceId = mirrorId;
    mirror.mix = original->mix;
    freedAfterUnlocking = std::exchange (mirror.slot, original->slot);
    ++voiceChanges;
}

void SampleBank::silenceAll() noexcept
{
    const juce::ScopedLock lock (sampleLock);
    forEachSoundingVoice ([] (BoxVoice& voice) { voice.silence(); });
}

void SampleBank::markSounding (const BoxVoice& voice) noexcept
{
    // Looks the entry up by id, so that the list points into the table even when the caller passes
    // a copy.
    auto* entry = &record (voice.voiceId);

    if (std::ranges::find (sounding, entry) == sounding.end())
        sounding.push_back (entry);
}
} // namespace quarvel
