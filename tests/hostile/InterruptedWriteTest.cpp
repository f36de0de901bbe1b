#include "core/Values.h"
#include "core/project/ProjectFile.h"
#include "hostile/SoundProject.h"
#include "samples/audio/AudioWriter.h"
#include "samples/metadata/MetadataWriter.h"
#include "support/AudioFiles.h"
#include "support/FullDisk.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
bool save (const juce::File& file)
{
    static const juce::String text = SoundProject().text();
    return writeProjectFile (file, text).wasOk();
}

bool render (const juce::File& file)
{
    return writeAudioFile (file, sine (440.0, 0.1), defaultRate, 192).wasOk();
}

bool tag (const juce::File& file)
{
    return writeSampleMetadata (file, parseJson (R"({"type": 6, "name": "Funk", "obpm": 96})"), true).isEmpty();
}

struct Write
{
    const char* name;
    const char* fileName;
    bool (*run) (const juce::File&);
};

/** An old file, and places from the first byte to the last at which the writing of its successor is cut off. */
struct InterruptedWrite : testing::TestWithParam<Write>
{
    void SetUp() override
    {
        const auto makeOld = [&]
        { return write == tag ? writeAudio (file, sine (220.0, 0.1)) : writeBytes (file, "the old file"); };

        ASSERT_TRUE (write (makeOld()));
        const auto size = static_cast<rlim_t> (file.getSize());

        limits = { 0, 20, size / 2, size - 1 };
        old = bytesOf (makeOld());
    }

    bool (*const write) (const juce::File&) = GetParam().run;
    const juce::File file = home().getChildFile ("Work").getChildFile (GetParam().fileName);
    std::vector<rlim_t> limits;
    std::string old;
};

TEST_P (InterruptedWrite, AFullDiskIsReportedAndLeavesOnlyTheOldFile)
{
    for (const auto limit : limits)
    {
        const auto succeeded = [&]
        {
            const FullDisk fullDisk (limit);
            return write (file);
        }();

        EXPECT_FALSE (succeeded) << limit;
        EXPECT_EQ (bytesOf (file), old) << limit;
        EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1) << limit;
    }
}

TEST_P (InterruptedWrite, AKilledProcessLeavesTheOldFileAndDoesNotHinderTheNext)
{
    const auto writeUntilKilled = [&] (rlim_t limit)
    {
        const FullDisk fullDisk (limit);
        std::signal (SIGXFSZ, [] (int) { std::raise (SIGKILL); });
        write (file);
    };

    for (const auto limit : limits)
    {
        EXPECT_EXIT (writeUntilKilled (limit), testing::KilledBySignal (SIGKILL), "") << limit;
        EXPECT_EQ (bytesOf (file), old) << limit;
    }

    EXPECT_TRUE (write (file));
    EXPECT_NE (bytesOf (file), old);
}

INSTANTIATE_TEST_SUITE_P (Every, InterruptedWrite,
                          testing::Values (Write { "Save", "Song.qvx", save }, Write { "RenderWav", "Mix.wav", render },
                                           Write { "RenderAiff", "Mix.aiff", render },
                                           Write { "RenderMp3", "Mix.mp3", render }, Write { "TagWav", "Loop.wav", tag },
                                           Write { "TagAiff", "Loop.aiff", tag }, Write { "TagFlac", "Loop.flac", tag },
                                           Write { "TagOgg", "Loop.ogg", tag }),
                          [] (const auto& instance) { return instance.param.name; });
} // namespace
} // namespace quarvel::test
