/*
 * Packs a project's text with its signature into one ZIP entry and unpacks it again. Writing
 * signs, checks the size and then zips; reading unzips up to the same limit, compares the
 * signature and cuts it off. A signature that does not match is reported beside the text, not
 * treated as a failed read.
 */
#include "core/project/ProjectFile.h"

#include "core/files/SafeRead.h"
#include "core/files/SafeWrite.h"
#include "core/files/StoredPaths.h"

namespace quarvel
{
namespace
{
constexpr auto entryName = "quarvel.file";
constexpr int signatureLength = 20;
constexpr int compressionLevel = 9;
constexpr int maxEntryBytes = 64 << 20;

/** The largest entry, stored uncompressed, with room for the archive around it. A larger file is no project, and the
    zip reader would otherwise read all of it while it looks for the archive's directory. */
constexpr juce::int64 maxProjectFileBytes = maxEntryBytes + (1 << 20);
} // namespace

juce::String computeFileSignature (const juce::String& key, const juce::String& text)
{
    // Unsigned, so that no minus sign appears: the largest value, 18446744073709551615, has
    // exactly 20 digits. A shorter hash is filled up on the right, 42 becoming "42" and 18 zeros,
    // since the trailer is found by its length alone.
    const auto hash = static_cast<juce::uint64> ((text + key).hashCode64());
    return juce::String (hash).paddedRight ('0', signatureLength);
}

bool verifyFileSignature (const juce::String& key, const juce::String& content)
{
    auto body = content;
    stripProjectTrailer (body);

    // A content shorter than the signature cannot match, as the computed side always has 20
    // characters.
    return computeFileSignature (key, body) == content.getLastCharacters (signatureLength);
}

void stripProjectTrailer (juce::String& content)
{
    content = content.dropLastCharacters (signatureLength);
}

std::optional<ProjectFileContent> readProjectFile (const juce::File& file, juce::String* reason)
{
    auto stream = openRegularFile (file, maxProjectFileBytes, reason);

    if (stream == nullptr)
        return {};

    // The archive owns the stream from here on, and `entry` reads through it, so `entry` is
    // declared later and destroyed first.
    juce::ZipFile archive (stream.release(), true);
    const std::unique_ptr<juce::InputStream> entry (
        archive.createStreamForEntry (archive.getIndexOfFileName (entryName)));

    if (entry == nullptr)
        return {};

    // The size in the archive's directory may lie, so the limit applies to what really comes out.
    juce::MemoryOutputStream bytes;

    // An entry of exactly the limit still gets the read that finds its end. One byte more ends the
    // loop, so at most one block beyond the limit is held.
    for (std::array<char, 1 << 16> block; bytes.getDataSize() <= maxEntryBytes;)
    {
        const auto numRead = entry->read (block.data(), static_cast<int> (block.size()));

        if (numRead <= 0)
        {
            auto text = storedText (bytes.getData(), bytes.getDataSize());
            // Has to come before the trailer is stripped, because it compares against those
            // characters.
            const auto signatureMatches = verifyFileSignature (projectSignatureKey, text);
            stripProjectTrailer (text);
            return ProjectFileContent { text, signatureMatches };
        }

        bytes.write (block.data(), static_cast<size_t> (numRead));
    }

    return {};
}

juce::Result writeProjectFile (const juce::File& file, const juce::String& text)
{
    const auto content = text + computeFileSignature (projectSignatureKey, text);

    // Counts the signature too, as the reader's limit does, so a project that could not be opened
    // again is never written.
    if (content.getNumBytesAsUTF8() > maxEntryBytes)
        return juce::Result::fail ("The project is too large to be saved.");

    juce::ZipFile::Builder archive;
    // The stream refers to the bytes of `content` without copying them, so `content` must live
    // until the archive is written.
    archive.addEntry (new juce::MemoryInputStream (content.toRawUTF8(), content.getNumBytesAsUTF8(), false),
                      compressionLevel, entryName, juce::Time::getCurrentTime());

    return writeFile (file,
                      [&] (juce::OutputStream& stream)
                      {
                          return archive.writeToStream (stream, nullptr)
                                     ? juce::Result::ok()
                                     : juce::Result::fail ("Could not pack the project.");
                      });
}

} // namespace quarvel
