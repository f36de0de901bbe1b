/*
 * Checks how SampleBank hands out voices by id and shares the sample slots behind them. Boxes get
 * their voices directly, while mirror voices are derived from the box they belong to and take over
 * its slot and mix. Slots are told apart by their length, as no test looks at the audio itself.
 */
#include "core/voices/SampleBank.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
SampleSlotPtr makeSlot (int length, const juce::String& key = {})
{
    auto slot = std::make_shared<SampleSlot>();
    slot->buffer.setSize (1, length);
    slot->length = length;
    slot->slotKey = key;
    return slot;
}

TEST (SampleBank, IdsWithoutAVoiceReadAsTheDefaultRecord)
{
    SampleBank bank;
    bank.removeBoxVoice (7);

    for (const auto id : { -1, 0, previewVoiceId + 1 })
        bank.setBoxVoice (id, makeSlot (10));

    for (const auto id : { -1, 0, 7, previewVoiceId + 1 })
    {
        EXPECT_FALSE (bank.hasBoxVoice (id)) << id;
        EXPECT_EQ (bank.getBoxVoice (id).voiceId, 0) << id;
    }
}

TEST (SampleBank, ASlotIsSharedByKeyAndFreedWithItsLastVoice)
{
    SampleBank bank;
    bank.setBoxVoice (1, makeSlot (10, "kick"));
    bank.setBoxVoice (2, bank.findSlot ("kick"));
    bank.createMirrorVoices ({ mirrorVoiceId (2, 1) });
    // A weak pointer, so that the test itself does not keep the slot alive.
    const std::weak_ptr<const SampleSlot> slot = bank.getBoxSlot (1);
    EXPECT_EQ (bank.getSlots().size(), 1u);

    bank.keepOnlyBoxVoices ({ 2 });
    EXPECT_FALSE (bank.hasBoxVoice (1));
    EXPECT_TRUE (bank.hasBoxVoice (2));

    bank.keepOnlyBoxVoices ({});
    EXPECT_FALSE (slot.expired()) << "the mirror still plays it";

    // The list replaces the whole set of mirrors, so an empty one removes the last voice that
    // holds the slot.
    bank.createMirrorVoices ({});
    EXPECT_TRUE (slot.expired());
}

TEST (SampleBank, MirrorsFollowTheSampleAndMixOfTheirBox)
{
    SampleBank bank;
    const auto mirror = mirrorVoiceId (10, 3);
    bank.setBoxVoice (10, makeSlot (10), VoiceMix::fromBox (80, -50, 2));
    bank.createMirrorVoices ({ 10, mirror, mirrorVoiceId (11, 3) });

    // A volume of 80 gives 0.8 on the left; the pan of -50 halves the right to 0.4.
    EXPECT_FLOAT_EQ (bank.getBoxVoice (mirror).mix.leftGain, 0.8f);
    EXPECT_FLOAT_EQ (bank.getBoxVoice (mirror).mix.rightGain, 0.4f);
    EXPECT_EQ (bank.getBoxVoice (mirror).mix.outputPair, 2);
    EXPECT_FALSE (bank.hasBoxVoice (mirrorVoiceId (11, 3))) << "box 11 has no sample";

    bank.setBoxVoice (10, makeSlot (20));
    bank.createMirrorVoices ({ mirror });
    EXPECT_EQ (bank.getBoxVoice (mirror).sampleLength(), 20);

    // This time the mirrors are not listed again: syncMirrorVoices() alone has to bring the
    // existing one up to date.
    bank.setBoxVoice (10, makeSlot (30));
    bank.syncMirrorVoices();
    EXPECT_EQ (bank.getBoxVoice (mirror).sampleLength(), 30);

    bank.setBoxMix (10, VoiceMix::fromBox (100, 0, 5));
    EXPECT_EQ (bank.getBoxVoice (mirror).mix.outputPair, 5);
}

TEST (SampleBank, ThePreviewIsNoMirror)
{
    SampleBank bank;
    bank.setBoxVoice (previewVoiceId, makeSlot (5));
    bank.setBoxVoice (1, makeSlot (10));
    bank.setBoxVoice (512, makeSlot (20));

    bank.createMirrorVoices ({ mirrorVoiceId (512, 8) });
    bank.syncMirrorVoices();

    // The lengths 5, 10 and 20 all differ, so a preview refilled from either box would show.
    EXPECT_EQ (bank.getBoxVoice (mirrorVoiceId (512, 8)).sampleLength(), 20);
    EXPECT_EQ (bank.getBoxVoice (previewVoiceId).sampleLength(), 5);
}

TEST (SampleBank, VoicesSwapAndMoveWithTheirBoxes)
{
    SampleBank bank;

    for (const auto id : { 1, 2, 3 })
        bank.setBoxVoice (id, makeSlot (id * 10));

    // The moves apply together: done one by one, 1 to 2 would overwrite the voice that 2 to 1
    // still needs. Box 4 has no voice, so its move leaves box 3 empty.
    bank.moveBoxVoices ({ { 1, 2 }, { 2, 1 }, { 3, 4 }, { 4, 3 } });

    EXPECT_EQ (bank.getBoxVoice (1).sampleLength(), 20);
    EXPECT_EQ (bank.getBoxVoice (2).sampleLength(), 10);
    EXPECT_FALSE (bank.hasBoxVoice (3));
    EXPECT_EQ (bank.getBoxVoice (4).voiceId, 4);
}
} // namespace
} // namespace quarvel
