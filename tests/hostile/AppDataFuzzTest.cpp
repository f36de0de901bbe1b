/*
 * Puts mutated settings text and mutated media databases through their parsers, and then through a
 * whole plug-in window that finds both on disk. The fixture writes a few short audio files; the
 * two builders start from a well-formed ConfigValues or MediaDatabase that speaks of them, so the
 * damage begins from something real. The first two tests parse in memory, while the last writes
 * both inputs to the application folder before it makes its rig. The database rounds return
 * whether any entry was read, and the browsing rounds whether the cache knew the first file.
 */
#include "hostile/Mutator.h"
#include "hostile/Tour.h"
#include "media-explorer/MediaExplorer.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
/** The files in the application folder, and a media folder that they speak of. */
class AppDataFuzz : public testing::Test
{
protected:
    AppDataFuzz()
    {
        for (const auto* name : { "Kick.wav", "Bass 120 Am.wav", "Drums/Hat.wav" })
            files.push_back (writeAudio (media.getChildFile (name), sine (440.0, 0.05, tourRate), tourRate));
    }

    std::string mutatedConfig (Mutator& mutator) const
    {
        const auto folder = media.getFullPathName();
        const ConfigValues values { .cacheFolder = media,
                                    .theme = "Dark",
                                    .lastLoopFolder = folder,
                                    .lastSampleFolder = folder,
                                    .mediaExplorerFolders = folder + ";" + folder + "/Drums" };
        std::string text;

        for (const auto& line : juce::StringArray::fromLines (values.toText()))
        {
            // The key keeps its equals sign, so theme=Dark can become theme= with a mutated value
            // behind it. A line without that sign is kept whole, and the value is appended to it.
            const auto key = line.upToFirstOccurrenceOf ("=", true, false);
            text += (mutator.oneIn (3) ? key + mutator.value().toString() : line).toStdString() + "\n";
        }

        // About a quarter of the texts are damaged as bytes; the rest are split evenly between
        // damage as text and none beyond the values swapped above.
        return mutator.oneIn (4) ? mutator.bytes (text) : (mutator.oneIn (2) ? mutator.text (text) : text);
    }

    /** Its records belong to the media folder's files as they are now, so the explorer believes them. */
    std::string mutatedDatabase (Mutator& mutator, size_t rarityOfDamage) const
    {
        const auto number = [&] (int usual) { return mutator.oneIn (2) ? usual : readInt (mutator.value(), usual); };
        MediaDatabase database { .scannedFolders = { media } };

        for (const auto& file : files)
        {
            auto& info = database.entries[file.getFullPathName()];
            info.modificationTime = file.getLastModificationTime().toMilliseconds();
            // The tempo draws twice: it is 120 in about half of the cases, 0 in a quarter and made
            // from a mutated value in the last quarter, because number (0) makes a choice of its
            // own.
            info.data = { .parsed = true,
                          .icon = number (41),
                          .color = number (9),
                          .bpm = mutator.oneIn (2) ? 120 : number (0),
                          .key = mutator.value().toString(),
                          .group = number (1),
                          .loop = mutator.oneIn (2),
                          .duration = readDouble (mutator.value(), 1.0),
                          .name = mutator.value().toString(),
                          .instrumentType = number (1),
                          .hasError = mutator.oneIn (8),
                          .errorMessage = mutator.value().toString() };
        }

        const auto block = database.toBytes();
        // Built from a range, not from a C string, so zero bytes inside the database do not cut it
        // short.
        const std::string bytes (block.begin(), block.end());
        // A rarity of 1 damages the bytes on each call, one of 4 on about a quarter of them, which
        // leaves most databases readable with odd values in their records.
        return mutator.oneIn (rarityOfDamage) ? mutator.bytes (bytes) : bytes;
    }

    const juce::File media = home().getChildFile ("Media");
    std::vector<juce::File> files;
};

TEST_F (AppDataFuzz, ConfigsAreRead)
{
    fuzz (250,
          [&] (Mutator& mutator)
          {
              const auto bytes = mutatedConfig (mutator);
              // Text that cannot be parsed yields the default values, so the ranges below are
              // checked for those as well.
              const auto values = ConfigValues::parse (bytes).value_or (ConfigValues());

              EXPECT_TRUE (values.windowScale >= 7500 && values.windowScale <= 50000);
              EXPECT_TRUE (values.autoConvertDelay >= 1 && values.autoConvertDelay <= 60);
              return true;
          });
}

TEST_F (AppDataFuzz, DatabasesAreRead)
{
    const std::atomic<bool> never { false };

    const auto read = [&] (const void* bytes, size_t size)
    {
        // The stream does not copy the bytes, so they must outlive the read, as they do in both
        // calls below.
        juce::MemoryInputStream stream (bytes, size, false);
        return MediaDatabase::read (stream, never);
    };

    fuzz (200,
          [&] (Mutator& mutator)
          {
              const auto bytes = mutatedDatabase (mutator, 1);
              const auto database = read (bytes.data(), bytes.size());
              const auto saved = database.toBytes();

              // Whatever was salvaged from the damaged bytes must survive being saved and read
              // again. Only the number of entries is compared, not what they hold.
              EXPECT_EQ (read (saved.getData(), saved.getSize()).entries.size(), database.entries.size());
              return ! database.entries.empty();
          });
}

TEST_F (AppDataFuzz, AnInstanceStartsFromBothAndBrowses)
{
    const auto appFolder = ConfigFile().appFolder();
    const auto databaseFile = MediaInfoCache (appFolder).getDatabaseFile();

    fuzz (2,
          [&] (Mutator& mutator)
          {
              // Both files must be in place before the rig is made, or the instance would start
              // without them.
              writeBytes (appFolder.getChildFile ("config.ini"), mutatedConfig (mutator));
              writeBytes (databaseFile, mutatedDatabase (mutator, 4));

              WindowRig rig (tourRate);
              rig.settings.set (setting::windowScale,
                                ConfigValues::defaultWindowScale); // Or the rows may be off screen.
              rig.send (ModalTypes::OpenMediaExplorer);

              auto& explorer = *rig.find<MediaExplorer>();
              // Asked before the folder is added, since the explorer could fill the cache itself
              // after that, and a hit would no longer tell that the database file was believed.
              const auto believed = rig.context.mediaInfoCache.lookup (files[0]).has_value();
              explorer.addFolder (media);
              EXPECT_TRUE (waitUntil ([&] { return explorer.getLibrary().isIdle(); }));

              for (int row = 0; row < static_cast<int> (files.size()); ++row)
              {
                  constexpr int rowHeight = 30;
                  // Aims at the middle of each row: y is 15 for the first, 45 for the second and
                  // 75 for the third.
                  click (*rig.find<MediaExplorerFileList>(), juce::Point (300, row * rowHeight + rowHeight / 2));
                  EXPECT_TRUE (
                      waitUntil ([&] { return explorer.getPreview().getState() != MediaPreview::State::stretching; }));
                  expectFinite (rig.run (512).audio);
              }

              rig.processor.openSettingsDialog();
              paint (rig);
              return believed;
          });
}
} // namespace
} // namespace quarvel::test
