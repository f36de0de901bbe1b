/*
 * Exports projects through the same command as the user interface and reads the result back. The
 * first test loads the exported folder into a second rig and compares each box's audio with that
 * of the first; the other makes writing fail, then declines to replace what is there.
 */
#include "ProjectRig.h"
#include "support/FullDisk.h"

namespace quarvel::test
{

TEST (Export, AMovedExportSoundsLikeTheProject)
{
    ProjectRig rig;
    rig.settings.set (setting::sampleOverallVol, 50);
    rig.loadBox (1, writeAudio (inHome ("a/kick.wav"), sine (440.0, 1.0)),
                 R"("type": 6, "obpm": 60, "bpm": 120, "tempoRatio": 0.5, "transpose": 12, "lpf": 9000)");
    // Shares its file name with box 1, so the export has to rename one of them: it becomes
    // kick_2.wav.
    rig.loadBox (2, writeAudio (inHome ("b/kick.wav"), sine (330.0, 1.0)), R"("type": 6, "bpm": 120)");
    rig.loadBox (3, writeAudio (inHome ("clap.aiff"), constant (0.5f, 0.1)), R"("type": 5)");
    rig.loadBox (4, writeAudio (inHome ("hat.wav"), constant (0.5f, 0.1)), R"("type": 5, "lpf": 0, "hpf": 1e6)");
    const auto before = rig.saveState();

    rig.command (ModalTypes::ExportProject, home());

    const auto folder = home().getChildFile ("New Project"), moved = home().getChildFile ("Moved");
    EXPECT_EQ (rig.alerts[0], "Export Complete: Exported 4 file(s) to:\n" + folder.getFullPathName());
    EXPECT_EQ (rig.saveState(), before);
    ASSERT_TRUE (folder.moveFileTo (moved));

    ProjectRig other;
    other.command (ModalTypes::OpenProject, moved.getChildFile ("New Project.qvx"));

    for (const auto& [id, path] : { std::pair { 1, "loops/kick.wav" },
                                    { 2, "loops/kick_2.wav" },
                                    { 3, "one-shots/clap.wav" },
                                    { 4, "one-shots/hat.wav" } })
    {
        const auto live = rig.context.samples.getBoxSlot (id), exported = other.context.samples.getBoxSlot (id);
        ASSERT_NE (exported, nullptr);
        EXPECT_EQ (other.context.boxes.box (id).filePath(), path);
        EXPECT_EQ (exported->length, live->length);
        EXPECT_NEAR (frequencyOf (exported->buffer), frequencyOf (live->buffer), 5.0);
        // The overall volume of 50 is rendered into the files, so they are half as loud and the
        // exported project's own setting is back at 100.
        EXPECT_NEAR (exported->buffer.getRMSLevel (0, 0, live->length),
                     live->buffer.getRMSLevel (0, 0, live->length) / 2, 0.001);
    }

    // The cutoffs of 0 and 1e6 would filter everything away if they were applied. The constant 0.5
    // comes through at half volume, 0.25.
    EXPECT_NEAR (boxSlot (other.context, 4)->buffer.getRMSLevel (0, 0, 4800), 0.25f, 0.001f);
    EXPECT_EQ (other.settings.get (setting::sampleOverallVol), 100);
    // The exported audio already runs at 120, so the 60 of the source file must not stay with it,
    // or it would be converted twice.
    EXPECT_EQ (other.context.boxes.box (1).originalBpm (0.0), 120.0);
}

TEST (Export, AsksBeforeReplacingAndReportsWhatFailed)
{
    ProjectRig rig;
    rig.settings.set (setting::newProjectName, "..");
    rig.loadBox (1, writeAudio (inHome ("long.wav"), sine (440.0, 1.0)), R"("type": 5)");
    const auto folder = inHome ("Exports/New Project");

    for (const auto& [room, report] :
         { std::pair { 100, "Export Error: " }, { 20'000, "Export Complete: Exported 0 file(s) with 1 error(s) to:" } })
    {
        // With 100 bytes per file not even the project file fits. With 20'000 it does, but a
        // second of audio, 48000 samples, does not.
        const FullDisk fullDisk (static_cast<rlim_t> (room));
        rig.command (ModalTypes::ExportProject, folder.getParentDirectory());
        EXPECT_TRUE (rig.alerts.strings.getLast().startsWith (report)) << rig.alerts.strings.getLast();
    }

    rig.confirms = false;
    rig.command (ModalTypes::ExportProject, folder.getParentDirectory());

    EXPECT_EQ (rig.questions.size(), 1);
    // Nothing is left of the audio file that failed to fit, and the declined export adds none.
    EXPECT_EQ (folder.getChildFile ("one-shots").getNumberOfChildFiles (juce::File::findFiles), 0);
}

} // namespace quarvel::test
