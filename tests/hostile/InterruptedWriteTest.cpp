/*
 * Checks that saving a project, rendering audio and tagging a sample each leave either the whole
 * old file or the whole new one. The fixture writes the new version once to learn its size and
 * then puts the old one back, and the tests compare with both. They interrupt the write with a
 * full disk or with a kill between system calls, or aim it at links and FIFOs. The kill needs a
 * forked child that is traced step by step, and is skipped where tracing is not possible.
 */
#include "core/Values.h"
#include "core/project/ProjectFile.h"
#include "hostile/SoundProject.h"
#include "samples/audio/AudioWriter.h"
#include "samples/metadata/MetadataWriter.h"
#include "support/AudioFiles.h"
#include "support/Deadline.h"
#include "support/FullDisk.h"
#include "support/SpecialFiles.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::test
{
namespace
{
bool save (const juce::File& file)
{
    // Built on the first call, which SetUp makes, so a forked child finds it ready and does not
    // build it under trace.
    static const juce::String text = SoundProject().text();
    return writeProjectFile (file, text).wasOk();
}

bool render (const juce::File& file)
{
    return writeAudioFile (file, sine (440.0, 0.1), defaultRate, 192).wasOk();
}

bool tag (const juce::File& file)
{
    // The result is an error text, so empty means success.
    return writeSampleMetadata (file, parseJson (R"({"type": 6, "name": "Funk", "obpm": 96})"), true).isEmpty();
}

struct Write
{
    const char* name;
    const char* fileName;
    bool (*run) (const juce::File&);
};

/** Runs `work` in a child process that halts before and after each system call, and is killed once `goOn` says no.
    False where the system does not let one process trace another. */
bool runStepByStep (const std::function<void()>& work, const std::function<bool()>& goOn)
{
    const auto child = fork();

    if (child == 0)
    {
        // The child stops itself once it is traced, which gives the parent control before `work`
        // makes its first call.
        if (ptrace (PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise (SIGSTOP) == 0)
            work();

        // Leaves without running the exit handlers or flushing the streams that the child copied
        // from the test runner.
        _exit (0);
    }

    auto traced = false;
    const Deadline deadline (hangLimit, "the traced write", [child] { kill (child, SIGKILL); });

    // `traced` turns true only after a first stop. If tracing is refused, the child exits at once,
    // the loop body never runs and the result is false.
    for (int status = 0; waitpid (child, &status, 0) == child && WIFSTOPPED (status); traced = true)
    {
        if (goOn())
            ptrace (PTRACE_SYSCALL, child, nullptr, nullptr);
        else
            kill (child, SIGKILL);
    }

    return traced;
}

/** A file that is about to be replaced, alone in its folder. */
struct InterruptedWrite : testing::TestWithParam<Write>
{
    void SetUp() override
    {
        // Tagging needs real audio to work on, while the other writers replace whatever is there.
        // The 220 Hz tone also differs from the 440 Hz one that `render` writes.
        const auto makeOld = [&]
        { return write == tag ? writeAudio (file, sine (220.0, 0.1)) : writeBytes (file, "the old file"); };

        // Proves that the writer works undisturbed. Without that, a failure on a full disk would
        // say nothing.
        ASSERT_TRUE (write (makeOld()));
        newSize = bytesOf (file).size();
        old = bytesOf (makeOld());
    }

    juce::Array<juce::File> filesBesideIt() const
    {
        // Anything listed here other than the file itself is something a writer left behind.
        auto files = file.getParentDirectory().findChildFiles (juce::File::findFiles, false);
        files.removeFirstMatchingValue (file);
        return files;
    }

    bool (*const write) (const juce::File&) = GetParam().run;
    const juce::File file = home().getChildFile ("Work").getChildFile (GetParam().fileName);
    std::string old;
    size_t newSize = 0;
};

TEST_P (InterruptedWrite, AFullDiskIsReportedAndLeavesOnlyTheOldFile)
{
    // The limits run from no space at all to one byte too few: a new file of 1000 bytes is tried
    // with 0, 20, 500 and 999.
    for (const auto limit : { size_t { 0 }, size_t { 20 }, newSize / 2, newSize - 1 })
    {
        const auto succeeded = [&]
        {
            // Lives only inside the lambda, so the disk is no longer full when the results are
            // read.
            const FullDisk fullDisk (limit);
            return write (file);
        }();

        EXPECT_FALSE (succeeded) << limit;
        EXPECT_EQ (bytesOf (file), old) << limit;
        EXPECT_TRUE (filesBesideIt().isEmpty()) << limit;
    }
}

TEST_P (InterruptedWrite, AProcessKilledAtAnyMomentLeavesAWholeFile)
{
    const auto work = [&] { write (file); };

    // Goes on while there is no other file or an empty one, since getFirst gives an empty File for
    // an empty list, whose size is 0. The kill comes at the first halt where the file beside it
    // has content.
    if (! runStepByStep (work, [&] { return filesBesideIt().getFirst().getSize() == 0; }))
        GTEST_SKIP() << "processes cannot be traced here";

    EXPECT_EQ (filesBesideIt().size(), 1) << "it was not killed while it wrote";
    EXPECT_EQ (bytesOf (file), old);

    // The next attempt meets what the killed one left. What is on disk at a halt is what a kill there would leave.
    std::set<std::string> versions;

    runStepByStep (work,
                   [&]
                   {
                       // Collects the file's content at each halt. The set may hold the old and
                       // the new version, and a half-written file would add a third.
                       versions.insert (bytesOf (file));
                       return true;
                   });

    EXPECT_EQ (bytesOf (file).size(), newSize);
    EXPECT_TRUE (versions == std::set ({ old, bytesOf (file) })) << versions.size() << " versions";
}

TEST_P (InterruptedWrite, GoesThroughLinksAndRefusesWhatIsNoRegularFile)
{
    // Links in another folder, one to the file and one to that link: each stays a link, and the file changes.
    const auto link = home().getChildFile ("Link " + file.getFileName());
    const auto linkToLink = home().getChildFile ("Link to link " + file.getFileName());
    ASSERT_TRUE (file.createSymbolicLink (link, false) && link.createSymbolicLink (linkToLink, false));

    for (const auto& path : { link, linkToLink })
    {
        // Puts the old content back at the same path, so the links still lead to it and the second
        // write has something to change.
        writeBytes (file, old);
        ASSERT_TRUE (write (path)) << path.getFileName();
        EXPECT_TRUE (path.isSymbolicLink());
        EXPECT_NE (bytesOf (file), old);
        EXPECT_TRUE (filesBesideIt().isEmpty());
    }

    // The links lie in the home folder, so a temporary file made beside the link rather than
    // beside its target would turn up here.
    EXPECT_TRUE (home().findChildFiles (juce::File::findFiles, false, ".qv*").isEmpty());

    const auto fifo = makeFifo (file.getSiblingFile ("FIFO " + file.getFileName()));
    const auto linkToFifo = linkTo (fifo, "Link to FIFO " + file.getFileName());

    for (const auto& path : { fifo, linkToFifo })
    {
        // Opening a FIFO for writing can block until someone reads, and replacing it would destroy
        // it. The writer has to refuse instead, also when it comes through a link.
        EXPECT_FALSE (write (path)) << path.getFileName();
        EXPECT_TRUE (isFifo (fifo));
        EXPECT_TRUE (linkToFifo.isSymbolicLink());
    }
}

INSTANTIATE_TEST_SUITE_P (Every, InterruptedWrite,
                          testing::Values (Write { "Save", "Song.qvx", save }, Write { "RenderWav", "Mix.wav", render },
                                           Write { "RenderAiff", "Mix.aiff", render },
                                           Write { "RenderMp3", "Mix.mp3", render },
                                           Write { "TagWav", "Loop.wav", tag }, Write { "TagAiff", "Loop.aiff", tag },
                                           Write { "TagFlac", "Loop.flac", tag }, Write { "TagOgg", "Loop.ogg", tag }),
                          [] (const auto& instance) { return instance.param.name; });
} // namespace
} // namespace quarvel::test
