/*
 * Rebuilds a WAV file in memory with new INFO and acid fields. withWavTags splits the file into
 * chunks, merges the new fields with the old INFO lists and acid chunk, and puts both results in
 * front of the audio data. Other chunks are copied in their old order. The chunks are views into
 * the bytes that were read, so those bytes must outlive them.
 */
#include "samples/metadata/WavTags.h"

#include "core/files/SafeRead.h"
#include "samples/audio/AudioStream.h"
#include "samples/metadata/FieldNames.h"

#include <bit>
#include <string_view>

namespace quarvel
{
namespace
{
using Bytes = std::string_view;

// A chunk starts with a four-byte id, followed by the size of its body in four bytes.
constexpr size_t idSize = 4, headerSize = 8;

struct Chunk
{
    Bytes id, body;

    bool isInfoList() const { return id == "LIST" && (body.starts_with ("INFO") || body.starts_with ("info")); }
};

/** Takes the next chunk off the front. One that claims more than is left gets what is left. */
Chunk takeChunk (Bytes& bytes)
{
    // Needs at least headerSize bytes, which both callers check. substr shortens a count that is
    // too large: a claim of 100 bytes with 20 left gives a body of 20.
    const Chunk chunk { bytes.substr (0, idSize),
                        bytes.substr (headerSize, juce::ByteOrder::littleEndianInt (bytes.data() + idSize)) };
    bytes.remove_prefix (headerSize + chunk.body.size());

    // A chunk of odd size should be followed by a zero, but some writers leave it out.
    if (chunk.body.size() % 2 != 0 && bytes.starts_with ('\0'))
        bytes.remove_prefix (1);

    return chunk;
}

std::vector<Chunk> splitIntoChunks (Bytes bytes)
{
    std::vector<Chunk> chunks;

    // Fewer than eight bytes at the end cannot form a header and are dropped.
    while (bytes.size() >= headerSize)
        chunks.push_back (takeChunk (bytes));

    return chunks;
}

void putLittleEndian (std::string& bytes, size_t offset, size_t width, juce::uint32 value)
{
    // Lowest byte first: 0x0102 in two bytes is stored as 02 01.
    for (size_t i = 0; i < width; ++i)
        bytes[offset + i] = (char) (value >> (8 * i));
}

void append (std::string& bytes, const Chunk& chunk)
{
    bytes.append (chunk.id).append (idSize, '\0');
    // Overwrites the four zeros just added. The size leaves out the padding: a body of 5 bytes is
    // recorded as 5 but takes up 6.
    putLittleEndian (bytes, bytes.size() - idSize, idSize, (juce::uint32) chunk.body.size());
    bytes.append (chunk.body).append (chunk.body.size() % 2, '\0');
}

/** Our entries come first and count their padding, because JUCE's reader loses its place after any other kind. */
std::string makeInfoList (const std::vector<Chunk>& chunks, const juce::StringPairArray& fields)
{
    std::string list = "INFO";

    for (const auto* name : { field::infoName, field::infoSoftware })
    {
        // Adds one zero to an odd length and two to an even one, so 3 becomes 4 and 4 becomes 6.
        // The text is then terminated and of even size, and append adds no uncounted padding.
        if (auto text = fields[name].toStdString(); ! text.empty())
            append (list, { name, text.append (2 - text.size() % 2, '\0') });
    }

    // Old entries survive unless fields names them, so an INAM stays when no new name is given.
    for (const auto& chunk : chunks)
        if (chunk.isInfoList())
            for (const auto& entry : splitIntoChunks (chunk.body.substr (idSize)))
                if (! std::ranges::any_of (fields.getAllKeys(),
                                           [&] (const auto& name) { return entry.id == name.toRawUTF8(); }))
                    append (list, entry);

    return list;
}

std::string makeAcidChunk (const std::vector<Chunk>& chunks, const juce::StringPairArray& fields)
{
    constexpr size_t acidSize = 24, rootNoteOffset = 4, tempoOffset = 20;
    constexpr char oneShotFlag = 0x01, rootSetFlag = 0x02;

    constexpr struct
    {
        const char* name;
        size_t offset, width;
    } wholeNumbers[] { { field::acidBeats, 12, 4 },
                       { field::acidDenominator, 16, 2 },
                       { field::acidNumerator, 18, 2 } };

    const auto old = std::ranges::find (chunks, Bytes ("acid"), &Chunk::id);
    // Starts from the old body, so bytes that are not set below are kept. Growing it to 24 fills
    // the new part with zeros.
    std::string acid (old != chunks.end() ? old->body : Bytes());
    acid.resize (std::max (acid.size(), acidSize));

    const auto numberIn = [&] (const char* name) { return (juce::uint32) fields[name].getIntValue(); };
    // Changes one bit and leaves the others: flags of 0x03 become 0x02 when the file is not a
    // one-shot.
    acid[0] = (char) ((acid[0] & ~oneShotFlag) | (numberIn (field::acidOneShot) != 0 ? oneShotFlag : 0));

    if (numberIn (field::acidRootSet) != 0)
    {
        acid[0] |= rootSetFlag;
        putLittleEndian (acid, rootNoteOffset, 2, numberIn (field::acidRootNote));
    }

    // A sample supplies none of these, so the values already in the chunk remain.
    for (const auto& [name, offset, width] : wholeNumbers)
        if (fields.containsKey (name))
            putLittleEndian (acid, offset, width, numberIn (name));

    // Stored as the bits of a float, not as a whole number: 120 is 0x42F00000, written as 00 00 F0
    // 42.
    if (fields.containsKey (field::acidTempo))
        putLittleEndian (acid, tempoOffset, 4, std::bit_cast<juce::uint32> (fields[field::acidTempo].getFloatValue()));

    return acid;
}
} // namespace

std::optional<juce::MemoryBlock> withWavTags (const juce::File& file, const juce::StringPairArray& fields)
{
    const auto read = readRegularFile (file, maxAudioFileBytes);

    if (! read || read->getSize() < headerSize)
        return std::nullopt;

    const auto& original = *read;
    // takeChunk moves this view past the RIFF chunk, leaving whatever follows it in the file.
    Bytes trailer (original.begin(), original.getSize());
    const auto riff = takeChunk (trailer);

    if (riff.id != "RIFF" || ! riff.body.starts_with ("WAVE"))
        return std::nullopt;

    const auto chunks = splitIntoChunks (riff.body.substr (idSize));
    std::string wave = "WAVE";

    for (const auto& chunk : chunks)
    {
        if (chunk.id == "data")
        {
            // The strings made here are temporaries that a Chunk merely points to. They last until
            // append returns, so such a Chunk must not be kept.
            append (wave, { "LIST", makeInfoList (chunks, fields) });
            append (wave, { "acid", makeAcidChunk (chunks, fields) });
        }

        // The old INFO lists and acid chunk are skipped because their contents were merged into
        // the new ones.
        if (! chunk.isInfoList() && chunk.id != "acid")
            append (wave, chunk);
    }

    std::string tagged;
    // append works out the RIFF size anew from the rebuilt body. The trailer goes behind it and is
    // not counted.
    append (tagged, { "RIFF", wave });
    tagged.append (trailer);
    return juce::MemoryBlock (tagged.data(), tagged.size());
}
} // namespace quarvel
