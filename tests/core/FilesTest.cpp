/*
 * Checks how files are written, read, listed and named on disk. A write goes through a temporary
 * file beside its target, so a failure leaves the old content, and reads refuse whatever is not a
 * regular file or is too large. Stored paths and project texts must carry bytes that are not valid
 * UTF-8. A project file is a zip archive with one entry, whose text is followed by a signature
 * over it. The tests work in a temporary home folder and often count its files to find leftovers.
 */
#include "assets/JuceCompat.h"
#include "core/Values.h"
#include "core/files/Folders.h"
#include "core/files/SafeWrite.h"
#include "core/files/StoredPaths.h"
#include "core/project/ProjectFile.h"
#include "support/Deadline.h"
#include "support/Found.h"
#include "support/FullDisk.h"
#include "support/SpecialFiles.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarvel
{
namespace
{
using test::home;

// Builds a project-like archive by hand, so that tests can choose an entry name and content that
// writeProjectFile would not produce.
juce::File writeArchive (const juce::String& entryName, const juce::MemoryBlock& content)
{
    juce::ZipFile::Builder builder;
    // The stream reads the caller's block without copying it, so the block must live until the
    // archive is written. The builder owns the stream and deletes it.
    builder.addEntry (new juce::MemoryInputStream (content, false), 1, entryName, juce::Time::getCurrentTime());

    const auto file = home().getNonexistentChildFile ("archive", ".qvx");
    builder.writeToStream (*file.createOutputStream(), nullptr);
    return file;
}
} // namespace

TEST (SafeWrite, AFullDiskLeavesTheOldFileAndNoTemporary)
{
    const auto file = home().getChildFile ("Song.qvx");
    ASSERT_TRUE (writeProjectFile (file, "old").wasOk());

    // The full disk lasts only for the scope of the lambda, so reading the file back afterwards
    // runs under normal conditions.
    const auto result = [&]
    {
        const test::FullDisk fullDisk (60);
        return writeProjectFile (file, "new");
    }();

    EXPECT_TRUE (result.getErrorMessage().contains (file.getFullPathName()));
    EXPECT_EQ (test::found (readProjectFile (file), "the project was not read")->text, "old");
    // One file means that the temporary of the failed write is gone too.
    EXPECT_EQ (home().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST (SafeWrite, WritesThroughALinkAndRefusesWhatIsNoRegularFile)
{
    const auto real = home().getChildFile ("folder/real"), link = home().getChildFile ("link");
    ASSERT_TRUE (real.create() && real.replaceWithText ("a longer, older text")
                 && real.createSymbolicLink (link, false));

    // Three bytes replace a longer text, so a remaining tail of the old one would show up. The
    // link has to stay a link, with the new text in its target.
    EXPECT_TRUE (writeFile (link, "new", 3).wasOk());
    EXPECT_TRUE (link.isSymbolicLink());
    EXPECT_EQ (real.loadFileAsString(), "new");

    const auto fifo = test::makeFifo (home().getChildFile ("fifo"));
    // Opening a FIFO for writing can block until someone reads from it, so it has to be recognised
    // first. The error names the target of a link, not the link.
    const std::pair<juce::File, const char*> refused[] {
        { home(), "it is a folder" },
        { home().getChildFile ("missing/file"), "No such file or directory" },
        { fifo, "it is not a regular file" },
        { test::linkTo (fifo, "link to fifo"), "it is not a regular file" },
    };

    for (const auto& [target, reason] : refused)
    {
        const auto result = writeFile (target, "new", 3);
        EXPECT_EQ (result.getErrorMessage(),
                   cannotCreateFile + target.getLinkedTarget().getFullPathName() + " (" + reason + ")");
    }

    EXPECT_TRUE (test::isFifo (fifo));
    // The link, the FIFO and the link to it. The real file lies in a subfolder and is not counted,
    // so a fourth entry would be a leftover temporary.
    EXPECT_EQ (home().getNumberOfChildFiles (juce::File::findFiles), 3);
}

TEST (SafeWrite, RemovesOnlyItsOwnTemporariesThatAKilledWriterLeft)
{
    const auto target = home().getChildFile ("Song.qvx");
    // The name of a temporary: ".qv", 32 hexadecimal digits, and an extension or none.
    const auto ours = [] (const char* digit, const char* extension)
    { return home().getChildFile (".qv" + juce::String::repeatedString (digit, 32) + extension); };

    const auto stale = { ours ("a", ".qvx"), ours ("0", ".wav"), ours ("1", "") };
    // Each of these fails at least one condition for removal. The first has the right name but is
    // recent, the second lacks the digits, and the third is old but has another name.
    const auto kept = { ours ("2", ".qvx"), home().getChildFile (".qvmine.qvx"), home().getChildFile ("qv.qvx") };
    const auto twoHoursAgo = juce::Time::getCurrentTime() - juce::RelativeTime::hours (2);

    for (const auto& file : stale)
        ASSERT_TRUE (file.replaceWithText ("left over") && file.setLastModificationTime (twoHoursAgo));

    for (const auto& file : kept)
        ASSERT_TRUE (file.replaceWithText ("someone's"));

    (*kept.begin()).setLastModificationTime (juce::Time::getCurrentTime()); // another writer's, still at work
    home().getChildFile ("qv.qvx").setLastModificationTime (twoHoursAgo);

    // An ordinary write is what triggers the cleanup, in the folder of its target.
    ASSERT_TRUE (writeFile (target, "new", 3).wasOk());

    for (const auto& file : stale)
        EXPECT_FALSE (file.exists()) << file.getFileName();

    for (const auto& file : kept)
        EXPECT_TRUE (file.exists()) << file.getFileName();
}

TEST (SafeRead, RefusesAtOnceWhatIsNoRegularFileOrTooLarge)
{
    const auto fifo = test::makeFifo (home().getChildFile ("Song.qvx"));
    const auto huge = home().getChildFile ("Huge.qvx");
    // Sets the length without writing data, so the file claims 6 GB at little cost. The 64-bit
    // type is needed because 6 << 30 does not fit into 32 bits.
    ASSERT_TRUE (huge.create() && truncate (huge.getFullPathName().toRawUTF8(), juce::int64 { 6 } << 30) == 0);

    const std::pair<juce::File, juce::String> refused[] {
        { fifo, "Not a regular file: " },
        { test::linkTo (fifo, "Link.qvx"), "Not a regular file: " },
        { home(), "Not a regular file: " },
        { huge, "Too large to read (6.0 GB, at most 65.0 MB): " },
    };

    for (const auto& [file, reason] : refused)
    {
        juce::String why;
        EXPECT_FALSE (readProjectFile (file, &why));
        EXPECT_EQ (why, reason + file.getFullPathName());
    }

    // The refused FIFO must still be there as a FIFO, neither removed nor replaced.
    EXPECT_TRUE (test::isFifo (fifo));
}

TEST (SafeWriteThreads, WritersOfOneTargetLeaveOneWholeVersionAndNoTemporaries)
{
    const auto target = home().getChildFile ("Song.qvx");
    std::vector<std::thread> writers;

    for (char version = 'a'; version < 'e'; ++version)
        writers.emplace_back (
            [&, text = std::string (100'000, version)]
            {
                for (int i = 0; i < 20; ++i)
                    EXPECT_TRUE (writeFile (target, text.data(), text.size()).wasOk());
            });

    for (auto& writer : writers)
        test::joinInTime (writer, "a writer");

    const auto text = target.loadFileAsString();
    // The last writer is not known, so the first letter decides which whole version to expect.
    EXPECT_EQ (text, juce::String::repeatedString (text.substring (0, 1), 100'000));
    EXPECT_EQ (home().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST (StoredPaths, ANameThatIsNotUtf8KeepsItsBytesThroughAProjectsText)
{
    // As another system's archive may unpack them: Latin-1, a lone continuation byte, and a cut-off sequence; last, a
    // name that really holds one of the characters that stand in for stray bytes.
    for (const auto* name : { "Caf\xe9 loop.wav",
                              "a\x80"
                              "b.wav",
                              "\xe2\x82.wav", "\xee\xbe\xb0 kick.wav" })
    {
        const auto raw = home().getFullPathName().toStdString() + "/" + name;
        // The file is made through the C library from the raw bytes, so no string conversion can
        // change the name first.
        ASSERT_TRUE (std::fopen (raw.c_str(), "w") != nullptr);

        // Takes the file as a folder listing delivers it, the way such a name enters the program.
        // It is the only WAV there, because each round removes its own.
        const auto listed = juce::RangedDirectoryIterator (home(), false, "*.wav")->getFile();
        ASSERT_EQ (std::string (listed.getFullPathName().toRawUTF8()), raw);

        // Without a folder the path is stored whole; with one it is stored relative to it. Both
        // forms have to lead back to the same bytes.
        for (const auto& folder : { juce::File(), home() })
        {
            const auto json = toJson (juce::var (toStoredPath (listed, folder)));
            // Printable ASCII alone, so the stored text does not depend on the encoding of
            // whatever holds it.
            EXPECT_TRUE (json.containsOnly (" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                            "abcdefghijklmnopqrstuvwxyz{|}~"))
                << json;

            // The JSON is a bare string, so it is wrapped in an array for parsing and taken out
            // again as element 0.
            const auto found = resolveStoredPath (parseJson ("[" + json + "]")[0].toString(), folder);
            EXPECT_EQ (std::string (found.getFullPathName().toRawUTF8()), raw);
            EXPECT_TRUE (found.existsAsFile());
        }

        std::remove (raw.c_str());
    }

    // Valid UTF-8 is stored as it is, including a character outside the 16-bit range. The literals
    // are split because the "e" would otherwise be read as another hexadecimal digit of the
    // escape.
    EXPECT_EQ (toStoredPath (juce::File (juce::String::fromUTF8 ("/Gr\xc3\xbc\xc3\x9f"
                                                                 "e/\xf0\x9d\x84\x9e.wav"))),
               juce::String::fromUTF8 ("/Gr\xc3\xbc\xc3\x9f"
                                       "e/\xf0\x9d\x84\x9e.wav"));
}

TEST (Folders, ListNaturallyInAnyCaseAndSurviveALinkCycle)
{
    for (const auto* name : { "take 10.wav", "Take 2.WAV", "notes.txt", ".hidden.wav", "z/deep.aif" })
        ASSERT_TRUE (home().getChildFile (name).create());

    // Points from inside the folder back to its root. A recursive search that followed it would
    // never come to an end.
    ASSERT_TRUE (home().createSymbolicLink (home().getChildFile ("z/up"), false));

    juce::StringArray found;

    for (const auto& file : findFiles (home(), "wav;aif", true))
        found.add (file.getRelativePathFrom (home()));

    // Numbers compare by value, so 2 comes before 10, and the capital letters affect neither the
    // order nor the match of the extension. Hidden files and other types are left out.
    EXPECT_EQ (found.joinIntoString ("|"), "Take 2.WAV|take 10.wav|z/deep.aif");
}

TEST (ProjectFile, IsAnArchiveThatOtherToolsAccept)
{
    const auto file = home().getChildFile ("Song.qvx");
    const auto text = juce::String::fromUTF8 ("<saveData name=\"Grüße\"/>\r\n");
    ASSERT_TRUE (writeProjectFile (file, text).wasOk());

    juce::ChildProcess unzip;
    ASSERT_TRUE (unzip.start (juce::StringArray { "unzip", "-t", file.getFullPathName() }));
    // An independent program checks the archive, since a reader and a writer that share the same
    // mistake would still agree with each other.
    EXPECT_TRUE (test::outputOf (unzip, "unzip").contains ("No errors detected"));

    const auto content = readProjectFile (file);
    ASSERT_TRUE (content.has_value());
    // The umlauts and the CR LF must come back unchanged, and the signature must not be part of
    // the text.
    EXPECT_EQ (content->text, text);
    EXPECT_TRUE (content->signatureMatches);
}

TEST (ProjectFile, ATextThatIsNotUtf8KeepsItsCharactersAndItsStrayBytesAsStandIns)
{
    // Another tool's text, whose signature is no matter here.
    const auto text = "\xef\xbb\xbf<saveData name=\"Gr\xc3\xbc\xc3\x9f"
                      "e \x81\x9d\"/>"
                      + computeFileSignature (projectSignatureKey, "").toStdString();
    const auto content = readProjectFile (writeArchive ("quarvel.file", { text.data(), text.size() }));

    ASSERT_TRUE (content.has_value());
    // The byte order mark is dropped. Each stray byte becomes the character at U+EF00 plus its
    // value, so 0x81 reads as U+EF81, while the valid characters beside it stay.
    EXPECT_EQ (content->text, juce::String::fromUTF8 ("<saveData name=\"Gr\xc3\xbc\xc3\x9f"
                                                      "e \xee\xbe\x81\xee\xbe\x9d\"/>"));
}

TEST (ProjectFile, OneChangedCharacterFailsTheSignature)
{
    // The signature belongs to "bpm=120". The 27 bytes are the 7 of the text and 20 of the
    // signature. The text is still returned, and the mismatch is reported by the flag alone.
    const auto tampered = "bpm=121" + computeFileSignature (projectSignatureKey, "bpm=120");
    const auto content = readProjectFile (writeArchive ("quarvel.file", { tampered.toRawUTF8(), 27 }));

    ASSERT_TRUE (content.has_value());
    EXPECT_EQ (content->text, "bpm=121");
    EXPECT_FALSE (content->signatureMatches);
}

TEST (ProjectFile, RefusesWhatHoldsNoProject)
{
    const auto plainText = home().getChildFile ("plain.qvx");
    ASSERT_TRUE (plainText.replaceWithText ("no archive"));

    EXPECT_FALSE (readProjectFile (home().getChildFile ("missing.qvx")));
    EXPECT_FALSE (readProjectFile (plainText));
    // The entry name must match in case as well.
    EXPECT_FALSE (readProjectFile (writeArchive ("QUARVEL.FILE", { "text", 4 })));
    // One byte over 64 MB once unpacked. Zeros compress to a small archive that passes the check
    // of the file's size, so the size of the content needs its own limit.
    EXPECT_FALSE (readProjectFile (writeArchive ("quarvel.file", juce::MemoryBlock ((64 << 20) + 1, true))));
}

} // namespace quarvel
